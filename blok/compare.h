#pragma once
// The differences between two parameter sets in words, as the window would show them:
// "Канал 3: частота ПРМ 150,000000 → 151,000000".
#include <string>
#include <string_view>
#include <vector>

#include "blok/blok.h"
#include "blok/channel_columns.h"

namespace tirel {

// Which cell or setting a difference line is about, so that a view can mark it.
struct DiffPlace {
  enum class Kind { band, channel, setting };
  Kind kind = Kind::band;
  int channel = 0;                    // 1..16, for a channel cell
  ColumnId column = ColumnId::number;  // for a channel cell
  int combo = 0;                      // the settings page's list, 201..213, for a setting

  bool operator==(const DiffPlace&) const = default;
};

struct Comparison {
  // Band first, then channel by channel, then the radio settings.
  std::vector<std::string> lines;
  // places[i] is what lines[i] is about.
  std::vector<DiffPlace> places;
  // Blok offsets whose differing bits no line above accounts for: bytes the window never shows,
  // or another form of a value the window shows alike (150 MHz in 2.5 kHz or in 6.25 kHz steps).
  std::vector<int> hidden_offsets;

  bool identical() const { return lines.empty() && hidden_offsets.empty(); }
};

// Every channel's values are compared whether or not the channel is on or may transmit: the
// blok keeps them and they come back when the channel is switched on again.
Comparison compare_bloks(const Blok& a, const Blok& b, std::string_view decimal_sep);

// "Различаются байты, которых окно не показывает: смещение 19 (запись 2, байт 7), ..."; empty when none.
std::string hidden_note(const Comparison& c);

}  // namespace tirel
