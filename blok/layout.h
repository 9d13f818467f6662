#pragma once
// The radio's memory map, record by record: what each run of records holds (kRegions), where
// every field of a channel, of the radio settings and of the band record lies (kMap, read and
// written through get_field / set_field), the bits of those records nothing uses (kUnusedBits),
// and the fixed table's values (kFixedTableData).
#include <array>
#include <cstddef>

#include "blok/blok.h"

namespace tirel::layout {

struct Bit {
  int offset;
  std::uint8_t mask;
};

// A run of records, first..last inclusive.
struct Records {
  int first;
  int last;
  constexpr int count() const { return last - first + 1; }
  constexpr bool contains(int r) const { return r >= first && r <= last; }
};

inline constexpr Records kChannelRecords{1, 32};    // channel n owns records 2n-1 and 2n
inline constexpr Records kSettingsRecords{65, 66};  // the ten radio-wide settings
inline constexpr Records kFixedTable{69, 88};       // values the radio needs and the program never shows
inline constexpr int kBandRecord = 124;             // data byte 0 is the band code
inline constexpr int kSettingsRecord1 = kSettingsRecords.first;
inline constexpr int kSettingsRecord2 = kSettingsRecords.last;

// What a run of records is for. An unknown record is not used by the radio's program: it is built
// as a header and zero data bytes, kept in files as it stands, never read from or sent to the radio.
enum class RecordUse { channels, settings, fixed_table, band, unknown };

struct Region {
  Records records;
  RecordUse use;
  const char* name;
};

inline constexpr std::array<Region, 8> kRegions{{
    {kChannelRecords, RecordUse::channels, "channels 1..16, two records each"},
    {{33, 64}, RecordUse::unknown, "unknown"},
    {kSettingsRecords, RecordUse::settings, "radio settings"},
    {{67, 68}, RecordUse::unknown, "unknown"},
    {kFixedTable, RecordUse::fixed_table, "fixed table"},
    {{89, 123}, RecordUse::unknown, "unknown"},
    {{kBandRecord, kBandRecord}, RecordUse::band, "band record"},
    {{125, kRecordCount}, RecordUse::unknown, "unknown"},
}};

constexpr bool regions_cover_every_record() {
  int next = 1;
  for (const Region& r : kRegions) {
    if (r.records.first != next || r.records.last < r.records.first) return false;
    next = r.records.last + 1;
  }
  return next == kRecordCount + 1;
}
static_assert(regions_cover_every_record(), "kRegions lists records 1..128 in order, each once");

constexpr const Region& region_of(int record) {
  for (const Region& r : kRegions)
    if (r.records.contains(record)) return r;
  return kRegions.back();
}

// The data bytes of the fixed table, records 69..88 in order. The program never shows or changes
// them; the default set carries them and every write sends them.
inline constexpr std::array<std::array<std::uint8_t, 8>, kFixedTable.count()> kFixedTableData{{
    {0x21, 0x00, 0x39, 0x00, 0x01, 0x01, 0x14, 0x0A}, {0x05, 0xE8, 0x02, 0xC9, 0x01, 0x00, 0x00, 0x00},
    {0x23, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0x5D, 0x06, 0xBF, 0x01, 0x00, 0x00, 0x00},
    {0x25, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0x58, 0x06, 0xB6, 0x01, 0x00, 0x00, 0x00},
    {0x27, 0x00, 0x42, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0xC4, 0x02, 0xAD, 0x01, 0x00, 0x00, 0x00},
    {0x29, 0x00, 0x46, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0xBA, 0x02, 0x2E, 0x06, 0x00, 0x00, 0x00},
    {0x2B, 0x00, 0x4A, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0x85, 0x03, 0x9A, 0x01, 0x00, 0x00, 0x00},
    {0x2D, 0x00, 0x4F, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0x7F, 0x03, 0x91, 0x01, 0x00, 0x00, 0x00},
    {0x2F, 0x00, 0x53, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0xF4, 0x01, 0x8A, 0x01, 0x00, 0x00, 0x00},
    {0x31, 0x00, 0x58, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0xEA, 0x01, 0x82, 0x01, 0x00, 0x00, 0x00},
    {0x33, 0x00, 0x5D, 0x00, 0x00, 0x00, 0x02, 0x05}, {0x01, 0xE1, 0x01, 0xF7, 0x01, 0x00, 0x00, 0x00},
}};

enum class Field {
  rx_step_count,
  rx_step_flag,
  channel_on,
  rx_tone_type,
  rx_tone_bit7,
  rx_tone_value,
  tx_step_count,
  tx_step_flag,
  tx_enabled,
  tx_tone_type,
  tx_tone_bit7,
  tx_tone_value,
  narrow,
  shift,
  busy_lock,
  scan_skip,
  squelch_key,
  scan_mode,
  scan_tx_channel,
  priority_channel,
  priority_period,
  scan_resume_delay,
  tx_timeout,
  squelch_level,
  power_saving,
  key_beep,
  band_code,
};

// One field: its lowest bit is bit `shift` of data byte `data_byte` of `record`; it runs on for
// `width` bits into the following bytes, low byte first, as the radio keeps its numbers.
struct Place {
  Field field;
  int record;  // a channel field tells channel 1's record (1 or 2); channel n lies 24*(n-1) further
  int data_byte;
  int shift;
  int width;
  const char* name;  // in the radio's terms

  constexpr bool per_channel() const { return kChannelRecords.contains(record); }
  constexpr int bytes() const { return (shift + width + 7) / 8; }
  constexpr std::uint32_t value_mask() const { return (std::uint32_t{1} << width) - 1; }
};

inline constexpr std::array<Place, 27> kMap{{
    {Field::rx_step_count, 1, 0, 0, 18, "receive frequency: step count"},
    {Field::rx_step_flag, 1, 2, 2, 1, "receive frequency: 1 = steps of 6.25 kHz, 0 = of 2.5 kHz"},
    {Field::channel_on, 1, 2, 3, 1, "channel on"},
    {Field::rx_tone_type, 1, 2, 4, 3, "receive sub-tone type"},
    {Field::rx_tone_bit7, 1, 2, 7, 1, "not used; storing a receive sub-tone clears it"},
    {Field::rx_tone_value, 1, 3, 0, 16, "receive sub-tone value"},
    {Field::tx_step_count, 1, 5, 0, 18, "transmit frequency: step count"},
    {Field::tx_step_flag, 1, 7, 2, 1, "transmit frequency: 1 = steps of 6.25 kHz, 0 = of 2.5 kHz"},
    {Field::tx_enabled, 1, 7, 3, 1, "transmit enabled"},
    {Field::tx_tone_type, 1, 7, 4, 3, "transmit sub-tone type"},
    {Field::tx_tone_bit7, 1, 7, 7, 1, "not used; storing a transmit sub-tone clears it"},
    {Field::tx_tone_value, 2, 0, 0, 16, "transmit sub-tone value"},
    {Field::narrow, 2, 2, 0, 1, "channel width: 1 = 12.5 kHz, 0 = 25 kHz"},
    {Field::shift, 2, 2, 1, 1, "frequency shift"},
    {Field::busy_lock, 2, 2, 2, 1, "transmit inhibited on a busy channel"},
    {Field::scan_skip, 2, 2, 4, 1, "left out of scanning"},
    {Field::squelch_key, 65, 0, 6, 2, "function of the squelch-off key"},
    {Field::scan_mode, 65, 0, 4, 2, "scan mode"},
    {Field::scan_tx_channel, 65, 1, 0, 4, "transmit channel while scanning"},
    {Field::priority_channel, 65, 2, 0, 8, "priority channel, BCD"},
    {Field::priority_period, 65, 3, 0, 8, "priority channel check period, BCD tenths of a second"},
    {Field::scan_resume_delay, 65, 6, 0, 8, "scan resume delay, BCD tenths of a second"},
    {Field::tx_timeout, 65, 7, 0, 8, "transmit time-out timer, BCD tens of seconds; 0 = off (the radio: 0xFF)"},
    {Field::squelch_level, 66, 3, 0, 8, "squelch level"},
    {Field::power_saving, 66, 4, 3, 1, "power saving"},
    {Field::key_beep, 66, 4, 5, 1, "key beep"},
    {Field::band_code, kBandRecord, 0, 0, 8, "band code: the band list entry 0..5"},
}};

constexpr bool map_in_field_order() {
  for (std::size_t i = 0; i < kMap.size(); ++i)
    if (static_cast<std::size_t>(kMap[i].field) != i) return false;
  return true;
}
static_assert(map_in_field_order(), "kMap lists the fields in the order of enum Field");

// The bits of the channel, settings and band records that no field of kMap names: the radio's
// program never reads or changes them, so an edit keeps them as a file or the radio left them.
// A channel's entry tells channel 1's record, as in kMap. (Bit 7 of the two sub-tone type bytes
// is a field of kMap, because storing a sub-tone clears it.)
struct UnusedBits {
  int record;
  int data_byte;
  std::uint8_t mask;
  const char* name;
};

inline constexpr std::array<UnusedBits, 24> kUnusedBits{{
    {2, 2, 0xE8, "unknown: channel flags byte, bits 3 and 5..7"},
    {2, 3, 0xFF, "unknown"},
    {2, 4, 0xFF, "unknown"},
    {2, 5, 0xFF, "unknown"},
    {2, 6, 0xFF, "unknown"},
    {2, 7, 0xFF, "unknown"},
    {65, 0, 0x0F, "unknown"},
    {65, 1, 0xF0, "unknown"},
    {65, 4, 0xFF, "unknown; the default set holds 100"},
    {65, 5, 0xFF, "unknown"},
    {66, 0, 0xFF, "unknown; the default set holds 1"},
    {66, 1, 0xFF, "unknown"},
    {66, 2, 0xFF, "unknown; the default set holds 2"},
    {66, 4, 0xD7, "unknown: bits 0..2, 4, 6 and 7"},
    {66, 5, 0xFF, "unknown"},
    {66, 6, 0xFF, "unknown"},
    {66, 7, 0xFF, "unknown"},
    {kBandRecord, 1, 0xFF, "unknown"},
    {kBandRecord, 2, 0xFF, "unknown"},
    {kBandRecord, 3, 0xFF, "unknown"},
    {kBandRecord, 4, 0xFF, "unknown"},
    {kBandRecord, 5, 0xFF, "unknown"},
    {kBandRecord, 6, 0xFF, "unknown"},
    {kBandRecord, 7, 0xFF, "unknown"},
}};

constexpr const Place& place(Field f) { return kMap[static_cast<std::size_t>(f)]; }

// Channel n (1..16) owns records 2n-1 and 2n, which start at 24*(n-1).
constexpr int channel_base(int n) { return record_offset(kChannelRecords.first + 2 * (n - 1)); }

// The blok offset of the byte that holds the field's lowest bit; n is the channel of a channel field.
constexpr int offset_of(Field f, int n = 1) {
  const Place& p = place(f);
  return data_offset(p.record, p.data_byte) + (p.per_channel() ? channel_base(n) : 0);
}

// The field's bits in each byte it touches (a field spans at most three bytes; unused entries
// carry mask 0).
constexpr std::array<Bit, 3> bits_of(Field f, int n = 1) {
  const Place& p = place(f);
  const std::uint32_t mask = p.value_mask() << p.shift;
  std::array<Bit, 3> out{};
  for (int k = 0; k < 3; ++k)
    out[static_cast<std::size_t>(k)] = {offset_of(f, n) + k, static_cast<std::uint8_t>(mask >> (8 * k) & 0xFF)};
  return out;
}

// The bits of a field that lies within one byte.
constexpr Bit bit_of(Field f, int n = 1) { return bits_of(f, n)[0]; }

// The field's value within a little-endian word that starts at the field's byte, and that word
// with the value replaced (bits outside the field kept).
constexpr std::uint32_t take_bits(std::uint32_t word, const Place& p) { return word >> p.shift & p.value_mask(); }
constexpr std::uint32_t put_bits(std::uint32_t word, const Place& p, std::uint32_t v) {
  const std::uint32_t mask = p.value_mask() << p.shift;
  return (word & ~mask) | ((v << p.shift) & mask);
}

// Each direction's fields.
constexpr Field step_count_field(Dir d) { return d == Dir::rx ? Field::rx_step_count : Field::tx_step_count; }
constexpr Field step_flag_field(Dir d) { return d == Dir::rx ? Field::rx_step_flag : Field::tx_step_flag; }
constexpr Field tone_type_field(Dir d) { return d == Dir::rx ? Field::rx_tone_type : Field::tx_tone_type; }
constexpr Field tone_bit7_field(Dir d) { return d == Dir::rx ? Field::rx_tone_bit7 : Field::tx_tone_bit7; }
constexpr Field tone_value_field(Dir d) { return d == Dir::rx ? Field::rx_tone_value : Field::tx_tone_value; }

enum class ChannelFlag {
  on,          // channel on (the table's "Канал выключен" box shows the inverse)
  tx_enabled,  // may transmit (the "Запрет передачи" box shows the inverse)
  narrow,      // channel width 12.5 kHz when set, 25 kHz when clear
  shift,       // frequency shift
  busy_lock,   // transmit inhibited on a busy channel
  scan_skip,   // left out of scanning
};

constexpr Field flag_field(ChannelFlag f) {
  switch (f) {
    case ChannelFlag::on: return Field::channel_on;
    case ChannelFlag::tx_enabled: return Field::tx_enabled;
    case ChannelFlag::narrow: return Field::narrow;
    case ChannelFlag::shift: return Field::shift;
    case ChannelFlag::busy_lock: return Field::busy_lock;
    case ChannelFlag::scan_skip: return Field::scan_skip;
  }
  return Field::channel_on;
}

inline constexpr int kBandCode = offset_of(Field::band_code);      // 1480
inline constexpr int kTimeoutTimer = offset_of(Field::tx_timeout);  // 779; 0 = off here, 0xFF in the radio

}  // namespace tirel::layout

namespace tirel {

// Any field of the map; n is the channel (1..16) of a channel field (std::out_of_range otherwise)
// and is not looked at for the others. Writing keeps every bit outside the field; a value wider
// than the field is cut to it.
std::uint32_t get_field(const Blok& b, layout::Field f, int n = 0);
void set_field(Blok& b, layout::Field f, std::uint32_t value, int n = 0);

bool channel_flag(const Blok& b, int n, layout::ChannelFlag f);
void set_channel_flag(Blok& b, int n, layout::ChannelFlag f, bool on);
void toggle_channel_flag(Blok& b, int n, layout::ChannelFlag f);

inline std::uint8_t band_code(const Blok& b) {
  return static_cast<std::uint8_t>(get_field(b, layout::Field::band_code));
}

}  // namespace tirel
