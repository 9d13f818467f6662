#pragma once
// Copying one channel onto another byte for byte, raw values included.
#include <array>
#include <cstdint>

#include "blok/blok.h"

namespace tirel {

// The sixteen data bytes of a channel: its frequencies, sub-tones and every flag. The record
// headers hold the channel's address in the radio and stay with the channel.
using ChannelData = std::array<std::uint8_t, 16>;
ChannelData channel_data(const Blok& b, int n);
void set_channel_data(Blok& b, int n, const ChannelData& data);

}  // namespace tirel
