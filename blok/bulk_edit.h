#pragma once
// One column of the channel table changed for several channels at once, as a selection in the
// window or a list of channels on the command line asks: each channel changes as a click on its
// cell would, and either all of them change or none.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "blok/bands.h"
#include "blok/blok.h"
#include "blok/channel_columns.h"
#include "blok/compare.h"
#include "blok/frequency.h"
#include "blok/result.h"
#include "blok/subtone.h"

namespace tirel {

// Whether a click on channel n's cell of the column changes it: the channel is on and, for a
// column that needs it, may transmit. The channel-off box always can; the transmit-inhibit box
// is greyed while the channel is off.
bool cell_editable(const Blok& b, int n, const ChannelColumn& col);

// The channels of `channels` whose cell of the column is editable, in the order given.
std::vector<int> editable_channels(const Blok& b, const ChannelColumn& col, const std::vector<int>& channels);

// The value a flag column (a toggle or a box) takes for all the channels: what a click on the
// first editable one would give it. None when no channel's cell is editable.
std::optional<bool> flag_after_click(const Blok& b, const ChannelColumn& col, const std::vector<int>& channels);

// Sets the flag column to `value` (the table's polarity) on every editable channel.
void set_flag_column(Blok& b, const ChannelColumn& col, const std::vector<int>& channels, bool value);

// A frequency typed once for all: every editable channel stores it as an entry in the frequency
// dialog would. Nothing entered or out of range changes nothing.
[[nodiscard]] FrqResult set_frequency_column(Blok& b, Dir d, const std::vector<int>& channels,
                                             std::int64_t entered_hz, BandLimits limits);

// A sub-tone chosen once in the sub-tone dialog for all editable channels; a text that cannot be
// read changes nothing.
[[nodiscard]] Result set_tone_column(Blok& b, Dir d, const std::vector<int>& channels, const ToneChoice& choice);

// The transmit frequency (with its step) or the transmit sub-tone made equal to the receive one,
// on the channels whose transmit cells are editable.
void tx_frequency_follows_rx(Blok& b, const std::vector<int>& channels);
void tx_tone_follows_rx(Blok& b, const std::vector<int>& channels);

// The other set's value of each channel cell and setting. The band is never taken: a change of
// band is a command of its own that clears the channels. A frequency outside `limits` is refused,
// with its channel named, and nothing changes.
[[nodiscard]] Result take_values(Blok& b, const Blok& other, const std::vector<DiffPlace>& places,
                                 BandLimits limits);

// Channel numbers as a person writes them: "1–16", "1, 3, 5–8" (an en dash in runs of three or
// more, as the window names steps).
std::string channel_list_text(std::vector<int> channels);

// "1-8", "1,3,5-8", "16": each number 1..16 once, in any order; none when the text is not that.
std::optional<std::vector<int>> parse_channel_list(std::string_view text);

// A frequency, also a negative one, as the program writes megahertz: "-4,600000".
std::string signed_mhz_text(std::int64_t hz, char point);

}  // namespace tirel
