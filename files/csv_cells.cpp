/*
 * Converts radio field values to and from CSV cell text. Sub-tones are matched against the stored
 * values of the CTCSS and DCS tables, which are built once by storing each table entry into a
 * scratch blok and reading the value back, so a lookup agrees with what the dialog stores. Export
 * runs table_tone into tone_text. Import runs parse_tone_cell, which lower-cases the cell, accepts
 * the off, raw, DCS and CTCSS forms, and returns the canonical export text with the choice. Values
 * the tables cannot name keep their type bits and value through the "raw:T:VVVV" form.
 */
#include "files/csv_cells.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "blok/frequency.h"

namespace tirel::csv {
namespace {

// Only ASCII A–Z are changed; every other byte, including those of UTF-8 Cyrillic, passes through
// unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// What the sub-tone dialog stores for each table entry, found by storing it into a scratch blok,
// so the tables and the storing rule stay in one place.
template <std::size_t N>
std::array<std::uint16_t, N> stored_values(const std::array<const char*, N>& table, ToneKind kind) {
  std::array<std::uint16_t, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    // Each entry gets a fresh blok, so bits left by an earlier entry cannot mix into the value
    // read back.
    Blok scratch{};
    ToneChoice choice;
    choice.kind = kind;
    (kind == ToneKind::ctcss ? choice.ctcss_text : choice.dcs_text) = table[i];
    (void)store_tone(scratch, 1, Dir::rx, choice);
    values[i] = tone_value(scratch, 1, Dir::rx);
  }
  return values;
}

// The function-local static builds the table on the first call and reuses it on every later call.
const auto& ctcss_values() {
  static const auto values = stored_values(kCtcssTones, ToneKind::ctcss);
  return values;
}

const auto& dcs_values() {
  static const auto values = stored_values(kDcsCodes, ToneKind::dcs);
  return values;
}

template <std::size_t N>
std::optional<std::size_t> index_of(const std::array<std::uint16_t, N>& values, std::uint16_t v) {
  // The first match wins: if two entries stored the same value, the lower index names it.
  const auto it = std::find(values.begin(), values.end(), v);
  if (it == values.end()) return std::nullopt;
  return static_cast<std::size_t>(it - values.begin());
}

std::string ctcss_cell_text(const char* table_text) {
  std::string s = table_text;
  // Any comma in the table text becomes a point, so a table text "67,0" is written as "67.0".
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

std::string raw_text(std::uint8_t type, std::uint16_t value) {
  char buf[16];
  // Bits 4–6 of the type byte become one digit from 0 to 7, and the value becomes four uppercase
  // hex digits: type 0x30 with value 0x1A2 gives "raw:3:01A2", ten characters.
  std::snprintf(buf, sizeof buf, "raw:%d:%04X", type >> 4 & 7, value);
  return buf;
}

// Only lowercase letters are accepted, because parse_raw is given text that is already
// lower-cased.
std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// "raw:T:VVVV" (already lower-cased) into type byte bits and value.
std::optional<std::pair<std::uint8_t, std::uint16_t>> parse_raw(std::string_view s) {
  // The length must be exactly 10: "raw:", one digit 0–7, ':' and four hex digits.
  if (s.size() != 10 || !s.starts_with("raw:") || s[5] != ':' || s[4] < '0' || s[4] > '7') return std::nullopt;
  std::uint16_t v = 0;
  for (char c : s.substr(6)) {
    const auto d = hex_digit(c);
    if (!d) return std::nullopt;
    // The four digits build the value most significant first, so "01a2" gives 0x01A2.
    v = static_cast<std::uint16_t>(v << 4 | *d);
  }
  // The digit goes back into bits 4–6, the inverse of raw_text: "3" gives 0x30. Type bits outside
  // 4–6 do not survive the round trip.
  return std::make_pair(static_cast<std::uint8_t>((s[4] - '0') << 4), v);
}

}  // namespace

std::string frequency_cell(const Frequency& f) { return mhz_text(f.hz, '.'); }

std::optional<std::int64_t> parse_frequency_cell(std::string_view cell) {
  // A cell with no digit at all, such as an empty one, is rejected before read_mhz sees it.
  if (cell.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  const auto m = read_mhz(cell);
  // The dialog drops digits below one hertz; a list that holds them means another frequency.
  if (!m || m->finer_than_hz) return std::nullopt;
  return m->hz;
}

std::optional<ToneChoice> table_tone(const SubTone& t) {
  ToneChoice choice;
  // The radio ignores the value of a sub-tone that is off; the window shows it as off too.
  if (t.type == kToneOff) return choice;
  if (t.type == kToneCtcss) {
    // The stored value is looked up, and its index names the table text.
    const auto i = index_of(ctcss_values(), t.value);
    if (!i) return std::nullopt;
    choice.kind = ToneKind::ctcss;
    choice.ctcss_text = kCtcssTones[*i];
    return choice;
  }
  // Both DCS types share one table; only the inverted flag tells them apart.
  if (t.type == kToneDcs || t.type == kToneDcsInverted) {
    const auto i = index_of(dcs_values(), t.value);
    if (!i) return std::nullopt;
    choice.kind = ToneKind::dcs;
    choice.dcs_text = kDcsCodes[*i];
    choice.inverted = t.type == kToneDcsInverted;
    return choice;
  }
  // Any other type byte gives none, and tone_text then falls back to the raw form.
  return std::nullopt;
}

std::string tone_text(std::uint8_t type, std::uint16_t value) {
  const auto choice = table_tone({type, value});
  if (!choice) return raw_text(type, value);
  switch (choice->kind) {
    case ToneKind::off: return "off";
    case ToneKind::ctcss: return ctcss_cell_text(choice->ctcss_text.c_str());
    case ToneKind::dcs: return "D" + choice->dcs_text + (choice->inverted ? "I" : "N");
  }
  // Reached only for a kind outside the three cases above.
  return raw_text(type, value);
}

std::string tone_cell(const SubTone& t) { return tone_text(t.type, t.value); }

std::optional<ToneCell> parse_tone_cell(std::string_view cell) {
  const std::string s = lower(cell);
  if (s == "off") return ToneCell{"off", ToneChoice{}};
  if (const auto raw = parse_raw(s)) {
    // When the raw type and value match a table entry, tone_text returns that entry's text. The
    // recursive call then parses it in one of the branches below and cannot recurse again.
    const std::string canonical = tone_text(raw->first, raw->second);
    // A raw form that names a table value is that value.
    if (!canonical.starts_with("raw:")) return parse_tone_cell(canonical);
    return ToneCell{canonical, std::nullopt};
  }
  // Five characters, for example "d023n": 'd', a three-character code compared exactly with the
  // table, and 'n' or 'i'.
  if (s.size() == 5 && s[0] == 'd' && (s[4] == 'n' || s[4] == 'i')) {
    const std::string code = s.substr(1, 3);
    for (const char* c : kDcsCodes) {
      if (code != c) continue;
      ToneChoice choice;
      choice.kind = ToneKind::dcs;
      choice.dcs_text = c;
      choice.inverted = s[4] == 'i';
      // The canonical text puts the letters back in uppercase, so "d023i" becomes "D023I".
      return ToneCell{std::string("D") + c + (choice.inverted ? "I" : "N"), choice};
    }
    return std::nullopt;
  }
  std::string comma = s;
  // Points become commas to match the table's form, so "67.0" is compared as "67,0".
  std::replace(comma.begin(), comma.end(), '.', ',');
  for (const char* t : kCtcssTones) {
    if (comma != t) continue;
    ToneChoice choice;
    choice.kind = ToneKind::ctcss;
    choice.ctcss_text = t;
    return ToneCell{ctcss_cell_text(t), choice};
  }
  return std::nullopt;
}

std::optional<bool> parse_yes_no(std::string_view cell) {
  const std::string s = lower(cell);
  if (s == "yes" || s == "1") return true;
  if (s == "no" || s == "0") return false;
  return std::nullopt;
}

std::optional<bool> parse_on_off(std::string_view cell) {
  const std::string s = lower(cell);
  if (s == "on" || s == "1") return true;
  if (s == "off" || s == "0") return false;
  return std::nullopt;
}

std::optional<bool> parse_narrow(std::string_view cell) {
  // Only exact matches count: the cell is neither trimmed nor lower-cased.
  if (cell == "12.5" || cell == "12,5") return true;
  if (cell == "25") return false;
  return std::nullopt;
}

}  // namespace tirel::csv
