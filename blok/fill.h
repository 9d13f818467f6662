#pragma once
// Filling the channels' frequencies down a raster: a repeater plan or a PMR446 list typed once,
// instead of one frequency dialog a channel.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "blok/bands.h"
#include "blok/blok.h"
#include "blok/result.h"

namespace tirel {

struct FillPlan {
  std::optional<std::int64_t> rx_start_hz;  // the receive column's first frequency
  std::optional<std::int64_t> tx_start_hz;  // the transmit column's first frequency
  std::int64_t step_hz = 0;                 // from one channel to the next; may be negative
  std::optional<std::int64_t> tx_offset_hz; // transmit = receive + offset (with a receive raster only)
};

// The k-th channel of `channels` (k from 0) gets start + k·step in each column the plan starts,
// and receive + offset as transmit frequency when the plan has an offset. Every channel named is
// filled, also one switched off or without transmit: the set keeps its values for when it is on.
// Each frequency must lie within `limits`, as an entry must, and on the 2.5 or 6.25 kHz raster,
// since a raster that would have to be rounded is not the one asked for. When one does not fit,
// nothing changes and the error names the first channel, in the order given, that doesn't.
[[nodiscard]] Result fill_frequencies(Blok& b, const std::vector<int>& channels, const FillPlan& plan,
                                      BandLimits limits);

inline constexpr std::int64_t kMhz = 1000000;
inline constexpr std::int64_t kKhz = 1000;

// "446.00625", "-5", "-4,6", "12.5" in hertz, read in units of `unit_hz` (kMhz or kKhz) with a
// point or a comma. None for anything else, for more than six whole digits or for a part finer
// than one hertz.
std::optional<std::int64_t> parse_amount(std::string_view text, std::int64_t unit_hz);

}  // namespace tirel
