/*
 * Turns a click on the channel table into an edit of the blok, and keeps a channel's on and
 * transmit-enabled flags in step with its two check boxes, whose ticks mean the opposite of the
 * flags.
 */
#include "ui/channel_table.h"

#include "blok/channel_columns.h"
#include "blok/layout.h"

namespace tirel {

using layout::ChannelFlag;

void table_click(Blok& b, int row, int col, const ChannelTableActions& actions) {
  if (row < 0 || row >= kChannelCount || col < 0 || col >= kGridColumnCount) return;
  const ChannelColumn& c = grid_column(col);
  if (c.edit == ColumnEdit::none) return;
  const int n = row + 1;
  if (channel_flag(b, n, ChannelFlag::on) && (!c.needs_tx || channel_flag(b, n, ChannelFlag::tx_enabled))) {
    if (c.kind == ColumnKind::frequency) actions.in_frq(n, c.dir);
    else if (c.kind == ColumnKind::tone) actions.in_tone(n, c.dir);
    else if (c.edit == ColumnEdit::toggle) toggle_channel_flag(b, n, c.map_flag);
  }
  // The refresh runs after every click on an editable column of a valid cell, including a click
  // the channel's flags refused, so the window always redraws from the blok.
  actions.refresh();
}

void channel_off_box_changed(Blok& b, int n, bool ticked) { set_channel_flag(b, n, ChannelFlag::on, !ticked); }

void tx_inhibit_box_changed(Blok& b, int n, bool ticked) {
  set_channel_flag(b, n, ChannelFlag::tx_enabled, !ticked);
}

}  // namespace tirel
