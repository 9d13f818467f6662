/*
 * Builds the demonstration set from a band-1 default. Each channel gets its receive and transmit
 * frequencies, a tone pattern that repeats every three channels, and its flags. Then some channels
 * are switched off, one is made receive-only, and every radio-wide setting is moved one entry on.
 */
#include "sim/demo_set.h"

#include "blok/bands.h"
#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/subtone.h"

namespace sim {

using tirel::Dir;
using tirel::layout::ChannelFlag;

tirel::Blok demo_set() {
  tirel::Blok b = tirel::new_blok(1);
  // Dereferenced without a check: band 1's limits are taken to exist.
  const tirel::BandLimits band = *tirel::band_limits(1);
  // Channel 1 receives on 160 012 500 Hz and transmits on 164 612 500 Hz. Channel 16 receives and
  // transmits on 160 200 000 Hz.
  for (int n = 1; n <= tirel::kChannelCount; ++n) {
    // Channels 12.5 kHz apart from 160.0125 MHz; the first eight repeat 4.6 MHz higher.
    const std::int64_t rx = 160012500 + 12500LL * (n - 1);
    (void)tirel::store_frq(b, n, Dir::rx, rx, band);
    (void)tirel::store_frq(b, n, Dir::tx, n <= 8 ? rx + 4600000 : rx, band);
    // A default tone choice is left as it is for channels with n % 3 == 0, that is 3, 6, 9 and so
    // on.
    tirel::ToneChoice tone;
    if (n % 3 == 1) {
      tone.kind = tirel::ToneKind::ctcss;
      // Channels 1, 4, 7, 10, 13 and 16 take tone entries 13, 16, 19 and so on up to 28.
      tone.ctcss_text = tirel::kCtcssTones[static_cast<std::size_t>(12 + n)];
    } else if (n % 3 == 2) {
      tone.kind = tirel::ToneKind::dcs;
      // Channels 2, 5, 8, 11 and 14 take DCS entries 10, 25, 40, 55 and 70. The even ones, 2, 8
      // and 14, are inverted.
      tone.dcs_text = tirel::kDcsCodes[static_cast<std::size_t>(5 * n)];
      tone.inverted = n % 2 == 0;
    }
    (void)tirel::store_tone(b, n, Dir::rx, tone);
    (void)tirel::store_tone(b, n, Dir::tx, tone);
    tirel::set_channel_flag(b, n, ChannelFlag::narrow, true);
    tirel::set_channel_flag(b, n, ChannelFlag::busy_lock, n <= 8);
    tirel::set_channel_flag(b, n, ChannelFlag::scan_skip, n == 9 || n == 10);
  }
  // The last three channels are switched off, channel 12 only listens.
  for (int n = 14; n <= 16; ++n) tirel::set_channel_flag(b, n, ChannelFlag::on, false);
  tirel::set_channel_flag(b, 12, ChannelFlag::tx_enabled, false);
  // Every radio-wide setting one entry on from the default.
  for (const tirel::Setting& s : tirel::settings()) {
    const int shown = tirel::setting_index(b, s).value_or(0);
    // Wraps round: with three entries, entry 2 becomes 0.
    tirel::store_setting(b, s, (shown + 1) % static_cast<int>(s.entries.size()));
  }
  return b;
}

}  // namespace sim
