/*
 * Gives each test its own empty folder under the system temporary folder and deletes it, contents
 * and all, when the TempDir goes out of scope; the helpers read, write and count files in binary.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace tirel::test {

class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    std::mt19937_64 pick(seed());
    // Up to 100 random names are tried. create_directory returns false when a name exists, and the
    // constructor throws after all fail.
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = std::filesystem::temp_directory_path() / ("tirel-files-" + std::to_string(pick() % 1000000000));
      if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("no temporary folder");
  }
  ~TempDir() {
    std::error_code ec;
    // Owner rights are restored first, so remove_all can empty a folder a test locked. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A missing file gives an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  // The temporary stream flushes and closes at the end of the statement.
  std::ofstream(p, std::ios::binary) << bytes;
}

inline int entries_in(const std::filesystem::path& dir) {
  int n = 0;
  // Counts only the direct entries, not those inside subfolders.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

}  // namespace tirel::test
