/*
 * Reads and writes a channel's sixteen data bytes: eight from each of its two records, starting 4
 * bytes into each record, so the record headers before them are never touched.
 */
#include "files/channel_paste.h"

#include <algorithm>

#include "blok/layout.h"

namespace tirel {

namespace {

// Channel n's two records: data bytes 0..7 of each.
constexpr int kFirstData = 4;
// The second record follows the first at kRecordSize bytes, and its data also starts 4 bytes in.
constexpr int kSecondData = kRecordSize + 4;

}  // namespace

ChannelData channel_data(const Blok& b, int n) {
  ChannelData d{};
  const auto base = static_cast<std::size_t>(layout::channel_base(n));
  std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(base + kFirstData), 8, d.begin());
  // Bytes 8..15 of ChannelData come from the second record.
  std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(base + kSecondData), 8, d.begin() + 8);
  return d;
}

void set_channel_data(Blok& b, int n, const ChannelData& data) {
  const auto base = static_cast<std::size_t>(layout::channel_base(n));
  std::copy_n(data.begin(), 8, b.begin() + static_cast<std::ptrdiff_t>(base + kFirstData));
  std::copy_n(data.begin() + 8, 8, b.begin() + static_cast<std::ptrdiff_t>(base + kSecondData));
}

}  // namespace tirel
