// A set with records out of place or an unknown band: what a file open and a write refuse, and
// the channels the window marks when a frequency lies outside the set's band.
#include <gtest/gtest.h>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/record_check.h"
#include "blok/window_view.h"

namespace tirel {
namespace {

TEST(RecordCheck, EveryRecordOfADefaultSetIsWholeAndAnyChangedHeaderByteIsNamed) {
  for (int band = 0; band < 6; ++band) {
    EXPECT_TRUE(check_file_set(new_blok(band)).ok) << band;
    EXPECT_TRUE(check_set_for_radio(new_blok(band)).ok) << band;
  }
  for (int r = 1; r <= kRecordCount; ++r)
    for (int k = 0; k < 4; ++k) {
      Blok b = new_blok(1);
      b[static_cast<std::size_t>(record_offset(r) + k)] ^= 0x10;
      const Result file = check_file_set(b);
      EXPECT_FALSE(file.ok) << r << " " << k;
      EXPECT_EQ(file.error.rfind("Файл повреждён (запись " + std::to_string(r) + " начинается с ", 0), 0u) << file.error;
    }
}

TEST(RecordCheck, TheWriteLooksOnlyAtTheRecordsItSends) {
  Blok b = new_blok(1);
  b[static_cast<std::size_t>(record_offset(67))] = 0;  // kept by the radio, never sent
  b[static_cast<std::size_t>(record_offset(128) + 3)] = 0;
  EXPECT_TRUE(check_set_for_radio(b).ok);
  EXPECT_FALSE(check_file_set(b).ok);

  b[static_cast<std::size_t>(record_offset(70) + 2)] = 0x18;
  EXPECT_EQ(check_set_for_radio(b).error,
            "Набор параметров повреждён (запись 70 начинается с 57 02 18 08, а не с 57 02 28 08). "
            "В радиостанцию ничего не передано.");
  b[static_cast<std::size_t>(record_offset(1) + 1)] = 0x03;
  b[static_cast<std::size_t>(record_offset(1) + 2)] = 0x18;
  EXPECT_EQ(check_set_for_radio(b).error,
            "Набор параметров повреждён (запись 1 начинается с 57 03 18 08, а не с 57 00 00 08). "
            "В радиостанцию ничего не передано.");
  Blok band = new_blok(1);
  band[static_cast<std::size_t>(record_offset(124))] = 'w';
  EXPECT_FALSE(check_set_for_radio(band).ok);
}

TEST(RecordCheck, FrequenciesOutsideTheSetsBandAreMarkedInTheirDirection) {
  Blok b = new_blok(1);  // entry takes 136..175 MHz
  ASSERT_TRUE(store_exact_frq(b, 3, Dir::rx, 440000000));
  ASSERT_TRUE(store_exact_frq(b, 5, Dir::tx, 175002500));
  ASSERT_TRUE(store_exact_frq(b, 7, Dir::rx, 136000000));
  ASSERT_TRUE(store_exact_frq(b, 7, Dir::tx, 175000000));
  ASSERT_TRUE(store_exact_frq(b, 9, Dir::tx, 100000000));
  set_channel_flag(b, 9, layout::ChannelFlag::tx_enabled, false);  // not shown, not marked
  ASSERT_TRUE(store_exact_frq(b, 11, Dir::rx, 100000000));
  set_channel_flag(b, 11, layout::ChannelFlag::on, false);
  WindowView v;
  refresh_view(v, b, ",");
  for (int n = 1; n <= kChannelCount; ++n) {
    const std::array<bool, 2> want{n == 3, n == 5};
    EXPECT_EQ(v.rows[static_cast<std::size_t>(n - 1)].out_of_band, want) << n;
  }
  // In band 3 (436..472 MHz) channel 3 is inside, and the defaults of 150 MHz are not.
  b[static_cast<std::size_t>(layout::kBandCode)] = 3;
  refresh_view(v, b, ",");
  EXPECT_FALSE(v.rows[2].out_of_band[0]);
  EXPECT_TRUE(v.rows[4].out_of_band[1]);
  EXPECT_TRUE(v.rows[0].out_of_band[0]);
}

}  // namespace
}  // namespace tirel
