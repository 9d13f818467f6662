/*
 * Turns single CHIRP cell texts into checked values: megahertz into whole hertz, and tone texts
 * into the matching entry of the radio's CTCSS or DCS table, matched by number rather than
 * spelling. The entry found is then passed to ctcss_choice or dcs_choice to build a ToneChoice.
 */
#include "files/chirp_values.h"

#include <algorithm>

#include "blok/digits.h"
#include "blok/frequency.h"

namespace tirel::chirp {
namespace {

// Tenths of a hertz in a tone text, exact; none when finer than 0.1 Hz or not a number.
std::optional<int> tenths(std::string_view text) {
  // Either '.' or ',' serves as the point; with neither, the fraction stays empty.
  const auto sep = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, sep);
  std::string_view fraction = sep == std::string_view::npos ? std::string_view{} : text.substr(sep + 1);
  if (whole.empty() || whole.size() > 4 || !all_digits(whole) || !all_digits(fraction)) return std::nullopt;
  while (fraction.size() > 1 && fraction.back() == '0') fraction.remove_suffix(1);
  if (fraction.size() > 1) return std::nullopt;
  return *whole_number(whole) * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
}

}  // namespace

MhzText parse_mhz(std::string_view text) {
  const auto m = read_mhz(text);
  // An empty integer part (".5") or more than six integer digits is refused.
  if (!m || m->whole_digits == 0 || m->whole_digits > 6) return {};
  return {m->finer_than_hz ? MhzText::finer_than_hz : MhzText::ok, m->hz};
}

std::optional<const char*> ctcss_entry(std::string_view text) {
  const auto t = tenths(text);
  if (!t) return std::nullopt;
  for (const char* entry : kCtcssTones)
    if (tenths(entry) == t) return entry;
  return std::nullopt;
}

std::optional<const char*> dcs_entry(std::string_view text) {
  // Longer texts are refused before parsing; "23" and "023" both read as 23 and find "023".
  const auto code = text.size() <= 3 ? whole_number(text) : std::nullopt;
  if (!code) return std::nullopt;
  for (const char* entry : kDcsCodes)
    if (whole_number(entry) == code) return entry;
  return std::nullopt;
}

ToneChoice ctcss_choice(const char* entry) {
  ToneChoice c;
  c.kind = ToneKind::ctcss;
  c.ctcss_text = entry;
  return c;
}

ToneChoice dcs_choice(const char* entry, bool inverted) {
  ToneChoice c;
  c.kind = ToneKind::dcs;
  c.dcs_text = entry;
  c.inverted = inverted;
  return c;
}

}  // namespace tirel::chirp
