// Where every field of the memory map lies: blok offsets and bits written out by hand from the
// radio's memory layout, not from our constants, so a field moved or two masks swapped fail here.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include "blok/layout.h"

namespace tirel {
namespace {

using layout::Field;

// One byte of a field: its offset and the bits it owns there. The defaulted equality lets whole
// vectors of these be compared, so both the offsets and their order must match.
struct Byte {
  int offset;  // for a channel field: counted from the channel's start 24*(n-1)
  std::uint8_t mask;
  bool operator==(const Byte&) const = default;
};

// A field, whether it repeats in each channel, and the bytes it owns in rising offset order. That
// is the order `changed_bits` reports them in, so a list written out of order fails even when its
// bits are right.
struct Expected {
  Field field;
  bool per_channel;
  std::vector<Byte> bytes;
};

// Built once and shared by the tests below. Channel fields give offsets from the channel's start;
// global fields give plain blok offsets.
const std::vector<Expected>& expected_map() {
  static const std::vector<Expected> map = {
      {Field::rx_step_count, true, {{4, 0xFF}, {5, 0xFF}, {6, 0x03}}},
      {Field::rx_step_flag, true, {{6, 0x04}}},
      {Field::channel_on, true, {{6, 0x08}}},
      {Field::rx_tone_type, true, {{6, 0x70}}},
      {Field::rx_tone_bit7, true, {{6, 0x80}}},
      {Field::rx_tone_value, true, {{7, 0xFF}, {8, 0xFF}}},
      {Field::tx_step_count, true, {{9, 0xFF}, {10, 0xFF}, {11, 0x03}}},
      {Field::tx_step_flag, true, {{11, 0x04}}},
      {Field::tx_enabled, true, {{11, 0x08}}},
      {Field::tx_tone_type, true, {{11, 0x70}}},
      {Field::tx_tone_bit7, true, {{11, 0x80}}},
      {Field::tx_tone_value, true, {{16, 0xFF}, {17, 0xFF}}},
      {Field::narrow, true, {{18, 0x01}}},
      {Field::shift, true, {{18, 0x02}}},
      {Field::busy_lock, true, {{18, 0x04}}},
      {Field::scan_skip, true, {{18, 0x10}}},
      {Field::squelch_key, false, {{772, 0xC0}}},
      {Field::scan_mode, false, {{772, 0x30}}},
      {Field::scan_tx_channel, false, {{773, 0x0F}}},
      {Field::priority_channel, false, {{774, 0xFF}}},
      {Field::priority_period, false, {{775, 0xFF}}},
      {Field::scan_resume_delay, false, {{778, 0xFF}}},
      {Field::tx_timeout, false, {{779, 0xFF}}},
      {Field::squelch_level, false, {{787, 0xFF}}},
      {Field::power_saving, false, {{788, 0x08}}},
      {Field::key_beep, false, {{788, 0x20}}},
      {Field::band_code, false, {{1480, 0xFF}}},
  };
  return map;
}

// Bits in the field, summed over its bytes. For example, rx_step_count has 8 + 8 + 2 = 18 bits, so
// all ones reads back as 2^18 - 1 = 262143.
int width(const Expected& e) {
  int w = 0;
  for (const Byte& x : e.bytes) w += std::popcount(x.mask);
  return w;
}

// The bits where two bloks differ, byte by byte.
std::vector<Byte> changed_bits(const Blok& a, const Blok& b, int base) {
  // XOR leaves set exactly the bits that differ. Subtracting `base` makes channel n's offsets line
  // up with the channel-relative list. Bytes are scanned upward, so the output is sorted by
  // offset.
  std::vector<Byte> out;
  for (int i = 0; i < kBlokSize; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (a[k] != b[k]) out.push_back({i - base, static_cast<std::uint8_t>(a[k] ^ b[k])});
  }
  return out;
}

// The field is written both ways: all ones onto zeros and zero onto all ones. A mask that reached
// into a neighbour, or a wrong channel stride, would change bits outside the list in one of the
// two directions.
TEST(MemoryMap, EveryFieldOwnsExactlyItsBitsInEveryChannel) {
  // Without this count check, a field added to the layout but left out of the list here would go
  // untested.
  ASSERT_EQ(expected_map().size(), layout::kMap.size()) << "a field of the map is missing here";
  for (const Expected& e : expected_map()) {
    const char* name = layout::place(e.field).name;
    EXPECT_EQ(layout::place(e.field).per_channel(), e.per_channel) << name;
    // Global fields are written once, as channel 1.
    for (int n = 1; n <= (e.per_channel ? kChannelCount : 1); ++n) {
      const int base = e.per_channel ? 24 * (n - 1) : 0;
      Blok zeros{};
      Blok b = zeros;
      // 0xFFFFFFFF is wider than any field. The assertion requires set_field to keep only the
      // field's own bits and leave the rest of the blok alone.
      set_field(b, e.field, 0xFFFFFFFF, n);
      ASSERT_EQ(changed_bits(zeros, b, base), e.bytes) << name << ", channel " << n << ": all ones on zeros";
      EXPECT_EQ(get_field(b, e.field, n), (std::uint32_t{1} << width(e)) - 1) << name;

      Blok ones;
      ones.fill(0xFF);
      b = ones;
      set_field(b, e.field, 0, n);
      ASSERT_EQ(changed_bits(ones, b, base), e.bytes) << name << ", channel " << n << ": zero on all ones";
      EXPECT_EQ(get_field(b, e.field, n), 0u) << name;
    }
  }
}

// Multi-byte numbers go low byte first, and a value starts at the lowest bit of its mask. For
// channel 16 the base is 24*15 = 360, so tx_step_count's bytes 9 and 10 land at 369 and 370. 23360
// = 0x5B40, whose top byte is zero and so produces no change.
TEST(MemoryMap, NumbersLieLowByteFirstAndFromTheFieldsLowestBit) {
  struct {
    Field field;
    int n;
    std::uint32_t value;
    std::vector<Byte> bytes;  // offset and the byte's value, on a blok of zeros
  } cases[] = {
      // 176002 steps of 2.5 kHz (440,005 MHz): 0x82, 0xAF, top bits 0..1 = 2.
      {Field::rx_step_count, 1, 176002, {{4, 0x82}, {5, 0xAF}, {6, 0x02}}},
      {Field::tx_step_count, 16, 23360, {{369, 0x40}, {370, 0x5B}}},
      // DCS 754: high byte 0x01, low byte 0xEC.
      {Field::rx_tone_value, 3, 0x01EC, {{55, 0xEC}, {56, 0x01}}},
      {Field::tx_tone_value, 2, 0x0670, {{40, 0x70}, {41, 0x06}}},
      {Field::tx_tone_type, 5, 7, {{107, 0x70}}},
      {Field::squelch_key, 0, 3, {{772, 0xC0}}},
      {Field::scan_mode, 0, 2, {{772, 0x20}}},
      {Field::scan_tx_channel, 0, 4, {{773, 0x04}}},
      {Field::band_code, 0, 3, {{1480, 0x03}}},
  };
  for (const auto& c : cases) {
    Blok b{};
    set_field(b, c.field, c.value, c.n);
    // On a blok of zeros the XOR is the written byte itself, so each entry carries the stored
    // value.
    EXPECT_EQ(changed_bits(Blok{}, b, 0), c.bytes) << layout::place(c.field).name;
    EXPECT_EQ(get_field(b, c.field, c.n), c.value) << layout::place(c.field).name;
  }
}

TEST(MemoryMap, EveryOtherBitOfTheChannelSettingsAndBandRecordsIsNamedUnknown) {
  // Channel 1's second record and the settings and band records, by blok offset.
  const std::vector<Byte> unknown = {
      {18, 0xE8},  {19, 0xFF},  {20, 0xFF},  {21, 0xFF},  {22, 0xFF},  {23, 0xFF},  {772, 0x0F},
      {773, 0xF0}, {776, 0xFF}, {777, 0xFF}, {784, 0xFF}, {785, 0xFF}, {786, 0xFF}, {788, 0xD7},
      {789, 0xFF}, {790, 0xFF}, {791, 0xFF}, {1481, 0xFF}, {1482, 0xFF}, {1483, 0xFF}, {1484, 0xFF}, {1485, 0xFF}, {1486, 0xFF}, {1487, 0xFF}};
  std::vector<Byte> named;
  // The layout's own list of unnamed bits, turned into blok offsets, must match the hand-written
  // list exactly.
  for (const layout::UnusedBits& u : layout::kUnusedBits) named.push_back({data_offset(u.record, u.data_byte), u.mask});
  EXPECT_EQ(named, unknown);

  // With the fields of the map they cover each data bit of those records once.
  std::array<std::uint8_t, kBlokSize> owned{};
  // Raises a failure if any bit is claimed a second time, then marks the bits as owned.
  auto own = [&](int offset, std::uint8_t mask) {
    EXPECT_EQ(owned[static_cast<std::size_t>(offset)] & mask, 0) << "offset " << offset << " named twice";
    owned[static_cast<std::size_t>(offset)] |= mask;
  };
  // Channel 1's bits for each map field. Entries whose mask is zero are skipped.
  for (const layout::Place& p : layout::kMap)
    for (const layout::Bit& bit : layout::bits_of(p.field, 1))
      if (bit.mask) own(bit.offset, bit.mask);
  for (const Byte& u : unknown) own(u.offset, u.mask);
  // These records hold channel 1 (records 1 and 2), the settings (65 and 66) and the band (124),
  // as the region test below lists. Every bit of their eight data bytes must be owned by a field
  // or by the unknown list.
  for (const int r : {1, 2, 65, 66, 124})
    for (int d = 0; d < 8; ++d)
      EXPECT_EQ(owned[static_cast<std::size_t>(data_offset(r, d))], 0xFF) << "record " << r << ", data byte " << d;
}

// The table covers records 1 to 128 with no gap. Each record's use is checked, and so is the first
// record of the region it falls in, so a region boundary in the wrong place fails.
TEST(MemoryMap, EveryRecordBelongsToOneNamedRegion) {
  using layout::RecordUse;
  const struct {
    int first, last;
    RecordUse use;
  } regions[] = {{1, 32, RecordUse::channels},     {33, 64, RecordUse::unknown}, {65, 66, RecordUse::settings},
                 {67, 68, RecordUse::unknown},     {69, 88, RecordUse::fixed_table}, {89, 123, RecordUse::unknown},
                 {124, 124, RecordUse::band},      {125, 128, RecordUse::unknown}};
  for (const auto& g : regions)
    for (int r = g.first; r <= g.last; ++r) {
      EXPECT_EQ(layout::region_of(r).use, g.use) << "record " << r;
      EXPECT_EQ(layout::region_of(r).records.first, g.first) << "record " << r;
    }
}

// Channel 0 and channel 17 are both refused. The blok stays all zeros, and a global field can be
// read without giving a channel.
TEST(MemoryMap, AChannelFieldWithoutAChannelIsRefused) {
  Blok b{};
  EXPECT_THROW(set_field(b, Field::narrow, 1, 0), std::out_of_range);
  EXPECT_THROW((void)get_field(b, Field::channel_on, 17), std::out_of_range);
  EXPECT_EQ(b, Blok{});
  EXPECT_EQ(get_field(b, Field::band_code), 0u);
}

}  // namespace
}  // namespace tirel
