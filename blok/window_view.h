#pragma once
// What the main window shows for a blok: the channel table's cells and boxes, the settings
// lists' selections and the band list. The window draws this; the parameter sheet prints it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "blok/blok.h"
#include "blok/channel_columns.h"

namespace tirel {

// Column 0 of the table: " 1" .. " 9", "10" .. "16".
std::string channel_number_text(int n);

struct ChannelRow {
  std::array<std::string, kGridColumnCount - 1> cells;  // table columns 1.. after the number
  bool off_ticked = true;            // "Канал выключен"; all boxes start ticked
  bool inhibit_ticked = true;        // "Запрет передачи"
  bool inhibit_enabled = true;       // greyed while the channel is off
  // A shown frequency (receive, transmit) outside the set's band: a file from elsewhere can hold
  // one, and the radio would not tune to it.
  std::array<bool, 2> out_of_band{};

  // The box of a box column.
  bool ticked(ColumnId box) const { return box == ColumnId::channel_off ? off_ticked : inhibit_ticked; }
  // The text of a grid column other than the number.
  const std::string& cell(const ChannelColumn& c) const { return cells[static_cast<std::size_t>(grid_index(c.id) - 1)]; }
  std::string& cell(const ChannelColumn& c) { return cells[static_cast<std::size_t>(grid_index(c.id) - 1)]; }
};

struct WindowView {
  std::array<ChannelRow, kChannelCount> rows;
  std::array<std::optional<int>, 10> setting_index;  // in the order of settings()
  int band_index = 1;                                // the band list's selection, -1 for none
};

// Redraws the view from the blok, as the window's refresh does. The transmit-inhibit box of
// a channel that is off keeps the tick it had, so the previous view matters.
void refresh_view(WindowView& view, const Blok& b, std::string_view decimal_sep);

// The band list follows a band code from a file or the radio only for codes 0..5.
void select_band(WindowView& view, int band_code);

std::string band_text(const WindowView& view);
std::string setting_entry_text(const WindowView& view, int k);  // k-th setting in settings() order

// The view right after start-up (default blok of band 1), then `b` opened from a file.
WindowView view_after_open(const Blok& b, std::string_view decimal_sep);

}  // namespace tirel
