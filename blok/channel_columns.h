#pragma once
// The channel table's columns, left to right as the window and our CSV file have them: the
// number, the two columns of boxes and the eight cells. Everything that shows, stores, prints or
// compares a channel walks this list; adding a channel field means a map row, a Channel member
// and a row here.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "blok/channel.h"
#include "blok/layout.h"
#include "blok/texts.h"

namespace tirel {

enum class ColumnId { number, channel_off, tx_inhibit, rx_frq, rx_tone, tx_frq, tx_tone, shift, width, scan, busy_lock };

// What the column holds.
enum class ColumnKind { number, flag, frequency, tone };

// How the user changes it: nothing, a check box beside the table, the frequency or sub-tone
// dialog, or a click that flips it.
enum class ColumnEdit { none, box, dialog, toggle };

// How our CSV file spells a flag: yes/no, on/off, 12.5/25.
enum class CsvWords { none, yes_no, on_off, width };

struct ChannelColumn {
  ColumnId id;
  ColumnKind kind;
  ColumnEdit edit;
  const char* heading;       // over the window's column and in our CSV file's first row
  const char* show_heading;  // tirel12-cli show's narrower heading
  const char* sheet_stem;    // the sheet's parameter name before the channel number; none for the number
  const char* diff_name;     // a flag's name in a difference line; before ПРМ/ПРД for the others
  bool needs_tx = false;     // shown and edited only while the channel may transmit
  Dir dir = Dir::rx;         // frequency and tone columns
  bool Channel::*flag = nullptr;                     // flag columns, with the table's polarity
  layout::ChannelFlag map_flag = layout::ChannelFlag::on;
  const char* shown_true = nullptr;   // a toggled column's cell when the flag is true
  const char* shown_false = nullptr;
  CsvWords csv_words = CsvWords::none;
};

namespace columns_detail {
using namespace blok_text;
using layout::ChannelFlag;
// clang-format off
inline constexpr std::array<ChannelColumn, 11> kColumns{{
    {ColumnId::number, ColumnKind::number, ColumnEdit::none, kHeadNumber, "№", nullptr, nullptr},
    {ColumnId::channel_off, ColumnKind::flag, ColumnEdit::box, kHeadChannelOff, "Канал выкл.", "no_kan",
     kDiffChannelOff, false, Dir::rx, &Channel::off, ChannelFlag::on, nullptr, nullptr, CsvWords::yes_no},
    {ColumnId::tx_inhibit, ColumnKind::flag, ColumnEdit::box, kHeadTxInhibit, "Запрет ПРД", "no_tx",
     kDiffTxInhibit, false, Dir::rx, &Channel::tx_inhibit, ChannelFlag::tx_enabled, nullptr, nullptr, CsvWords::yes_no},
    {ColumnId::rx_frq, ColumnKind::frequency, ColumnEdit::dialog, kHeadRxFrq, "Частота ПРМ (МГц)", "f_rx",
     kDiffFrequency, false, Dir::rx},
    {ColumnId::rx_tone, ColumnKind::tone, ColumnEdit::dialog, kHeadRxTone, "Субтон ПРМ", "st_rx", kDiffTone, false,
     Dir::rx},
    {ColumnId::tx_frq, ColumnKind::frequency, ColumnEdit::dialog, kHeadTxFrq, "Частота ПРД (МГц)", "f_tx",
     kDiffFrequency, true, Dir::tx},
    {ColumnId::tx_tone, ColumnKind::tone, ColumnEdit::dialog, kHeadTxTone, "Субтон ПРД", "st_tx", kDiffTone, true,
     Dir::tx},
    {ColumnId::shift, ColumnKind::flag, ColumnEdit::toggle, kHeadShift, "Сдвиг частоты", "pow", kDiffShift, false,
     Dir::rx, &Channel::shift, ChannelFlag::shift, kOnText, kOffText, CsvWords::on_off},
    {ColumnId::width, ColumnKind::flag, ColumnEdit::toggle, kHeadWidth, "Ширина канала", "band", kDiffWidth, false,
     Dir::rx, &Channel::narrow, ChannelFlag::narrow, kNarrowText, kWideText, CsvWords::width},
    {ColumnId::scan, ColumnKind::flag, ColumnEdit::toggle, kHeadScan, "Сканирование", "skan", kDiffScan, false,
     Dir::rx, &Channel::scan, ChannelFlag::scan_skip, kOnText, kOffText, CsvWords::on_off},
    {ColumnId::busy_lock, ColumnKind::flag, ColumnEdit::toggle, kHeadBusyLock, "Запрет ПРД на занятом", "busy",
     kDiffBusyLock, true, Dir::rx, &Channel::busy_lock, ChannelFlag::busy_lock, kOnText, kOffText, CsvWords::on_off},
}};
// clang-format on
}  // namespace columns_detail

inline constexpr const auto& kChannelColumns = columns_detail::kColumns;

constexpr const ChannelColumn& channel_column(ColumnId id) {
  for (const ChannelColumn& c : kChannelColumns)
    if (c.id == id) return c;
  return kChannelColumns[0];
}

// The window's table holds every column but the boxes, which stand beside it.
constexpr bool in_grid(const ChannelColumn& c) { return c.edit != ColumnEdit::box; }

constexpr int count_grid_columns() {
  int n = 0;
  for (const ChannelColumn& c : kChannelColumns) n += in_grid(c) ? 1 : 0;
  return n;
}
inline constexpr int kGridColumnCount = count_grid_columns();

// The window table's columns in order; column 0 is the number.
constexpr const ChannelColumn& grid_column(int g) {
  int i = 0;
  for (const ChannelColumn& c : kChannelColumns)
    if (in_grid(c) && i++ == g) return c;
  return kChannelColumns[0];
}

// The position of a grid column in the window's table; -1 for a box column.
constexpr int grid_index(ColumnId id) {
  int i = 0;
  for (const ChannelColumn& c : kChannelColumns) {
    if (c.id == id) return in_grid(c) ? i : -1;
    if (in_grid(c)) ++i;
  }
  return -1;
}

// Columns the sheet prints for every channel.
constexpr int count_sheet_columns() {
  int n = 0;
  for (const ChannelColumn& c : kChannelColumns) n += c.sheet_stem ? 1 : 0;
  return n;
}
inline constexpr int kSheetColumnCount = count_sheet_columns();

// A cell as the window shows it for a channel that is on and, for a column that needs it, may
// transmit; the number column gives " 1".."16".
std::string window_text(const ChannelColumn& col, const Channel& ch, int n, std::string_view decimal_sep);

// A value as a difference line names it: "да"/"нет" for the boxes, the window's text without its
// leading blanks for the rest.
std::string diff_text(const ChannelColumn& col, const Channel& ch, std::string_view decimal_sep);

// The map fields that hold the column's value.
std::vector<layout::Field> column_fields(const ChannelColumn& col);

}  // namespace tirel
