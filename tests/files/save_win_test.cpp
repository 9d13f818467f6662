// Saving and opening on Windows: Cyrillic folders, the replace-file save, read-only and busy files,
// devices, and the identity of two names.
#include <windows.h>

#include <gtest/gtest.h>

#include "blok/default_blok.h"
#include "files/atomic_write.h"
#include "files/param_file.h"
#include "files/same_file.h"
#include "temp_dir.h"

namespace tirel {
namespace {

namespace fs = std::filesystem;
using test::entries_in;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

std::string as_bytes(const Blok& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

TEST(SaveOnWindows, ACyrillicFolderSavesOpensAndIsNamedInMessages) {
  TempDir dir;
  // Both names are u8 literals, so the path holds the Cyrillic characters themselves.
  const fs::path folder = dir.path() / u8"Тирель-12 Сохранения";
  ASSERT_TRUE(fs::create_directory(folder));
  const fs::path file = folder / u8"Канал 5.t12";
  ASSERT_TRUE(save_param_file(file, new_blok(4)).ok);
  EXPECT_EQ(read_bytes(file), as_bytes(new_blok(4)));
  Blok loaded{};
  ASSERT_TRUE(load_param_file(file, loaded).ok);
  EXPECT_EQ(loaded, new_blok(4));
  EXPECT_EQ(entries_in(folder), 1);

  const FileResult missing = load_param_file(folder / u8"Нет.t12", loaded);
  EXPECT_FALSE(missing.ok);
  // rfind(prefix, 0) == 0 is true only when the message starts with the prefix.
  EXPECT_EQ(missing.error.rfind("Файл не найден: ", 0), 0u) << missing.error;
  // The path must appear with backslashes and the Cyrillic folder name intact.
  EXPECT_NE(missing.error.find("\\Тирель-12 Сохранения\\Нет.t12"), std::string::npos) << missing.error;
}

TEST(SaveOnWindows, ReplacingKeepsTheFileAttributesAndLeavesNoTemporaryFile) {
  TempDir dir;
  const fs::path file = dir / "a.t12";
  write_bytes(file, std::string(5000, 'x'));
  // The hidden attribute must survive the replace-file save.
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(save_param_file(file, new_blok(3)).ok);
  EXPECT_EQ(read_bytes(file), as_bytes(new_blok(3)));
  EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(SaveOnWindows, AReadOnlyOrABusyFileIsNotReplaced) {
  TempDir dir;
  const fs::path ro = dir / "ro.t12";
  write_bytes(ro, "old");
  ASSERT_TRUE(SetFileAttributesW(ro.c_str(), FILE_ATTRIBUTE_READONLY));
  const FileResult r = save_param_file(ro, new_blok(1));
  // The attribute is cleared before any check, so TempDir can remove the file whatever the
  // outcome.
  SetFileAttributesW(ro.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error.rfind("Доступ запрещён: ", 0), 0u) << r.error;
  EXPECT_EQ(read_bytes(ro), "old");

  // Another program holds the file open and shares nothing.
  const fs::path busy = dir / "busy.t12";
  write_bytes(busy, "held");
  // Share mode 0 lets no other handle open the file while held stays open.
  const HANDLE held = CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const FileResult b = save_param_file(busy, new_blok(1));
  // Closed before the checks, so read_bytes can open the file.
  CloseHandle(held);
  EXPECT_EQ(b.error.rfind("Файл занят другой программой: ", 0), 0u) << b.error;
  EXPECT_EQ(read_bytes(busy), "held");
  // Only ro.t12 and busy.t12 remain.
  EXPECT_EQ(entries_in(dir.path()), 2) << "the temporary file is removed";
}

TEST(SaveOnWindows, TheNullDeviceTakesTheBytesAndAFolderIsRefused) {
  // NUL is the Windows null device: the write must succeed although no file is created.
  EXPECT_TRUE(write_file_atomically("NUL", "into nothing").ok);
  TempDir dir;
  fs::create_directory(dir / "x.t12");
  const FileResult r = write_file_atomically(dir / "x.t12", "x");
  EXPECT_EQ(r.error.rfind("Указана папка, а не файл: ", 0), 0u) << r.error;
  EXPECT_TRUE(fs::is_directory(dir / "x.t12"));
  EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(SaveOnWindows, TwoNamesOfOneFileAreKnownAsOne) {
  TempDir dir;
  write_bytes(dir / "a.t12", "a");
  write_bytes(dir / "b.t12", "a");
  ASSERT_TRUE(CreateHardLinkW((dir / "hard.t12").c_str(), (dir / "a.t12").c_str(), nullptr));
  EXPECT_TRUE(same_file(dir / "a.t12", dir / "A.T12")) << "names differing in case";
  // generic_wstring spells the same path with forward slashes.
  EXPECT_TRUE(same_file(dir / "a.t12", fs::path((dir / "a.t12").generic_wstring()))) << "forward slashes";
  // A hard link is a second name for the same file.
  EXPECT_TRUE(same_file(dir / "a.t12", dir / "hard.t12"));
  // Equal contents in a separate file do not make it the same file, and a missing file is never
  // the same.
  EXPECT_FALSE(same_file(dir / "a.t12", dir / "b.t12"));
  EXPECT_FALSE(same_file(dir / "a.t12", dir / "missing.t12"));
}

}  // namespace
}  // namespace tirel
