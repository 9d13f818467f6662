/*
 * Maps read-buffer positions to blok and radio records, fixes the order of a write's sends, and
 * translates the timer byte between the radio's 0xFF and the blok's 0. apply_read copies a read
 * into a blok; take_read also takes the band the radio announced.
 */
#include "link/wire.h"

#include <QString>
#include <algorithm>

#include "blok/bands.h"
#include "blok/layout.h"

namespace tirel::wire {

std::optional<int> blok_record_for_position(int p) {
  if (layout::kChannelRecords.contains(p)) return p;
  if (p == 33) return layout::kSettingsRecord1;
  if (p == 34) return layout::kSettingsRecord2;
  if (p == kReadRecords) return layout::kBandRecord;
  return std::nullopt;
}

int radio_record_for_position(int p) {
  // Positions 35..56 have no blok record but are the radio's records 67..88: position 37 gives 69.
  // Positions with neither give 0.
  if (p >= 35 && p <= 56) return p + 32;
  return blok_record_for_position(p).value_or(0);
}

const std::array<Send, kWriteSends>& write_sends() {
  // Built once, on the first call; channels and fixed table are sent with check_timeout set, the
  // two settings records and the doubled band record without.
  static const std::array<Send, kWriteSends> sends = [] {
    std::array<Send, kWriteSends> s{};
    int i = 0;
    for (int r = layout::kChannelRecords.first; r <= layout::kChannelRecords.last; ++r) s[i++] = {r, true};
    s[i++] = {layout::kSettingsRecord1, false};
    s[i++] = {layout::kSettingsRecord2, false};
    for (int r = layout::kFixedTable.first; r <= layout::kFixedTable.last; ++r) s[i++] = {r, true};
    s[i++] = {layout::kBandRecord, false};
    s[i++] = {layout::kBandRecord, false};
    return s;
  }();
  return sends;
}

std::uint8_t timer_byte_from_radio(std::uint8_t radio) { return radio == 0xFF ? 0 : radio; }
std::uint8_t timer_byte_to_radio(std::uint8_t blok) { return blok == 0 ? 0xFF : blok; }

QByteArray record_for_radio(const Blok& b, int record) {
  QByteArray out(reinterpret_cast<const char*>(b.data() + record_offset(record)), kRecordSize);
  if (record == layout::kSettingsRecord1) {
    // The timer byte lies in settings record 1; its blok value 0 goes out as 0xFF.
    const int i = layout::kTimeoutTimer - record_offset(record);
    out[i] = static_cast<char>(timer_byte_to_radio(b[layout::kTimeoutTimer]));
  }
  return out;
}

QString percent_text(int position, int maximum) {
  // Integer division rounds down: position 28 of 57 gives 2800 / 57 = 49, so "49%".
  return QString::number(position * 100 / maximum) + QLatin1Char('%');
}

}  // namespace tirel::wire

namespace tirel {

void apply_read(const ReadBuffer& rb, Blok& b) {
  for (int p = 1; p <= wire::kReadRecords; ++p) {
    const auto r = wire::blok_record_for_position(p);
    if (!r) continue;
    const auto from = rb.records.begin() + (p - 1) * kRecordSize;
    std::copy(from, from + kRecordSize, b.begin() + record_offset(*r));
  }
  // Done after the copy, since the settings record just copied carries the radio's raw timer byte.
  b[layout::kTimeoutTimer] = wire::timer_byte_from_radio(b[layout::kTimeoutTimer]);
}

void take_read(const ReadBuffer& rb, Blok& b) {
  apply_read(rb, b);
  if (const auto band = answered_band(rb)) b[layout::kBandCode] = static_cast<std::uint8_t>(*band);
}

std::optional<int> answered_band(const ReadBuffer& rb) {
  if (rb.answer.isEmpty()) return std::nullopt;
  const int code = static_cast<std::uint8_t>(rb.answer[0]);
  if (code >= kBandCount) return std::nullopt;
  return code;
}

}  // namespace tirel
