#pragma once
// Decimal digits in the texts people type and lists hold: "446", "023", "12".
#include <optional>
#include <string_view>

namespace tirel {

// Only the digits 0..9; an empty text is all digits.
constexpr bool all_digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A decimal integer without sign, at most nine digits; none for anything else.
constexpr std::optional<int> whole_number(std::string_view text) {
  if (text.empty() || text.size() > 9 || !all_digits(text)) return std::nullopt;
  int v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return v;
}

}  // namespace tirel
