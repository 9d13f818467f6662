#pragma once
// What a CSV file's bytes are before they become cells: the encoding they were saved in and the
// character between cells. A spreadsheet on a Russian system saves Windows-1251 with semicolons.
#include <string>
#include <string_view>

namespace tirel::csv {

enum class Encoding { utf8, windows1251 };

struct Text {
  std::string utf8;   // the text in UTF-8, byte-order mark removed
  Encoding encoding;  // what the file was read as
};

// UTF-8 (with or without a byte-order mark) is taken as it is, also when a few of its bytes are
// damaged among many good UTF-8 characters; anything else is read as Windows-1251.
Text decode(std::string_view bytes);

// UTF-16 (either byte order, with or without its mark): every other byte of Latin text is 0,
// which no UTF-8 or Windows-1251 table holds.
bool looks_utf16(std::string_view bytes);

// "UTF-8" or "Windows-1251".
const char* encoding_name(Encoding e);

// The first line's (outside quotes) commonest of tab, ';' and ',': a tab when it beats both, ';' when
// it beats ',', else ','.
char sniff_separator(std::string_view text);

bool valid_utf8(std::string_view s);

// Written first into a UTF-8 file a spreadsheet is to open, so that it reads Cyrillic as such.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A cell as our files write it: in quotes when it holds a comma, a quote or a line break or has
// blanks around it, and
// when it begins with = + - @, a tab or a carriage return (which a spreadsheet would run as a
// formula) or an apostrophe, also with an apostrophe put before it, as a spreadsheet marks text.
std::string written_cell(std::string_view cell);
// The cell's own text back from what the reader took out of the quotes.
std::string cell_as_written(std::string_view read);

}  // namespace tirel::csv
