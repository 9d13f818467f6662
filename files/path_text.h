#pragma once
// A path as the user reads it in messages: UTF-8 on every system. On Windows a path's narrow
// string is in the system's ANSI code page and loses letters it cannot hold.
#include <filesystem>
#include <string>
#include <string_view>

namespace tirel {

inline std::string path_text(const std::filesystem::path& p) {
  const std::u8string u = p.u8string();
  return {u.begin(), u.end()};
}

// A path from UTF-8 text (a command line turned into UTF-8, a setting).
inline std::filesystem::path path_from_text(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace tirel
