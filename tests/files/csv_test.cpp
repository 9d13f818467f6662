/*
 * Tests export_csv and import_csv on sets of 16 channels. Export writes the header and one row per
 * channel. Import reads text onto a base set and returns the new set, or problems with line and
 * column. Round trips feed the export back onto the same set or onto defaults and require the same
 * bytes, including values the tables cannot name, which are written in a raw form. with_cell edits
 * one cell of an exported text and places reduces the errors to their line and column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/subtone.h"
#include "csv_sets.h"
#include "text_lines.h"
#include "files/csv.h"

namespace tirel {
namespace {

using layout::ChannelFlag;

// The UTF-8 header with commas that export_csv must start with.
const std::string kHeader =
    "№,Канал выключен,Запрет передачи,Частота ПРМ (МГц),Субтон ПРМ,Частота ПРД (МГц),Субтон ПРД,"
    "Сдвиг частоты,Ширина канала,Сканирование,Запрет передачи на занятом канале\r\n";

using test::lines_of;

// Replaces row `n`'s cell in column `c` (1-based) of an exported text.
std::string with_cell(const std::string& csv, int n, int c, const std::string& value) {
  auto lines = lines_of(csv);
  std::string& row = lines[static_cast<std::size_t>(n)];
  std::size_t start = 0;
  // Skips c - 1 commas. A comma inside a quoted cell counts too, so cells that contain a comma
  // must be written after the others.
  for (int k = 1; k < c; ++k) start = row.find(',', start) + 1;
  const std::size_t end = row.find(',', start);
  // For the last column there is no following comma, so end is npos and the replacement runs to
  // the end of the line.
  row.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
  std::string out;
  // Joins the lines again, each ending in CRLF, as the export writes them.
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Keeps only where each problem lies, so the tests do not depend on the wording.
std::vector<std::pair<int, int>> places(const ListImport& r) {
  std::vector<std::pair<int, int>> p;
  for (const auto& e : r.errors) p.emplace_back(e.line, e.column);
  return p;
}

// Default channels: 150 MHz both ways, no sub-tones, 25 kHz, scanned, flags off.
TEST(CsvExport, WritesHeaderAndOneRowPerChannelInTheDocumentedForm) {
  const std::string csv = export_csv(new_blok(1));
  ASSERT_TRUE(csv.starts_with(kHeader));
  const auto lines = lines_of(csv);
  // One header line plus 16 channel rows.
  ASSERT_EQ(lines.size(), 17u);
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(lines[static_cast<std::size_t>(n)],
              std::to_string(n) + ",no,no,150.000000,off,150.000000,off,off,25,on,off");
}

TEST(CsvExport, OffAndInhibitedChannelsKeepTheirValuesAndFlagsUseTheWindowsPolarity) {
  const auto lines = lines_of(export_csv(test::edited_set()));
  // Channel 16 is off and inhibited; its flags come from the bits of 16: 25 kHz, scanned.
  EXPECT_EQ(lines[16], "16,yes,yes,168.002500,250.3,172.207500,D606I,off,25,on,off");
  // Channel 13: extreme CTCSS tones, shift on, 25 kHz, skipped in scanning, busy lock on.
  EXPECT_EQ(lines[13], "13,no,no,162.012500,67.0,165.612500,254.1,on,25,off,on");
  // Channel 14: 136 MHz + 2 MHz × 14 + 2.5 kHz gives 164.002500 for receive, and 137 MHz + 2.2 MHz
  // × 14 + 7.5 kHz gives 167.807500 for transmit. Bits 2, 4 and 8 of 14 give 12.5 kHz, no scanning
  // and busy lock on.
  EXPECT_EQ(lines[14], "14,no,no,164.002500,D023N,167.807500,D754I,off,12.5,off,on");
}

TEST(CsvExport, NamesWhatTheTablesCannotInTheRawForm) {
  const auto lines = lines_of(export_csv(test::odd_set()));
  // Channel 2's receive count is 0xEA60 = 60000 steps of 2.5 kHz, which is 150 MHz.
  EXPECT_NE(lines[2].find(",150.000000,"), std::string::npos);
  EXPECT_NE(lines[3].find(",100.000000,"), std::string::npos);
  // 262143 steps × 6250 Hz = 1638393750 Hz, written as it is although no band holds it.
  EXPECT_NE(lines[5].find(",1638.393750,"), std::string::npos);
  // The raw form shows the tone type and then the value's high byte before its low byte: channel
  // 10 stores 0x00 and then 0x0A and is written 0A00.
  EXPECT_NE(lines[6].find(",raw:4:"), std::string::npos);
  EXPECT_NE(lines[8].find(",raw:1:0014,"), std::string::npos);
  EXPECT_NE(lines[10].find(",raw:3:0A00,"), std::string::npos);
  // Channel 11's value byte of 0x12 is not exported, because the type says off.
  EXPECT_NE(lines[11].find(",off,"), std::string::npos);  // off, whatever value lies behind it
}

TEST(CsvRoundTrip, ExportImportedOntoItsOwnSetGivesTheSameBytes) {
  std::vector<Blok> sets{test::edited_set(), test::odd_set()};
  // Bands 0 to 5 give six default sets beside the edited and odd ones.
  for (int band = 0; band < 6; ++band) sets.push_back(new_blok(band));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const ListImport r = import_csv(export_csv(sets[i]), sets[i]);
    ASSERT_TRUE(r.ok) << "set " << i << ": " << (r.errors.empty() ? "" : problem_text(r.errors[0]));
    EXPECT_EQ(r.channels, 16);
    EXPECT_EQ(r.blok, sets[i]) << "set " << i;
  }
}

TEST(CsvRoundTrip, AnyBytesAFileOrRadioMayHoldComeBackUnchanged) {
  // A fixed seed makes each run draw the same bytes, so a failing round can be repeated.
  std::mt19937 rng(12);
  for (int round = 0; round < 300; ++round) {
    Blok b = new_blok(static_cast<int>(rng() % 7));
    // About one byte in three below record_offset(33) is replaced with a random value.
    for (int off = 0; off < record_offset(33); ++off)
      if (rng() % 3 == 0) b[static_cast<std::size_t>(off)] = static_cast<std::uint8_t>(rng());
    const ListImport r = import_csv(export_csv(b), b);
    ASSERT_TRUE(r.ok) << "round " << round << ": " << problem_text(r.errors.at(0));
    ASSERT_EQ(r.blok, b) << "round " << round;
  }
}

// Importing onto defaults must rebuild every byte the editors changed, so every one of them has a
// CSV column.
TEST(CsvRoundTrip, ImportOntoDefaultsStoresWhatTheEditorsStored) {
  const Blok edited = test::edited_set();
  const ListImport r = import_csv(export_csv(edited), new_blok(1));
  ASSERT_TRUE(r.ok) << problem_text(r.errors.at(0));
  EXPECT_EQ(r.blok, edited);
}

TEST(ListImport, FrequenciesAreStoredExactlyOrRefusedWithRowAndColumnNeverRounded) {
  const Blok base = new_blok(3);
  const std::string csv = export_csv(base);
  // PMR446's first channel lies on the 6.25 kHz raster only; 446.0025 on the 2.5 kHz one only.
  const ListImport r = import_csv(with_cell(with_cell(csv, 1, 4, "446.006250"), 2, 6, "446.0025"), base);
  ASSERT_TRUE(r.ok) << problem_text(r.errors.at(0));
  const auto at = [&](int n, Dir d) {
    return std::vector<int>{r.blok[static_cast<std::size_t>(layout::offset_of(layout::step_count_field(d), n))],
                            r.blok[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(d), n) + 1))],
                            r.blok[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(d), n) + 2))]};
  };
  // 71361 = 0x116C1: low bytes C1 and 16, bit 16 in 0x01 of the third byte, and 0x04 there for the
  // 6.25 kHz step, as odd_set's writes to this byte also show.
  EXPECT_EQ(at(1, Dir::rx), (std::vector<int>{0xC1, 0x16, 0x0D}));  // 71361 steps of 6.25 kHz
  // 178401 = 0x2B8E1: bits 16 and 17 give 0x02 in the third byte, and no 0x04 because the step is
  // 2.5 kHz.
  EXPECT_EQ(at(2, Dir::tx), (std::vector<int>{0xE1, 0xB8, 0x0A}));  // 178401 steps of 2.5 kHz
  // Only the edited cell changed; transmit keeps the base's 460 MHz.
  EXPECT_EQ(lines_of(export_csv(r.blok))[1], "1,no,no,446.006250,off,460.000000,off,off,25,on,off");

  const ListImport odd = import_csv(
      with_cell(with_cell(with_cell(csv, 1, 4, "446.001000"), 3, 6, "446.0312501"), 4, 4, "446.03125"), base);
  ASSERT_FALSE(odd.ok);
  ASSERT_EQ(odd.errors.size(), 2u);
  EXPECT_EQ(problem_text(odd.errors[0]),
            "строка 2, столбец 4: частота 446,001000 МГц не кратна ни 2,5 кГц, ни 6,25 кГц "
            "(радиостанция не настроится на неё точно)");
  EXPECT_EQ(problem_text(odd.errors[1]),
            "строка 4, столбец 6: частота «446.0312501» — нужно число мегагерц с точкой, например 150.012500");
}

TEST(ListImport, FrequenciesAreCheckedAgainstTheBandOfTheBase) {
  const Blok base = new_blok(1);
  const std::string csv = export_csv(base);
  // Both band limits are inclusive, and a whole number without a decimal point is accepted.
  EXPECT_TRUE(import_csv(with_cell(csv, 1, 4, "175.000000"), base).ok);
  EXPECT_TRUE(import_csv(with_cell(csv, 1, 4, "136"), base).ok);
  const ListImport high = import_csv(with_cell(csv, 1, 4, "175.001000"), base);
  ASSERT_FALSE(high.ok);
  EXPECT_EQ(problem_text(high.errors.at(0)),
            "строка 2, столбец 4: частота 175,001000 вне диапазона 136,000000 – 175,000000 МГц");
  // The limits follow the base set's band code.
  EXPECT_TRUE(import_csv(with_cell(export_csv(new_blok(0)), 1, 4, "135.000000"), new_blok(0)).ok);
  EXPECT_FALSE(import_csv(with_cell(csv, 1, 4, "135.000000"), base).ok);
}

TEST(ListImport, SubTonesComeFromTheTablesAndAreStoredByTheDialogsRule) {
  const Blok base = new_blok(1);
  // Cells with a comma go in last: the helper counts commas.
  std::string csv = with_cell(export_csv(base), 1, 7, "d754i");
  csv = with_cell(csv, 1, 5, "\"100,0\"");
  csv = with_cell(csv, 2, 5, "raw:3:0670");  // the raw form of 67.0 is 67.0
  const ListImport r = import_csv(csv, base);
  ASSERT_TRUE(r.ok) << problem_text(r.errors.at(0));
  EXPECT_EQ(tone_type(r.blok, 1, Dir::rx), kToneCtcss);
  // CTCSS 100.0 is stored as 0x1000, its tenths written in hex digits; 67.0 is stored as 0x0670 in
  // the same way.
  EXPECT_EQ(tone_value(r.blok, 1, Dir::rx), 0x1000);
  EXPECT_EQ(tone_type(r.blok, 1, Dir::tx), kToneDcsInverted);
  // DCS 754 is stored as 0x01EC = 492, which is octal 754 (7·64 + 5·8 + 4).
  EXPECT_EQ(tone_value(r.blok, 1, Dir::tx), 0x01EC);
  EXPECT_EQ(tone_value(r.blok, 2, Dir::rx), 0x0670);

  // A raw value can stay as the base has it but cannot be entered anywhere else.
  const Blok odd = test::odd_set();
  // Channel 1's base tone is not raw:3:0A00, so the raw form is refused there, though channel 10
  // keeps it.
  const ListImport moved = import_csv(with_cell(export_csv(odd), 1, 5, "raw:3:0A00"), odd);
  ASSERT_FALSE(moved.ok);
  EXPECT_EQ(places(moved), (std::vector<std::pair<int, int>>{{2, 5}}));
}

TEST(ListImport, FlagColumnsSetTheBitsTheWindowsBoxesAndColumnsShow) {
  const Blok base = new_blok(1);
  std::string csv = export_csv(base);
  csv = with_cell(csv, 3, 2, "yes");
  csv = with_cell(csv, 3, 3, "1");
  csv = with_cell(csv, 3, 8, "on");
  // Flag words are read regardless of case.
  csv = with_cell(csv, 3, 10, "OFF");
  csv = with_cell(csv, 3, 11, "on");
  csv = with_cell(csv, 3, 9, "\"12,5\"");
  const ListImport r = import_csv(csv, base);
  ASSERT_TRUE(r.ok);
  EXPECT_FALSE(channel_flag(r.blok, 3, ChannelFlag::on));
  EXPECT_FALSE(channel_flag(r.blok, 3, ChannelFlag::tx_enabled));
  EXPECT_TRUE(channel_flag(r.blok, 3, ChannelFlag::shift));
  EXPECT_TRUE(channel_flag(r.blok, 3, ChannelFlag::narrow));
  EXPECT_TRUE(channel_flag(r.blok, 3, ChannelFlag::scan_skip));
  EXPECT_TRUE(channel_flag(r.blok, 3, ChannelFlag::busy_lock));
  Blok expected = base;
  // The six flag changes touch only these three bytes: bit 0x08 is cleared in the third step-count
  // byte for receive and for transmit, and the narrow field's byte becomes 0x17.
  expected[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::rx), 3) + 2))] &= 0xF7;
  expected[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::tx), 3) + 2))] &= 0xF7;
  expected[static_cast<std::size_t>(layout::offset_of(layout::Field::narrow, 3))] = 0x17;
  EXPECT_EQ(r.blok, expected);
}

TEST(ListImport, ReportsEveryBadCellWithLineAndColumnAndEntersNothing) {
  const Blok base = test::edited_set();
  std::string csv = export_csv(base);
  csv = with_cell(csv, 1, 4, "180.000000");  // outside band 1
  csv = with_cell(csv, 1, 5, "68.0");        // no such CTCSS tone
  csv = with_cell(csv, 2, 7, "D024N");       // no such DCS code
  csv = with_cell(csv, 3, 2, "maybe");
  csv = with_cell(csv, 4, 9, "20");
  csv = with_cell(csv, 5, 6, "15O.000000");  // a letter O
  // Channel numbers run 1 to 16, so 17 is refused.
  csv = with_cell(csv, 6, 1, "17");
  csv = with_cell(csv, 8, 1, "7");           // channel 7 twice
  csv += "9,no,no\r\n";                      // a short row
  const ListImport r = import_csv(csv, base);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(places(r), (std::vector<std::pair<int, int>>{
                           {2, 4}, {2, 5}, {3, 7}, {4, 2}, {5, 9}, {6, 6}, {7, 1}, {9, 1}, {18, 0}}));
  for (const auto& e : r.errors) EXPECT_FALSE(e.message.empty());
  EXPECT_EQ(r.errors[7].message, "канал 7 уже был в строке 8");
  // A failed import returns an empty set, so no part of it can be written anywhere.
  EXPECT_EQ(r.blok, Blok{});
}

TEST(ListImport, AWrongHeaderIsReportedAloneSinceNoColumnCanBeTrusted) {
  const Blok base = new_blok(1);
  std::string csv = export_csv(base);
  csv.replace(csv.find("Субтон ПРМ"), std::string("Субтон ПРМ").size(), "Субтон ПРД");
  const ListImport r = import_csv(with_cell(csv, 1, 4, "999"), base);
  // Row 1's bad frequency is not reported: only the header's column 5.
  EXPECT_EQ(places(r), (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_EQ(places(import_csv("", base)), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST(ListImport, ReadsWhatSpreadsheetsSave) {
  const Blok edited = test::edited_set();
  // Semicolons, a byte order mark, bare LF line ends, quoted cells, blank lines.
  std::string csv = export_csv(edited);
  std::string converted = "\xEF\xBB\xBF";
  for (char c : csv) {
    if (c == '\r') continue;
    converted += c == ',' ? ';' : c;
  }
  // "\n1;" starts only channel 1's row, since rows 10 to 16 have a second digit before the
  // semicolon.
  converted.replace(converted.find("\n1;") + 1, 1, "\"1\"");
  // Ten semicolons make a row of 11 empty cells; it and the blank line after it are skipped.
  converted += ";;;;;;;;;;\n\n";
  const ListImport r = import_csv(converted, new_blok(1));
  ASSERT_TRUE(r.ok) << problem_text(r.errors.at(0));
  EXPECT_EQ(r.blok, edited);

  // The opening quote in column 3 is never closed, so the cell swallows the rest of the text and
  // is reported where it begins.
  const ListImport open = import_csv(kHeader + "1,no,\"no,150.0\r\n2,no\r\n", new_blok(1));
  EXPECT_EQ(places(open), (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST(ListImport, ChannelsWithoutARowStayAsInTheBase) {
  const Blok base = test::edited_set();
  const auto lines = lines_of(export_csv(new_blok(1)));
  const ListImport r = import_csv(kHeader + lines[5] + "\r\n", base);
  ASSERT_TRUE(r.ok);
  // channels counts the rows read, not the channels changed.
  EXPECT_EQ(r.channels, 1);
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(frequency_hz(r.blok, n, Dir::rx), n == 5 ? 150000000 : frequency_hz(base, n, Dir::rx));
}

TEST(ListImport, MangledFilesNeverTouchMoreThanTheChannelsAndAlwaysSayWhere) {
  const Blok base = test::odd_set();
  const std::string csv = export_csv(test::edited_set());
  // Characters that occur in the cells, so mutations often still parse.
  const std::string alphabet = "0123456789.,;\"\r\n -offyesnoD1INraw:";
  std::mt19937 rng(7);
  for (int round = 0; round < 500; ++round) {
    std::string text = csv;
    for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
      // The CSV is long enough that four edits of at most three bytes each never leave it empty.
      const std::size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + rng() % 3); break;
        default: text.insert(at, 1, alphabet[rng() % alphabet.size()]);
      }
    }
    const ListImport r = import_csv(text, base);
    if (!r.ok) {
      ASSERT_FALSE(r.errors.empty());
      for (const auto& e : r.errors) ASSERT_GE(e.line, 1);
      continue;
    }
    // Settings, fixed table, band and the unused records are the base's, byte for byte.
    ASSERT_TRUE(std::equal(r.blok.begin() + record_offset(33), r.blok.end(), base.begin() + record_offset(33)));
  }
}

TEST(ListImport, HostileTextIsRefusedQuietly) {
  const Blok base = new_blok(1);
  // One byte over the size limit is refused before anything is parsed.
  EXPECT_FALSE(import_csv(std::string(kMaxCsvFileSize + 1, 'a'), base).ok);
  // Control characters and broken UTF-8 are not echoed into the message.
  const ListImport r = import_csv(with_cell(export_csv(base), 1, 5, std::string("\x1b[2J\xff\xfe", 6)), base);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].message.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.errors[0].message.find('\xff'), std::string::npos);
  // A thousand bad rows give a bounded list.
  std::string many = kHeader;
  for (int i = 0; i < 1000; ++i) many += "x,x,x,x,x,x,x,x,x,x,x\r\n";
  const ListImport flood = import_csv(many, base);
  // A thousand bad rows give at most 101 problems.
  EXPECT_LE(flood.errors.size(), 101u);
}

}  // namespace
}  // namespace tirel
