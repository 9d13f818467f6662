// Frequency fields: the worked entries, the band limits and the texts the table shows.
#include <gtest/gtest.h>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"

namespace tirel {
namespace {

// One worked entry holds the typed hertz, the hertz kept after lowering, the three step-count
// bytes expected, and the padded text the table shows.
struct Worked {
  std::int64_t entered, stored;
  std::uint8_t low, mid, top;
  const char* shown;
};

// Entries on a default channel, whose top byte is 0x08 before the entry.
const Worked kWorked[] = {
    {146000000, 146000000, 0x40, 0x5B, 0x0C, "  146,000000"}, {146012500, 146012500, 0x42, 0x5B, 0x0C, "  146,012500"},
    {146002500, 146002500, 0x21, 0xE4, 0x08, "  146,002500"}, {150001000, 150000000, 0xC0, 0x5D, 0x0C, "  150,000000"},
    {421000000, 421000000, 0x20, 0x07, 0x0D, "  421,000000"}, {440006250, 440006250, 0x01, 0x13, 0x0D, "  440,006250"},
    // On the 6.25 kHz raster only (PMR446): kept exactly, not lowered to 2.5 kHz.
    {446006250, 446006250, 0xC1, 0x16, 0x0D, "  446,006250"}, {446031250, 446031250, 0xC5, 0x16, 0x0D, "  446,031250"},
    // On neither raster: lowered to 2.5 kHz as before.
    {446006251, 446005000, 0xE2, 0xB8, 0x0A, "  446,005000"},
};

// The wide limits refuse no worked entry. Every channel and both directions must get the same
// three bytes, and every other byte must stay unchanged.
TEST(FrequencyEntry, WorkedEntriesStoreTheirBytesInBothDirectionsOfEveryChannel) {
  const BandLimits wide{1, 500000000};
  for (const Worked& w : kWorked) {
    for (int n = 1; n <= kChannelCount; ++n) {
      for (Dir d : {Dir::rx, Dir::tx}) {
        const Blok before = new_blok(1);
        Blok b = before;
        const FrqResult r = store_frq(b, n, d, w.entered, wide);
        ASSERT_EQ(r.what, FrqStore::stored);
        EXPECT_EQ(r.stored_hz, w.stored);
        EXPECT_EQ(b[layout::offset_of(layout::step_count_field(d), n)], w.low) << w.entered;
        EXPECT_EQ(b[(layout::offset_of(layout::step_count_field(d), n) + 1)], w.mid) << w.entered;
        EXPECT_EQ(b[(layout::offset_of(layout::step_count_field(d), n) + 2)], w.top) << w.entered;
        EXPECT_EQ(blok_to_frq_str(b, n, d), w.shown);
        for (int i = 0; i < kBlokSize; ++i) {
          if (i >= layout::offset_of(layout::step_count_field(d), n) && i <= (layout::offset_of(layout::step_count_field(d), n) + 2)) continue;
          ASSERT_EQ(b[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << "offset " << i;
        }
      }
    }
  }
}

// Only the low three bits of the top byte are rewritten. 146 MHz is 23360 steps of 6.25 kHz, which
// fits in 16 bits, so count bits 16 to 17 become zero and bit 2 is set. The upper bits 0xF0 are
// kept, giving 0xF4.
TEST(FrequencyEntry, UpperBitsOfTheTopByteStayAsTheyWere) {
  Blok b = new_blok(1);
  b[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::tx), 2) + 2))] = 0xF3;  // bit 7, tone type 7, on, count bits 16..17
  ASSERT_EQ(store_frq(b, 2, Dir::tx, 146000000, kStartupLimits).what, FrqStore::stored);
  EXPECT_EQ(b[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::tx), 2) + 2))], 0xF4);
}

// The limits are compared with the typed value. 175001000 would lower to 175000000, which is in
// range, yet it is refused.
TEST(FrequencyEntry, LimitsAreInclusiveAndTestedBeforeRounding) {
  const BandLimits band1 = *band_limits(1);
  Blok b = new_blok(1);
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 175000000, band1).what, FrqStore::stored);
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 136000000, band1).what, FrqStore::stored);
  const Blok before = b;
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 175001000, band1).what, FrqStore::out_of_range);
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 135999999, band1).what, FrqStore::out_of_range);
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 140000000, kStartupLimits).what, FrqStore::out_of_range)
      << "right after start-up band 1 accepts only 146..174 MHz";
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 0, band1).what, FrqStore::nothing_entered);
  EXPECT_EQ(b, before);

  // Band 0's limits admit 135 MHz, which is 135000000 / 6250 = 21600 steps on the 6.25 kHz raster.
  EXPECT_EQ(store_frq(b, 1, Dir::rx, 135000000, *band_limits(0)).what, FrqStore::stored);
  EXPECT_EQ(step_count(b, 1, Dir::rx), 21600u);
  EXPECT_TRUE(steps_of_6250(b, 1, Dir::rx));
}

TEST(FrequencyEntry, EveryBandAcceptsItsOwnLimitsAndNothingBeyond) {
  // Each band's default block must take both of its own limits exactly, the upper one stored
  // unlowered, and refuse one hertz beyond either end.
  for (int band = 0; band < kBandCount; ++band) {
    const BandLimits l = *band_limits(band);
    Blok b = new_blok(band);
    EXPECT_EQ(store_frq(b, 1, Dir::rx, l.lower, l).what, FrqStore::stored) << band;
    EXPECT_EQ(store_frq(b, 1, Dir::rx, l.upper, l).what, FrqStore::stored) << band;
    EXPECT_EQ(frequency_hz(b, 1, Dir::rx), l.upper) << band;
    EXPECT_EQ(store_frq(b, 1, Dir::rx, l.lower - 1, l).what, FrqStore::out_of_range) << band;
    EXPECT_EQ(store_frq(b, 1, Dir::rx, l.upper + 1, l).what, FrqStore::out_of_range) << band;
  }
  // band_limits gives no value outside the table, for an index past the end or a negative one.
  EXPECT_FALSE(band_limits(6));
  EXPECT_FALSE(band_limits(-1));
}

TEST(FrequencyField, StepSizesMayDifferBetweenDirections) {
  Blok b = new_blok(1);
  ASSERT_EQ(store_frq(b, 4, Dir::rx, 146012500, kStartupLimits).what, FrqStore::stored);
  ASSERT_EQ(store_frq(b, 4, Dir::tx, 146002500, kStartupLimits).what, FrqStore::stored);
  EXPECT_TRUE(steps_of_6250(b, 4, Dir::rx));
  EXPECT_FALSE(steps_of_6250(b, 4, Dir::tx));
  EXPECT_EQ(blok_to_frq_str(b, 4, Dir::rx), "  146,012500");
  EXPECT_EQ(blok_to_frq_str(b, 4, Dir::tx), "  146,002500");
}

// All 18 count bits are read, so the top byte contributes bits 16 to 17. 262143 * 6250 =
// 1638393750 Hz, and the text grows to four whole digits with one leading space.
TEST(FrequencyField, FullEighteenBitCountIsRead) {
  Blok b = new_blok(1);
  b[static_cast<std::size_t>(layout::offset_of(layout::step_count_field(Dir::rx), 9))] = 0xFF;
  b[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::rx), 9) + 1))] = 0xFF;
  b[static_cast<std::size_t>((layout::offset_of(layout::step_count_field(Dir::rx), 9) + 2))] = 0x0F;
  EXPECT_EQ(step_count(b, 9, Dir::rx), 262143u);
  EXPECT_EQ(frequency_hz(b, 9, Dir::rx), 1638393750);
  EXPECT_EQ(blok_to_frq_str(b, 9, Dir::rx), " 1638,393750");
}

// frq_text pads to twelve characters with six decimals after a fixed comma. mhz_text has no
// padding and uses the separator it is given.
TEST(FrequencyText, NineDigitsReadAsMegahertzWithAFixedComma) {
  EXPECT_EQ(frq_text(146000000), "  146,000000");
  EXPECT_EQ(frq_text(471997500), "  471,997500");
  EXPECT_EQ(frq_text(100000000), "  100,000000");
  EXPECT_EQ(frq_text(99999999), "   99,999999");
  EXPECT_EQ(frq_text(0), "    0,000000");
  EXPECT_EQ(frq_text(1000000000), " 1000,000000");
  EXPECT_EQ(mhz_text(146012500, '.'), "146.012500");
  EXPECT_EQ(mhz_text(5, ','), "0,000005");
}

// Every reader of a megahertz text starts from read_mhz; a fault in it shows in all of them.
TEST(FrequencyText, MegahertzTextsAreTakenApartToTheHertz) {
  // A case holds the text, whether read_mhz accepts it, the hertz, the digit count before the
  // separator, and whether digits below one hertz were present.
  struct Case {
    const char* text;
    bool read;
    std::int64_t hz;
    std::size_t whole_digits;
    bool finer;
  };
  // An empty text reads as zero. Twelve whole digits are the most accepted, and a sign, space,
  // letter or second separator makes the text unreadable.
  const Case cases[] = {
      {"446.00625", true, 446006250, 3, false},
      {"146,0125000000", true, 146012500, 3, false},
      {"146.0125001", true, 146012500, 3, true},
      {"5", true, 5000000, 1, false},
      {".5", true, 500000, 0, false},
      {"", true, 0, 0, false},
      {"999999999999.999999", true, 999999999999999999, 12, false},
      {"1000000000000", false, 0, 0, false},
      {"146.01x", false, 0, 0, false},
      {" 146.0", false, 0, 0, false},
      {"146.0.1", false, 0, 0, false},
      {"-146", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto m = read_mhz(c.text);
    ASSERT_EQ(m.has_value(), c.read) << c.text;
    if (!m) {
      EXPECT_FALSE(parse_frq_entry(c.text)) << c.text;
      continue;
    }
    EXPECT_EQ(m->hz, c.hz) << c.text;
    EXPECT_EQ(m->whole_digits, c.whole_digits) << c.text;
    EXPECT_EQ(m->finer_than_hz, c.finer) << c.text;
    // parse_frq_entry truncates below one hertz rather than rounding, so 146.0125001 gives
    // 146012500. Any text read_mhz rejects also fails as an entry.
    EXPECT_EQ(parse_frq_entry(c.text), c.hz) << "the dialog drops what is below one hertz: " << c.text;
  }
}

}  // namespace
}  // namespace tirel
