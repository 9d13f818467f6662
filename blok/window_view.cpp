/*
 * Fills a WindowView from a blok the way the main window's refresh does: each channel row's cells,
 * boxes and out-of-band flags, then each setting's list index. view_after_open repeats start-up
 * followed by opening a file. It draws the startup band's default blok, selects the file's band
 * and then redraws. refresh_view leaves some fields of off channels untouched, so the default
 * view's values carry over into the result.
 */
#include "blok/window_view.h"

#include "blok/bands.h"
#include "blok/channel.h"
#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/subtone.h"
#include "blok/texts.h"

namespace tirel {

// Pads one-digit numbers with a leading blank so the column lines up: 3 gives " 3" and 12 gives
// "12".
std::string channel_number_text(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

void refresh_view(WindowView& view, const Blok& b, std::string_view sep) {
  for (int n = 1; n <= kChannelCount; ++n) {
    ChannelRow& row = view.rows[static_cast<std::size_t>(n - 1)];
    const Channel ch = read_channel(b, n);
    row.off_ticked = ch.off;
    row.inhibit_enabled = !ch.off;
    row.out_of_band = {};
    // An off channel gets empty cells and no out-of-band flags, and inhibit_ticked is not written,
    // so it keeps the tick from the previous refresh.
    if (ch.off) {
      row.cells.fill({});
      continue;
    }
    row.inhibit_ticked = ch.tx_inhibit;
    // The number column has no slot in cells and is skipped. Transmit columns stay blank while
    // transmit is inhibited.
    for (const ChannelColumn& c : kChannelColumns)
      if (in_grid(c) && c.kind != ColumnKind::number)
        row.cell(c) = c.needs_tx && ch.tx_inhibit ? std::string{} : window_text(c, ch, n, sep);
    // With no limits for the band code, both flags stay false. The transmit flag is also false
    // whenever transmit is inhibited.
    if (const auto limits = band_limits(band_code(b))) {
      auto outside = [&](std::int64_t hz) { return hz < limits->lower || hz > limits->upper; };
      row.out_of_band = {outside(ch.rx.hz), !ch.tx_inhibit && outside(ch.tx.hz)};
    }
  }
  for (std::size_t k = 0; k < settings().size(); ++k) view.setting_index[k] = setting_index(b, settings()[k]);
}

void select_band(WindowView& view, int band_code) {
  // A code outside 0..kBandCount-1 leaves the previous selection as it was.
  if (band_code >= 0 && band_code < kBandCount) view.band_index = band_code;
}

std::string band_text(const WindowView& view) {
  if (view.band_index < 0 || view.band_index >= kBandCount) return {};
  return kBands[static_cast<std::size_t>(view.band_index)].text;
}

std::string setting_entry_text(const WindowView& view, int k) {
  const auto& index = view.setting_index[static_cast<std::size_t>(k)];
  // A setting with no index shows as empty text.
  if (!index) return {};
  return settings()[static_cast<std::size_t>(k)].entries[static_cast<std::size_t>(*index)];
}

WindowView view_after_open(const Blok& b, std::string_view sep) {
  WindowView view;
  view.band_index = kStartupBand;
  refresh_view(view, new_blok(kStartupBand), sep);
  select_band(view, band_code(b));
  refresh_view(view, b, sep);
  return view;
}

}  // namespace tirel
