/*
 * Applies one column's change to a list of channels of a Blok, using the same editability rule as
 * a single cell click. cell_editable filters the list through editable_channels, and every setter
 * goes through read_channel and write_channel. The frequency, tone and take_values setters work on
 * a copy and assign it back only when every channel succeeded, so a refusal leaves the Blok as it
 * was. Channel lists are also turned to and from text.
 */
#include "blok/bulk_edit.h"

#include <algorithm>

#include "blok/channel.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/texts.h"

namespace tirel {

using layout::ChannelFlag;

bool cell_editable(const Blok& b, int n, const ChannelColumn& col) {
  if (n < 1 || n > kChannelCount || col.kind == ColumnKind::number) return false;
  // The off box stays clickable on an off channel so that it can be switched back on.
  if (col.id == ColumnId::channel_off) return true;
  if (!channel_flag(b, n, ChannelFlag::on)) return false;
  return !col.needs_tx || channel_flag(b, n, ChannelFlag::tx_enabled);
}

std::vector<int> editable_channels(const Blok& b, const ChannelColumn& col, const std::vector<int>& channels) {
  std::vector<int> out;
  for (int n : channels)
    if (cell_editable(b, n, col)) out.push_back(n);
  return out;
}

std::optional<bool> flag_after_click(const Blok& b, const ChannelColumn& col, const std::vector<int>& channels) {
  if (col.kind != ColumnKind::flag) return std::nullopt;
  const std::vector<int> editable = editable_channels(b, col, channels);
  if (editable.empty()) return std::nullopt;
  // The first editable channel decides for all: if its flag is false, every editable channel
  // becomes true, whatever the others hold.
  return !(read_channel(b, editable.front()).*col.flag);
}

void set_flag_column(Blok& b, const ChannelColumn& col, const std::vector<int>& channels, bool value) {
  if (col.kind != ColumnKind::flag) return;
  for (int n : editable_channels(b, col, channels)) {
    Channel c = read_channel(b, n);
    c.*col.flag = value;
    write_channel(b, n, c);
  }
}

FrqResult set_frequency_column(Blok& b, Dir d, const std::vector<int>& channels, std::int64_t entered_hz,
                               BandLimits limits) {
  const ChannelColumn& col = channel_column(d == Dir::rx ? ColumnId::rx_frq : ColumnId::tx_frq);
  // With no editable channel the loop never runs, and nothing_entered is returned with the Blok
  // unchanged.
  FrqResult last{FrqStore::nothing_entered, 0};
  Blok copy = b;
  for (int n : editable_channels(b, col, channels)) {
    last = store_frq(copy, n, d, entered_hz, limits);
    // The first channel that does not store ends the call with its result; the partly changed copy
    // is dropped.
    if (last.what != FrqStore::stored) return last;
  }
  b = copy;
  return last;
}

Result set_tone_column(Blok& b, Dir d, const std::vector<int>& channels, const ToneChoice& choice) {
  const ChannelColumn& col = channel_column(d == Dir::rx ? ColumnId::rx_tone : ColumnId::tx_tone);
  Blok copy = b;
  for (int n : editable_channels(b, col, channels)) {
    Result r = store_tone(copy, n, d, choice);
    if (!r.ok) return r;
  }
  b = copy;
  return Result::done();
}

void tx_frequency_follows_rx(Blok& b, const std::vector<int>& channels) {
  for (int n : editable_channels(b, channel_column(ColumnId::tx_frq), channels)) {
    Channel c = read_channel(b, n);
    c.tx = c.rx;
    write_channel(b, n, c);
  }
}

void tx_tone_follows_rx(Blok& b, const std::vector<int>& channels) {
  for (int n : editable_channels(b, channel_column(ColumnId::tx_tone), channels)) {
    Channel c = read_channel(b, n);
    c.tx_tone = c.rx_tone;
    write_channel(b, n, c);
  }
}

namespace {

// Copies one cell's value of channel n from `from` into `c`.
void take_cell(Channel& c, const Channel& from, const ChannelColumn& col) {
  switch (col.kind) {
    case ColumnKind::number: break;
    case ColumnKind::flag: c.*col.flag = from.*col.flag; break;
    case ColumnKind::frequency: c.frequency(col.dir) = from.frequency(col.dir); break;
    case ColumnKind::tone: c.tone(col.dir) = from.tone(col.dir); break;
  }
}

}  // namespace

Result take_values(Blok& b, const Blok& other, const std::vector<DiffPlace>& places, BandLimits limits) {
  Blok copy = b;
  for (const DiffPlace& p : places) {
    if (p.kind == DiffPlace::Kind::setting) {
      if (const Setting* s = setting_by_combo(p.combo)) {
        const auto at = static_cast<std::size_t>(s->offset);
        // Only the setting's bits come from the other Blok, and the byte's other bits stay: mask
        // 0x0C, ours 0xF1, theirs 0x08 gives 0xF9.
        copy[at] = static_cast<std::uint8_t>((copy[at] & ~s->mask) | (other[at] & s->mask));
      }
      continue;
    }
    if (p.kind != DiffPlace::Kind::channel || p.channel < 1 || p.channel > kChannelCount) continue;
    const ChannelColumn& col = channel_column(p.column);
    Channel c = read_channel(copy, p.channel);
    take_cell(c, read_channel(other, p.channel), col);
    // The band itself is never taken, so a frequency that is valid in the other set can still fall
    // outside this set's limits.
    if (col.kind == ColumnKind::frequency) {
      const std::int64_t hz = c.frequency(col.dir).hz;
      if (hz < limits.lower || hz > limits.upper)
        return {false, blok_text::diff_channel_text(p.channel) + blok_text::frequency_out_of_band_text(
                                                                     col.dir, mhz_text(hz, ','),
                                                                     mhz_text(limits.lower, ','),
                                                                     mhz_text(limits.upper, ','))};
    }
    write_channel(copy, p.channel, c);
  }
  b = copy;
  return Result::done();
}

std::string channel_list_text(std::vector<int> channels) {
  std::sort(channels.begin(), channels.end());
  // Sorted and without duplicates first, so {5, 1, 2, 3, 5} is written "1–3, 5".
  channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
  std::string out;
  for (std::size_t i = 0; i < channels.size();) {
    std::size_t j = i;
    while (j + 1 < channels.size() && channels[j + 1] == channels[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(channels[i]);
    // A run of three or more is joined with a dash, and a run of two is written as two numbers:
    // {1, 2, 3, 7, 8} gives "1–3, 7, 8".
    if (j >= i + 2) out += "–" + std::to_string(channels[j]);
    else if (j == i + 1) out += ", " + std::to_string(channels[j]);
    i = j + 1;
  }
  return out;
}

namespace {

std::optional<int> channel_number(std::string_view s) {
  // At most two digits, so the value cannot overflow; "07" reads as 7, while 0 and anything above
  // kChannelCount are refused.
  if (s.empty() || s.size() > 2) return std::nullopt;
  int v = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  if (v < 1 || v > kChannelCount) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::vector<int>> parse_channel_list(std::string_view text) {
  std::vector<int> out;
  std::vector<bool> seen(kChannelCount + 1, false);
  while (true) {
    const auto comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    const auto dash = part.find('-');
    // Without a dash the whole part is both the first and the last number. "5-8" gives 5 to 8,
    // while "8-5", "5-", a space or an empty part between commas refuses the whole text.
    const auto first = channel_number(part.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : channel_number(part.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    for (int n = *first; n <= *last; ++n) {
      // A channel named twice, even inside two ranges such as "1-4,3", refuses the text.
      if (seen[static_cast<std::size_t>(n)]) return std::nullopt;
      seen[static_cast<std::size_t>(n)] = true;
      out.push_back(n);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

std::string signed_mhz_text(std::int64_t hz, char point) {
  // Negated before formatting so that the sign is written once, in front: -4600000 Hz with ','
  // becomes "-4,600000".
  return hz < 0 ? "-" + mhz_text(-hz, point) : mhz_text(hz, point);
}

}  // namespace tirel
