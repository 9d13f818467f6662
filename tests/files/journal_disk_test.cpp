// The journal when the disk will not take it, and its local time with the offset from UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "../support/file_size_limit.h"
#include "files/journal.h"
#include "temp_dir.h"

namespace tirel {
namespace {

// The last two fields are empty and the hash is the counting set's from journal_test.
const JournalEntry kEntry{"2026-12-13T09:40:12+03:00", "write", "done", "1", "2", "a.t12", "fe7f957aec14d14f", "", ""};

TEST(JournalDisk, AFullDiskFailsTheLineAndIsToldOnce) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "Save");
  // Every write to /dev/full fails for lack of space, so append sees a full disk.
  std::filesystem::create_symlink("/dev/full", dir / "Save" / "journal.csv");
  Journal journal(dir / "Save" / "journal.csv");
  const FileResult first = journal.append(kEntry);
  EXPECT_FALSE(first.ok);
  EXPECT_EQ(first.error, "Диск переполнен: " + (dir / "Save" / "journal.csv").string());
  EXPECT_TRUE(journal.failure_to_tell());
  EXPECT_FALSE(journal.append(kEntry).ok);
  // The second failure does not report again.
  EXPECT_FALSE(journal.failure_to_tell()) << "told once a run";
}

TEST(JournalDisk, ALineTheDiskTookOnlyInPartIsCutOffAndEarlierLinesStayWhole) {
  test::TempDir dir;
  const auto file = dir / "journal.csv";
  Journal journal(file);
  ASSERT_TRUE(journal.append(kEntry).ok);
  const std::string before = test::read_bytes(file);
  {
    // Leaves room for 20 more bytes; a line is longer, since its time alone has 25 characters.
    test::FileSizeLimit limit(before.size() + 20);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(journal.append(kEntry).ok);
  }
  // The bytes of the cut line are gone, and the earlier line remains whole.
  EXPECT_EQ(test::read_bytes(file), before);
  ASSERT_TRUE(journal.append(kEntry).ok) << "the next line goes on where the whole ones end";
  EXPECT_EQ(read_journal(file).entries, (std::vector<JournalEntry>{kEntry, kEntry}));
}

TEST(JournalDisk, TimesAreLocalWithTheirOffsetFromUtc) {
  // TZ is saved and put back at the end, unset if it was unset, so later tests keep the process's
  // zone.
  const char* saved = std::getenv("TZ");
  const std::string old = saved ? saved : "";
  // 2026-12-31 22:15:07 UTC.
  const auto when = std::chrono::system_clock::from_time_t(1798755307);
  // POSIX TZ strings give the hours west of UTC, so "MSK-3" is +03:00 and "EST5" is -05:00; the
  // half-hour zones check the minutes of the offset.
  const std::pair<const char*, const char*> zones[] = {{"UTC0", "2026-12-31T22:15:07+00:00"},
                                                       {"MSK-3", "2027-01-01T01:15:07+03:00"},
                                                       {"EST5", "2026-12-31T17:15:07-05:00"},
                                                       {"IST-5:30", "2027-01-01T03:45:07+05:30"},
                                                       {"NST3:30", "2026-12-31T18:45:07-03:30"}};
  for (const auto& [zone, text] : zones) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    EXPECT_EQ(journal_time(when), text) << zone;
  }
  if (saved)
    ::setenv("TZ", old.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace tirel
