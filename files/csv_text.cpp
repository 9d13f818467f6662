#include "files/csv_text.h"

#include "files/cp1251.h"

namespace tirel::csv {
namespace {

// How many well-formed multi-byte UTF-8 characters and how many bytes that fit none the text holds.
struct Utf8Count {
  std::size_t characters = 0;
  std::size_t stray_bytes = 0;
};

Utf8Count count_utf8(std::string_view s) {
  Utf8Count n;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if ((c >> 5) == 6) extra = 1;
    else if ((c >> 4) == 14) extra = 2;
    else if ((c >> 3) == 30) extra = 3;
    bool whole = c < 0x80 || extra > 0;
    for (std::size_t k = 1; whole && k <= extra; ++k)
      whole = i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (c < 0x80) {
      ++i;
    } else if (whole) {
      ++n.characters;
      i += extra + 1;
    } else {
      ++n.stray_bytes;
      ++i;
    }
  }
  return n;
}

}  // namespace

bool looks_utf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  const std::string_view head = bytes.substr(0, 512);
  std::size_t zeros = 0;
  for (char c : head) zeros += c == '\0';
  return head.size() >= 2 && zeros * 4 >= head.size();
}

bool valid_utf8(std::string_view s) { return count_utf8(s).stray_bytes == 0; }

Text decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // Cyrillic in Windows-1251 almost never forms UTF-8 characters, while a UTF-8 file with a few
  // damaged bytes still has many: such a file stays UTF-8 and its damaged cells are told as such.
  const Utf8Count n = count_utf8(bytes);
  if (n.stray_bytes == 0 || n.characters > n.stray_bytes) return {std::string(bytes), Encoding::utf8};
  return {cp1251_to_utf8(bytes), Encoding::windows1251};
}

const char* encoding_name(Encoding e) { return e == Encoding::utf8 ? "UTF-8" : "Windows-1251"; }

char sniff_separator(std::string_view text) {
  int commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
    if (c == '\t') ++tabs;
  }
  // Cells copied from a spreadsheet come to the clipboard separated by tabs.
  if (tabs > commas && tabs > semicolons) return '\t';
  return semicolons > commas ? ';' : ',';
}

std::string written_cell(std::string_view cell) {
  const bool formula = !cell.empty() && std::string_view("=+-@\t\r'").find(cell.front()) != std::string_view::npos;
  // Blanks around a cell are dropped by readers unless it is quoted.
  const bool padded = !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
  const bool special = formula || padded || cell.find_first_of(",;\"\r\n") != std::string_view::npos;
  if (!special) return std::string(cell);
  std::string out = formula ? "\"'" : "\"";
  for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

std::string cell_as_written(std::string_view read) {
  if (read.starts_with('\'')) read.remove_prefix(1);
  return std::string(read);
}

}  // namespace tirel::csv
