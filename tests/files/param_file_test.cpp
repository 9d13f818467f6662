/*
 * Checks save_param_file and load_param_file against real files in a fresh TempDir. A save must
 * leave exactly the blok's bytes on disk, keep the replaced file's permissions and any symbolic
 * link, and leave no temporary file beside it. A load must take the first 1536 bytes of a long
 * enough file and refuse short, missing, misplaced or damaged ones without touching the caller's
 * blok. Every failure is judged by FileResult's ok flag and by error text that names the cause and
 * the path.
 */
#include "files/param_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>

#include "../support/file_size_limit.h"
#endif
#include "blok/default_blok.h"
#include "files/path_text.h"
#include "temp_dir.h"

namespace tirel {
namespace {

using test::entries_in;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// Copies the blok's bytes unchanged into a string, so file contents can be compared with plain
// string equality.
std::string as_bytes(const Blok& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// A blok with every data byte distinct from the defaults, so a partial load cannot pass
// unnoticed; the headers and the band code stay what a whole set holds.
Blok patterned() {
  Blok b = new_blok(3);
  // Each data byte becomes r*7 + d*3 cut to eight bits: record 1 gets 7, 10, 13, …, and record 128
  // byte 7 gets 917 mod 256 = 149.
  for (int r = 1; r <= kRecordCount; ++r)
    for (int d = 0; d < 8; ++d) b[static_cast<std::size_t>(data_offset(r, d))] = static_cast<std::uint8_t>(r * 7 + d * 3);
  // Offset 1480 holds the band code, as the damaged-file test below shows. Setting it to 3 after
  // the loop keeps a code that load accepts, whereas 33 and 6 are refused.
  b[1480] = 3;
  return b;
}

TEST(ParamFile, SavedFileIsTheBlokByteForByteAndOpensIdentically) {
  TempDir dir;
  const Blok b = patterned();
  ASSERT_TRUE(save_param_file(dir / "a.t12", b).ok);
  EXPECT_EQ(read_bytes(dir / "a.t12"), as_bytes(b));

  // Loading into a blok built from a different argument shows that the load overwrote it, rather
  // than matching by chance.
  Blok loaded = new_blok(1);
  const FileResult r = load_param_file(dir / "a.t12", loaded);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(loaded, b);
  EXPECT_EQ(entries_in(dir.path()), 1) << "no temporary file is left beside the saved one";
}

// Permissions, symbolic links and size limits as POSIX has them; Windows has its own tests.
#ifndef _WIN32
TEST(ParamFile, SaveReplacesALongerFileAndKeepsItsPermissions) {
  TempDir dir;
  write_bytes(dir / "a.t12", std::string(5000, 'x'));
  ::chmod((dir / "a.t12").c_str(), 0640);
  // The old 5000-byte file is longer than the blok, so equal contents afterwards prove that no old
  // tail was left behind.
  ASSERT_TRUE(save_param_file(dir / "a.t12", new_blok(3)).ok);
  EXPECT_EQ(read_bytes(dir / "a.t12"), as_bytes(new_blok(3)));
  struct stat st {};
  ::stat((dir / "a.t12").c_str(), &st);
  // Only the permission bits are compared; the file-type bits of st_mode are masked off.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(ParamFile, SaveThroughASymbolicLinkReplacesTheFileItNames) {
  TempDir dir;
  write_bytes(dir / "real.t12", "old");
  std::filesystem::create_symlink(dir / "real.t12", dir / "link.t12");
  // The link must survive as a link, and only the file it names gets the new bytes.
  ASSERT_TRUE(save_param_file(dir / "link.t12", new_blok(0)).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.t12"));
  EXPECT_EQ(read_bytes(dir / "real.t12"), as_bytes(new_blok(0)));
}

TEST(ParamFile, SaveThroughADanglingLinkMakesItsFileOrFailsButKeepsTheLink) {
  TempDir dir;
  // A relative link target is resolved from the link's own folder, so this save creates made.t12
  // inside dir.
  std::filesystem::create_symlink("made.t12", dir / "link.t12");
  ASSERT_TRUE(save_param_file(dir / "link.t12", new_blok(2)).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.t12"));
  EXPECT_EQ(read_bytes(dir / "made.t12"), as_bytes(new_blok(2)));

  std::filesystem::create_symlink(dir / "gone" / "x.t12", dir / "nowhere.t12");
  const FileResult r = save_param_file(dir / "nowhere.t12", new_blok(2));
  // The message names the link as the caller gave it, and the link's target stays as it was.
  EXPECT_EQ(r.error, "Папка не найдена: " + (dir / "nowhere.t12").string());
  EXPECT_EQ(std::filesystem::read_symlink(dir / "nowhere.t12"), dir / "gone" / "x.t12");

  std::filesystem::create_symlink("loop2.t12", dir / "loop1.t12");
  std::filesystem::create_symlink("loop1.t12", dir / "loop2.t12");
  // Two links naming each other never resolve to a file, so the save cannot succeed.
  EXPECT_FALSE(save_param_file(dir / "loop1.t12", new_blok(2)).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "loop1.t12"));
  // link, made, nowhere, loop1 and loop2 make five entries; a sixth would be a leftover temporary
  // file.
  EXPECT_EQ(entries_in(dir.path()), 5);
}

#endif

TEST(ParamFile, LongerFileOpensFromItsFirst1536Bytes) {
  TempDir dir;
  const Blok b = patterned();
  // The 100 trailing bytes must be ignored, because only the first 1536 form the blok.
  write_bytes(dir / "long.t12", as_bytes(b) + std::string(100, '\x55'));
  Blok loaded{};
  ASSERT_TRUE(load_param_file(dir / "long.t12", loaded).ok);
  EXPECT_EQ(loaded, b);
}

TEST(ParamFile, FilesThatCannotBeOpenedLeaveTheBlokUntouchedAndSayWhy) {
  TempDir dir;
  // At 1535 bytes the file is one short of the minimum, which is the boundary case of the length
  // check.
  write_bytes(dir / "short.t12", as_bytes(patterned()).substr(0, 1535));
  write_bytes(dir / "empty.t12", "");
  std::filesystem::create_directory(dir / "folder.t12");
  struct Case {
    std::filesystem::path path;
    const char* cause;
  } cases[] = {
      {dir / "short.t12", "Файл короче 1536 байт"},
      {dir / "empty.t12", "Файл короче 1536 байт"},
      {dir / "missing.t12", "Файл не найден"},
      {dir / "folder.t12", "Указана папка, а не файл"},
      {dir / "short.t12" / "x.t12", "Путь не найден"},
  };
  // Each case loads into a fresh new_blok(2). It expects failure, a message holding both the cause
  // and the path as path_text renders it, and a blok still equal to new_blok(2).
  for (const Case& c : cases) {
    Blok b = new_blok(2);
    const FileResult r = load_param_file(c.path, b);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_NE(r.error.find(c.cause), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(path_text(c.path)), std::string::npos) << "the message names the file: " << r.error;
    EXPECT_EQ(b, new_blok(2)) << c.path;
  }
}

// Headers other than "W", address, 8 would send data to other addresses of the radio's memory;
// a band code outside the list names no band. Such a file is refused and names what is wrong.
TEST(ParamFile, DamagedFilesAreRefusedNamingTheFirstBadRecordOrTheBandCode) {
  TempDir dir;
  std::string moved = as_bytes(patterned());
  // Bytes 1 and 2 of record 1's header hold its address; 03 18 replaces 00 00, as the first
  // expected message shows.
  moved[1] = '\x03';
  moved[2] = '\x18';
  std::string last = as_bytes(patterned());
  // Byte 1525 is the address high byte of record 128, whose header must read 57 03 F8 08.
  last[1525] = '\x09';
  std::string band = as_bytes(patterned());
  // Codes 33 and 6 are outside the accepted band codes, while 5 further down is accepted.
  band[1480] = 33;
  std::string six = as_bytes(patterned());
  six[1480] = 6;
  write_bytes(dir / "moved.t12", moved);
  write_bytes(dir / "last.t12", last);
  write_bytes(dir / "band.t12", band);
  write_bytes(dir / "six.t12", six);
  // The expected messages are compared whole, with path_text(path) appended. The /bin/ls case
  // shows that an executable is refused by its first four bytes, just like a damaged set.
  struct Case {
    std::filesystem::path path;
    std::string error;
  } cases[] = {
      {dir / "moved.t12", "Файл повреждён (запись 1 начинается с 57 03 18 08, а не с 57 00 00 08): "},
      {dir / "last.t12", "Файл повреждён (запись 128 начинается с 57 09 F8 08, а не с 57 03 F8 08): "},
      {dir / "band.t12", "Файл повреждён (неизвестный код диапазона 33): "},
      {dir / "six.t12", "Файл повреждён (неизвестный код диапазона 6): "},
#ifndef _WIN32
      {"/bin/ls", "Файл повреждён (запись 1 начинается с 7F 45 4C 46, а не с 57 00 00 08): "},
#endif
  };
  for (const Case& c : cases) {
    Blok b = new_blok(2);
    const FileResult r = load_param_file(c.path, b);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_EQ(r.error, c.error + path_text(c.path));
    EXPECT_EQ(b, new_blok(2)) << c.path;
  }
  // Band code 5 loads, so the refusals above come from those particular codes and not from any
  // change at offset 1480.
  std::string five = as_bytes(patterned());
  five[1480] = 5;
  write_bytes(dir / "five.t12", five);
  Blok b{};
  EXPECT_TRUE(load_param_file(dir / "five.t12", b).ok);
}

TEST(ParamFile, SaveOntoAFolderFailsAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::filesystem::create_directory(dir / "x.t12");
  const FileResult r = save_param_file(dir / "x.t12", new_blok(1));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("папка"), std::string::npos) << r.error;
  // The folder must survive, and being the only entry shows no temporary file was left.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "x.t12"));
  EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(ParamFile, SaveUnderARegularFileOrIntoAMissingFolderFails) {
  TempDir dir;
  write_bytes(dir / "plain", "keep");
  // A path whose parent is a regular file is reported as "path not found". A parent folder that
  // does not exist gets a different message, checked below.
  const FileResult under_file = save_param_file(dir / "plain" / "x.t12", new_blok(1));
  EXPECT_FALSE(under_file.ok);
  EXPECT_NE(under_file.error.find("Путь не найден"), std::string::npos) << under_file.error;
  // The file standing in the way must keep its contents.
  EXPECT_EQ(read_bytes(dir / "plain"), "keep");

  const FileResult missing = save_param_file(dir / "nowhere" / "x.t12", new_blok(1));
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("Папка не найдена"), std::string::npos) << missing.error;
}

#ifndef _WIN32
// A write that fails half-way (here a file-size limit, which binds root as well, standing in for
// a full disk) must keep the previous file whole and remove the partial temporary file.
TEST(ParamFile, SaveThatFailsWhileWritingKeepsTheOldFile) {
  TempDir dir;
  const Blok old = patterned();
  ASSERT_TRUE(save_param_file(dir / "a.t12", old).ok);

  FileResult r;
  {
    // The 1000-byte limit is below the 1536 bytes a blok needs, so the write fails part-way. The
    // inner scope lifts the limit before the checks read the files back.
    test::FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    r = save_param_file(dir / "a.t12", new_blok(1));
  }

  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Файл слишком велик"), std::string::npos) << r.error;
  // The old file keeps the patterned bytes and is the only entry, so the partial temporary file
  // was removed.
  EXPECT_EQ(read_bytes(dir / "a.t12"), as_bytes(old));
  EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(ParamFile, ReadOnlyFileIsNotReplacedWhenThatIsEnforced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempDir dir;
  write_bytes(dir / "ro.t12", "old");
  ::chmod((dir / "ro.t12").c_str(), 0444);
  // The file has mode 0444, so any non-root user is denied writing it; its old contents must stay.
  const FileResult r = save_param_file(dir / "ro.t12", new_blok(1));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Доступ запрещён"), std::string::npos) << r.error;
  EXPECT_EQ(read_bytes(dir / "ro.t12"), "old");
}

#endif

}  // namespace
}  // namespace tirel
