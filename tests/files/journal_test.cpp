// The exchange journal: its lines as a spreadsheet reads them, a file that only grows, and the
// set's hash that names what went into a radio.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "files/journal.h"
#include "files/sha256.h"
#include "temp_dir.h"

namespace tirel {
namespace {

// Hashes the bytes of s and keeps the first `digits` hex digits; 64 is the whole SHA-256.
std::string digest(std::string_view s, std::size_t digits = 64) {
  return sha256_hex({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}, digits);
}

TEST(Journal, Sha256GivesTheStandardDigestsAndASetsHashIsItsFirstSixteenDigits) {
  EXPECT_EQ(digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first block.
  EXPECT_EQ(digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  Blok zeros{};
  EXPECT_EQ(set_hash(zeros), "80422bc3d307b4a2");
  Blok counting{};
  // The cast to uint8_t wraps, so each byte is its index modulo 256.
  for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(set_hash(counting), "fe7f957aec14d14f");
}

// A path in Cyrillic stays in UTF-8 and needs no quotes.
const JournalEntry kPlain{"2026-12-13T09:40:12+03:00", "series", "done", "1", "2", "Save/отряд.t12",
                          "fe7f957aec14d14f", "SN-0042", "Save/backup/2026-12-13_09-40-12_write.t12"};

TEST(Journal, CellsASpreadsheetWouldRunOrSplitAreQuoted) {
  EXPECT_EQ(journal_line(kPlain), "2026-12-13T09:40:12+03:00,series,done,1,2,Save/отряд.t12,fe7f957aec14d14f,SN-0042,"
                                  "Save/backup/2026-12-13_09-40-12_write.t12\r\n");
  // Empty fields stay empty between commas; a label starting with '=' gets an apostrophe in front
  // and quotes, and its own quotes are doubled.
  JournalEntry e{"2026-12-13T09:40:12+03:00", "read", "no answer", "", "", "unsaved", "", "=HYPERLINK(\"x\")", ""};
  EXPECT_EQ(journal_line(e),
            "2026-12-13T09:40:12+03:00,read,no answer,,,unsaved,,\"'=HYPERLINK(\"\"x\"\")\",\r\n");
  // Cells starting with +, -, @, a tab or an apostrophe get an extra apostrophe. Cells with a
  // comma, a semicolon, edge spaces or a newline are only quoted.
  const std::array<std::pair<const char*, const char*>, 9> cells{{{"+7", "\"'+7\""},
                                                                   {"-1", "\"'-1\""},
                                                                   {"@SUM(A1)", "\"'@SUM(A1)\""},
                                                                   {"\tx", "\"'\tx\""},
                                                                   {"'quoted", "\"''quoted\""},
                                                                   {"a,b", "\"a,b\""},
                                                                   {"a;b", "\"a;b\""},
                                                                   {" padded ", "\" padded \""},
                                                                   {"two\nlines", "\"two\nlines\""}}};
  for (const auto& [label, written] : cells) {
    e.label = label;
    EXPECT_EQ(journal_line(e), std::string("2026-12-13T09:40:12+03:00,read,no answer,,,unsaved,,") + written + ",\r\n");
  }
}

TEST(Journal, ANewJournalStartsWithTheMarkAndHeadingsAndLaterLinesOnlyAddToIt) {
  test::TempDir dir;
  Journal journal(dir / "Save" / "journal.csv");  // the Save folder is made for it
  ASSERT_TRUE(journal.append(kPlain).ok);
  // A new file starts with the UTF-8 byte order mark and the Russian headings, then the first
  // line.
  const std::string first =
      "\xEF\xBB\xBF"
      "Время,Команда,Результат,Код диапазона,Код модели,Файл набора,SHA-256,Метка,Резервная копия\r\n"
      "2026-12-13T09:40:12+03:00,series,done,1,2,Save/отряд.t12,fe7f957aec14d14f,SN-0042,"
      "Save/backup/2026-12-13_09-40-12_write.t12\r\n";
  EXPECT_EQ(test::read_bytes(dir / "Save" / "journal.csv"), first);

  // Another run of the program appends to the same file.
  JournalEntry second = kPlain;
  second.result = "differs";
  second.label = "=1+1";
  // A second Journal on the same path appends only the line, with no new mark or headings.
  ASSERT_TRUE(Journal(dir / "Save" / "journal.csv").append(second).ok);
  EXPECT_EQ(test::read_bytes(dir / "Save" / "journal.csv"),
            first + "2026-12-13T09:40:12+03:00,series,differs,1,2,Save/отряд.t12,fe7f957aec14d14f,\"'=1+1\","
                    "Save/backup/2026-12-13_09-40-12_write.t12\r\n");
  EXPECT_FALSE(journal.failure_to_tell());
}

TEST(Journal, ReadBackGivesEveryCellAsItWasAndFiltersByDayLabelAndResult) {
  test::TempDir dir;
  const auto file = dir / "journal.csv";
  EXPECT_TRUE(read_journal(file).result.ok) << "no journal yet is an empty one";
  EXPECT_TRUE(read_journal(file).entries.empty());
  Journal journal(file);
  std::vector<JournalEntry> written;
  // Labels that were quoted or given an apostrophe must read back as written, so reading strips
  // exactly what writing added.
  const char* labels[] = {"=cmd|' /C calc'!A0", "'", "a,b \"c\"", "SN-0042", "", "SN-0043"};
  int day = 11;
  for (const char* label : labels) {
    JournalEntry e = kPlain;
    e.time = "2026-12-" + std::to_string(day) + "T23:59:59+03:00";
    e.label = label;
    // Odd days give "done" and even days "wrong band".
    e.result = day % 2 ? "done" : "wrong band";
    written.push_back(e);
    ASSERT_TRUE(journal.append(e).ok);
    ++day;
  }
  const JournalRead read = read_journal(file);
  ASSERT_TRUE(read.result.ok) << read.result.error;
  EXPECT_EQ(read.entries, written);

  auto picked = [&](const JournalFilter& f) {
    std::vector<std::string> times;
    for (const JournalEntry& e : read.entries)
      if (journal_matches(e, f)) times.push_back(e.time.substr(8, 2));
    return times;
  };
  // The day field keeps entries from that day on: 14, 15 and 16.
  EXPECT_EQ(picked({"2026-12-14", "", ""}), (std::vector<std::string>{"14", "15", "16"}));
  // The label filter matches part of a label: SN-0042 on day 14 and SN-0043 on day 16.
  EXPECT_EQ(picked({"", "SN-004", ""}), (std::vector<std::string>{"14", "16"}));
  EXPECT_EQ(picked({"", "", "wrong band"}), (std::vector<std::string>{"12", "14", "16"}));
  // All given fields must match: from day 15 on, a label containing SN and "wrong band" leave only
  // day 16.
  EXPECT_EQ(picked({"2026-12-15", "SN", "wrong band"}), (std::vector<std::string>{"16"}));
}

}  // namespace
}  // namespace tirel
