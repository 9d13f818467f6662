#include "blok/lint.h"

#include "blok/bands.h"
#include "blok/channel.h"
#include "blok/channel_columns.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/texts.h"

namespace tirel {
namespace {

using namespace blok_text;

constexpr int kScanModeCombo = 209;
constexpr int kPriorityCombo = 210;

// "Канал выключен": the window's heading of a column.
std::string heading(ColumnId id) { return channel_column(id).heading; }

// "Приоритетный канал: 5 канал": a setting's caption without its colon, and its entry.
std::string setting_line(const Blok& b, const Setting& s) {
  std::string label = s.label;
  while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
  return label + ": " + setting_text(b, s);
}

void lint_priority(const Blok& b, const std::vector<Channel>& ch, std::vector<Finding>& out) {
  const Setting& s = *setting_by_combo(kPriorityCombo);
  const auto n = setting_index(b, s);  // entry i is channel i; 0 is "Выключен"
  if (!n || *n < 1 || *n > kChannelCount) return;
  const Channel& c = ch[static_cast<std::size_t>(*n - 1)];
  if (c.off)
    out.push_back({*n, lint_priority_off_text(*n, heading(ColumnId::channel_off), setting_line(b, s))});
  else if (!c.scan)
    out.push_back({*n, lint_priority_not_scanned_text(*n, heading(ColumnId::scan), setting_line(b, s))});
}

void lint_scan(const Blok& b, const std::vector<Channel>& ch, std::vector<Finding>& out) {
  const Setting& s = *setting_by_combo(kScanModeCombo);
  const auto mode = setting_index(b, s);
  if (!mode || *mode == 0) return;
  for (const Channel& c : ch)
    if (!c.off && c.scan) return;
  out.push_back({0, lint_nothing_to_scan_text(setting_line(b, s), heading(ColumnId::scan))});
}

void lint_band(const Blok& b, const std::vector<Channel>& ch, std::vector<Finding>& out) {
  const auto limits = band_limits(band_code(b));
  if (!limits) return;  // a band code the set cannot have; its loading already refused it
  auto outside = [&](std::int64_t hz) { return hz < limits->lower || hz > limits->upper; };
  for (int n = 1; n <= kChannelCount; ++n) {
    const Channel& c = ch[static_cast<std::size_t>(n - 1)];
    if (c.off) continue;  // the radio never tunes to a channel that is off
    if (outside(c.rx.hz))
      out.push_back({n, lint_out_of_band_text(n, heading(ColumnId::rx_frq), mhz_text(c.rx.hz, ','), band_name(band_code(b)))});
    if (!c.tx_inhibit && outside(c.tx.hz))
      out.push_back({n, lint_out_of_band_text(n, heading(ColumnId::tx_frq), mhz_text(c.tx.hz, ','), band_name(band_code(b)))});
  }
}

// Channels that are on and alike in every field the table shows, each group named once.
void lint_repeats(const std::vector<Channel>& ch, std::vector<Finding>& out) {
  std::vector<bool> told(ch.size(), false);
  for (std::size_t i = 0; i < ch.size(); ++i) {
    if (ch[i].off || told[i]) continue;
    std::vector<int> same{static_cast<int>(i) + 1};
    for (std::size_t k = i + 1; k < ch.size(); ++k)
      if (!ch[k].off && ch[k] == ch[i]) {
        same.push_back(static_cast<int>(k) + 1);
        told[k] = true;
      }
    if (same.size() > 1) out.push_back({same.front(), lint_same_channels_text(same)});
  }
}

}  // namespace

std::vector<Finding> lint_set(const Blok& b) {
  std::vector<Channel> ch;
  for (int n = 1; n <= kChannelCount; ++n) ch.push_back(read_channel(b, n));
  std::vector<Finding> out;
  bool any_on = false;
  for (const Channel& c : ch) any_on = any_on || !c.off;
  if (!any_on) {
    out.push_back({0, lint_all_off_text(heading(ColumnId::channel_off))});
    return out;  // nothing else matters in a radio that cannot tune to anything
  }
  lint_priority(b, ch, out);
  lint_scan(b, ch, out);
  lint_band(b, ch, out);
  lint_repeats(ch, out);
  return out;
}

}  // namespace tirel
