#pragma once
// Windows-1251, the code page of config.ini and of spreadsheets saved on a Russian system, from a
// table of our own: it works the same wherever the program runs, with or without the system's
// converters.
#include <optional>
#include <string>
#include <string_view>

namespace tirel {

// Every byte becomes its character in UTF-8; 0x98, which has none, becomes U+FFFD.
std::string cp1251_to_utf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character Windows-1251 has no byte for.
std::optional<std::string> utf8_to_cp1251(std::string_view utf8);

}  // namespace tirel
