// Several channels changed at once, a raster filled down, transmit made to follow receive and
// another set's values taken, checked against the radio's bytes and the program's sentences.
#include <gtest/gtest.h>

#include "blok/bulk_edit.h"
#include "blok/channel.h"
#include "blok/compare.h"
#include "blok/default_blok.h"
#include "blok/fill.h"
#include "blok/layout.h"
#include "blok/settings.h"

namespace tirel {
namespace {

using layout::ChannelFlag;

// Band limits in hertz, passed to every entry and fill below. 174000001 Hz is therefore one hertz
// above kBand1's upper limit.
constexpr BandLimits kBand1{146000000, 174000000};
constexpr BandLimits kBand3{436000000, 472000000};

// Channels are numbered from 1, matching the 24 * (n - 1) offset arithmetic: each channel spans 24
// bytes of the Blok.
std::vector<int> all_channels() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}; }

// The channel's flag byte: data byte 2 of its second record (bit 0 width, 1 shift, 2 busy lock, 4 scan skip).
std::uint8_t flag_byte(const Blok& b, int n) { return b[static_cast<std::size_t>(24 * (n - 1) + 18)]; }

// flag_after_click is dereferenced here, so it must have a value when every selected cell is
// editable. On the default block the first channel's click sets bit 0, and every flag byte becomes
// 0x01.
TEST(BulkEdit, OneWidthForAllSixteenChannelsFollowsTheFirstChannelsClick) {
  Blok b = new_blok(1);
  set_flag_column(b, channel_column(ColumnId::width), all_channels(),
                  *flag_after_click(b, channel_column(ColumnId::width), all_channels()));
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(flag_byte(b, n), 0x01) << "channel " << n;

  // Channel 1 is narrow now, so its click would make it wide: all become wide, the rest untouched.
  const ChannelColumn& width = channel_column(ColumnId::width);
  // With channel 1 now narrow its click yields false. Writing false across all sixteen channels
  // must give back exactly the default block, which proves the column touches no other bit.
  EXPECT_EQ(flag_after_click(b, width, {1, 2}), false);
  Blok expected = new_blok(1);
  set_flag_column(b, width, all_channels(), false);
  EXPECT_EQ(b, expected);
}

// Busy lock needs the transmitter, so off channels and channels that may not transmit show no cell
// in that column.
TEST(BulkEdit, CellsAClickWouldNotChangeStayAsTheyAre) {
  Blok b = new_blok(1);
  set_channel_flag(b, 2, ChannelFlag::on, false);           // channel 2 off: its row is empty
  set_channel_flag(b, 3, ChannelFlag::tx_enabled, false);   // channel 3 may not transmit
  const ChannelColumn& busy = channel_column(ColumnId::busy_lock);
  // The first selected channel is off: the first one whose cell shows decides.
  EXPECT_EQ(flag_after_click(b, busy, {2, 3, 4}), true);
  // Channel 2 is dropped for being off and channel 3 for lacking transmit, leaving 4 and 5.
  // Channel 4's clear busy lock is why the click above is true.
  EXPECT_EQ(editable_channels(b, busy, {2, 3, 4, 5}), (std::vector<int>{4, 5}));
  // Channels 2 and 3 are passed in too, but only the editable ones are written. Their flag bytes
  // stay 0x00, while 4 and 5 gain bit 2 (0x04).
  set_flag_column(b, busy, {2, 3, 4, 5}, true);
  EXPECT_EQ(flag_byte(b, 2), 0x00);
  EXPECT_EQ(flag_byte(b, 3), 0x00);
  EXPECT_EQ(flag_byte(b, 4), 0x04);
  EXPECT_EQ(flag_byte(b, 5), 0x04);
  // When no selected cell is editable there is nothing to follow, so the click has no value rather
  // than a default.
  EXPECT_EQ(flag_after_click(b, busy, {2, 3}), std::nullopt);

  // The channel-off box of an off channel is still there to untick; the inhibit box is greyed.
  EXPECT_EQ(editable_channels(b, channel_column(ColumnId::channel_off), {2, 3}), (std::vector<int>{2, 3}));
  // The inhibit box is offered only on channels that are on. Channel 2 is off, so only 3 remains.
  EXPECT_EQ(editable_channels(b, channel_column(ColumnId::tx_inhibit), {2, 3}), (std::vector<int>{3}));
  // Ticking "channel off" clears mask 0x08 in byte 6 of each channel's span. This happens even for
  // channel 2, which was already off.
  set_flag_column(b, channel_column(ColumnId::channel_off), {1, 2, 3}, true);
  for (int n : {1, 2, 3}) EXPECT_EQ(b[static_cast<std::size_t>(24 * (n - 1) + 6)] & 0x08, 0) << n;
}

TEST(BulkEdit, AFrequencyAndASubToneEnteredOnceGoIntoEveryShownCell) {
  Blok b = new_blok(1);
  set_channel_flag(b, 4, ChannelFlag::tx_enabled, false);
  const Blok before = b;
  // Both refusals come before anything is written, so the block still equals its copy taken above.
  EXPECT_EQ(set_frequency_column(b, Dir::tx, {3, 4, 5}, 174000001, kBand1).what, FrqStore::out_of_range);
  EXPECT_EQ(set_frequency_column(b, Dir::tx, {3, 4, 5}, 0, kBand1).what, FrqStore::nothing_entered);
  EXPECT_EQ(b, before);

  // As the dialog's entry: 151.0012 MHz is lowered to the 2.5 kHz step, kept as 24160 steps of 6.25 kHz.
  const FrqResult r = set_frequency_column(b, Dir::tx, {3, 4, 5}, 151001200, kBand1);
  EXPECT_EQ(r.what, FrqStore::stored);
  EXPECT_EQ(r.stored_hz, 151000000);
  // Channel 4 may not transmit, so the transmit column skips it. Only channels 3 and 5 get the
  // bytes.
  for (int n : {3, 5}) {
    const auto at = static_cast<std::size_t>(24 * (n - 1) + 9);
    EXPECT_EQ(b[at], 0x60) << n;
    EXPECT_EQ(b[at + 1], 0x5E) << n;
    EXPECT_EQ(b[at + 2] & 0x07, 0x04) << n;
  }
  EXPECT_EQ(read_channel(b, 4).tx, read_channel(before, 4).tx);

  // The fields are the kind, the CTCSS text using the dialog's comma, an empty DCS text, and false
  // for the last flag.
  const ToneChoice ctcss{ToneKind::ctcss, "88,5", "", false};
  // The tone kind goes into bits 4 to 6 of the third receive byte. The code 0x0885 follows, low
  // byte first, as 0x85 then 0x08.
  ASSERT_TRUE(set_tone_column(b, Dir::rx, all_channels(), ctcss).ok);
  for (int n = 1; n <= kChannelCount; ++n) {
    const auto at = static_cast<std::size_t>(24 * (n - 1) + 4);
    EXPECT_EQ(b[at + 2] & 0x70, 0x30) << n;
    EXPECT_EQ(b[at + 3], 0x85) << n;
    EXPECT_EQ(b[at + 4], 0x08) << n;
  }
  const Blok toned = b;
  // The whole entry is refused with the offending text quoted in the error, and no channel is
  // changed.
  const Result bad = set_tone_column(b, Dir::rx, {1, 2}, {ToneKind::ctcss, "8x", "", false});
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.error, "\"8x\" не является допустимым значением субтона");
  EXPECT_EQ(b, toned);
}

// Channels 1 and 2 get the same receive data, but channel 2's transmit is then disabled. Only
// channel 1 may take the copy.
TEST(BulkEdit, TransmitFollowsReceiveWhereTheChannelMayTransmit) {
  Blok b = new_blok(1);
  Channel c1 = read_channel(b, 1);
  c1.rx = {162550000, 6250};
  c1.rx_tone = {0x70, 0x0013};
  write_channel(b, 1, c1);
  write_channel(b, 2, c1);
  set_channel_flag(b, 2, ChannelFlag::tx_enabled, false);
  tx_frequency_follows_rx(b, {1, 2});
  tx_tone_follows_rx(b, {1, 2});
  EXPECT_EQ(read_channel(b, 1).tx, (Frequency{162550000, 6250}));
  EXPECT_EQ(read_channel(b, 1).tx_tone, (SubTone{0x70, 0x0013}));
  // Transmit bytes of channel 1: 26008 steps of 6.25 kHz, step flag and the transmit flag; -DCS 023.
  EXPECT_EQ((std::vector<int>{b[9], b[10], b[11], b[16], b[17]}), (std::vector<int>{0x98, 0x65, 0x7C, 0x13, 0x00}));
  // The follow operations skip channel 2, so its transmit field still matches a fresh default.
  EXPECT_EQ(read_channel(b, 2).tx, read_channel(new_blok(1), 2).tx);
}

// A FillPlan reads here as receive start, transmit start, raster step and transmit offset. An
// empty member means that part is not given.
TEST(Fill, ChannelsOneToEightGetTheEightPmr446Frequencies) {
  Blok b = new_blok(3);
  const Blok before = b;
  ASSERT_TRUE(fill_frequencies(b, {1, 2, 3, 4, 5, 6, 7, 8}, {446006250, {}, 12500, {}}, kBand3).ok);
  const char* shown[] = {"446,006250", "446,018750", "446,031250", "446,043750",
                         "446,056250", "446,068750", "446,081250", "446,093750"};
  for (int n = 1; n <= 8; ++n) {
    const auto at = static_cast<std::size_t>(24 * (n - 1) + 4);
    // 71361 + 2(n-1) steps of 6.25 kHz, the step flag and the channel-on flag.
    EXPECT_EQ(b[at], 0xC1 + 2 * (n - 1)) << n;
    EXPECT_EQ(b[at + 1], 0x16) << n;
    EXPECT_EQ(b[at + 2], 0x0D) << n;
    EXPECT_EQ(mhz_text(read_channel(b, n).rx.hz, ','), shown[n - 1]);
  }
  // A plan with no transmit start or offset may write only bytes 4 to 6 of the first eight channel
  // spans. Every other byte must be unchanged.
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bool rx_field = i < 24 * 8 && i % 24 >= 4 && i % 24 <= 6;
    if (!rx_field) {
      EXPECT_EQ(b[i], before[i]) << "offset " << i;
    }
  }
}

// Channels are filled in the order listed, not by number: 9 takes the start, then 3 and 5. Each
// transmit frequency is its receive frequency minus 4.6 MHz.
TEST(Fill, ARepeaterPlanPutsTransmitAtTheOffsetInTheOrderGiven) {
  Blok b = new_blok(1);
  ASSERT_TRUE(fill_frequencies(b, {9, 3, 5}, {160012500, {}, 25000, -4600000}, kBand1).ok);
  EXPECT_EQ(read_channel(b, 9).rx, (Frequency{160012500, 6250}));
  EXPECT_EQ(read_channel(b, 9).tx, (Frequency{155412500, 6250}));
  EXPECT_EQ(read_channel(b, 3).rx, (Frequency{160037500, 6250}));
  EXPECT_EQ(read_channel(b, 3).tx, (Frequency{155437500, 6250}));
  EXPECT_EQ(read_channel(b, 5).rx, (Frequency{160062500, 6250}));
  EXPECT_EQ(read_channel(b, 5).tx, (Frequency{155462500, 6250}));

  // The transmit column on its own raster, downwards.
  ASSERT_TRUE(fill_frequencies(b, {1, 2}, {{}, 170000000, -12500, {}}, kBand1).ok);
  EXPECT_EQ(read_channel(b, 2).tx.hz, 169987500);
  EXPECT_EQ(read_channel(b, 2).rx.hz, 150000000);
}

TEST(Fill, NothingChangesUnlessEveryFrequencyFitsAndTheRefusalNamesTheFirstThatDoesnt) {
  Blok b = new_blok(3);
  const Blok before = b;
  // Each refusal must also leave the block equal to its copy; the lambda returns the error text
  // for comparison.
  const auto refusal = [&](const std::vector<int>& channels, const FillPlan& plan, BandLimits limits) {
    const Result r = fill_frequencies(b, channels, plan, limits);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(b, before);
    return r.error;
  };
  // Channel 4 gets 471975000 + 3 * 12500 = 472012500, above 472 MHz. Channels 1 to 3 would fit,
  // yet none of them is written.
  EXPECT_EQ(refusal({1, 2, 3, 4, 5}, {471975000, {}, 12500, {}}, kBand3),
            "Канал 4: частота ПРМ 472,012500 вне диапазона 436,000000 – 472,000000 МГц");
  // 440 MHz minus the 5 MHz offset gives 435 MHz, below the band. Channel 6, the first in the
  // list, is the one named.
  EXPECT_EQ(refusal({6, 7}, {440000000, {}, 12500, -5000000}, kBand3),
            "Канал 6: частота ПРД 435,000000 вне диапазона 436,000000 – 472,000000 МГц");
  // A zero step with a huge negative offset yields a negative transmit frequency, -60002500 Hz. It
  // is printed with its sign.
  EXPECT_EQ(refusal({1}, {440000000, {}, 0, -500002500}, kBand3),
            "Канал 1: частота ПРД -60,002500 вне диапазона 436,000000 – 472,000000 МГц");
  // Channel 2 takes 440 MHz and channel 1 takes 440001000. That value lies on neither raster, so
  // the fill refuses it instead of lowering it as an entry would.
  EXPECT_EQ(refusal({2, 1}, {{}, 440000000, 1000, {}}, kBand3),
            "Канал 1: частота ПРД 440,001000 МГц не кратна ни 2,5 кГц, ни 6,25 кГц (радиостанция не настроится на неё "
            "точно)");
  // A plan needs at least one start frequency. An offset is accepted only with a receive start and
  // no transmit start.
  EXPECT_EQ(refusal({1}, {{}, {}, 12500, {}}, kBand3), "не задана начальная частота ни ПРМ, ни ПРД");
  EXPECT_EQ(refusal({1}, {{}, 440000000, 12500, 5000000}, kBand3),
            "сдвиг ПРД задаётся только вместе с частотой ПРМ и без частоты ПРД");
}

// Each line has a matching place: a channel place with its column id, or a setting place with its
// combo number. The narrow toggle maps to the width column, and disabling transmit maps to
// tx_inhibit.
TEST(Compare, EachLineSaysWhichCellOrSettingItIsAbout) {
  const Blok a = new_blok(1);
  Blok b = a;
  toggle_channel_flag(b, 2, ChannelFlag::narrow);
  set_channel_flag(b, 7, ChannelFlag::tx_enabled, false);
  Channel c = read_channel(b, 16);
  c.tx = {151000000, 2500};
  write_channel(b, 16, c);
  store_setting(b, *setting_by_combo(203), 2);
  const Comparison cmp = compare_bloks(a, b, ",");
  ASSERT_EQ(cmp.lines.size(), 4u);
  EXPECT_EQ(cmp.lines[2], "Канал 16: частота ПРД 150,000000 → 151,000000");
  EXPECT_EQ(cmp.places, (std::vector<DiffPlace>{{DiffPlace::Kind::channel, 2, ColumnId::width},
                                                {DiffPlace::Kind::channel, 7, ColumnId::tx_inhibit},
                                                {DiffPlace::Kind::channel, 16, ColumnId::tx_frq},
                                                {DiffPlace::Kind::setting, 0, ColumnId::number, 203}}));
  // Blocks of different bands put the band line first, and its place is a default DiffPlace.
  EXPECT_EQ(compare_bloks(a, new_blok(2), ",").places.front(), DiffPlace{});
}

TEST(TakeValues, TheOtherSetsValueOfEachPlaceAndNothingElse) {
  Blok mine = new_blok(1);
  Blok other = mine;
  toggle_channel_flag(other, 2, ChannelFlag::narrow);
  toggle_channel_flag(other, 3, ChannelFlag::shift);
  Channel c = read_channel(other, 16);
  c.tx = {151000000, 2500};
  c.rx_tone = {0x30, 0x0885};
  write_channel(other, 16, c);
  store_setting(other, *setting_by_combo(203), 2);
  const Comparison cmp = compare_bloks(mine, other, ",");

  // Places come in line order: channel 2 width, channel 3 shift, channel 16 receive tone, channel
  // 16 transmit frequency, then setting 203. Taking items 0, 2 and 4 leaves exactly the shift and
  // transmit lines.
  ASSERT_TRUE(take_values(mine, other, {cmp.places[0], cmp.places[2], cmp.places[4]}, kBand1).ok);
  EXPECT_EQ(compare_bloks(mine, other, ",").lines,
            (std::vector<std::string>{"Канал 3: сдвиг частоты: Выключен → Включен",
                                      "Канал 16: частота ПРД 150,000000 → 151,000000"}));
  // Taking every place must make the two blocks identical; nothing differs outside the places.
  ASSERT_TRUE(take_values(mine, other, cmp.places, kBand1).ok);
  EXPECT_EQ(mine, other);

  // Another band's frequency is refused as an entry would be.
  Blok far = new_blok(3);
  const Blok kept = mine;
  // Band 3's default 460 MHz receive falls outside kBand1, so taking is refused on channel 1. The
  // block is left untouched.
  const Result r = take_values(mine, far, compare_bloks(mine, far, ",").places, kBand1);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Канал 1: частота ПРМ 460,000000 вне диапазона 146,000000 – 174,000000 МГц");
  EXPECT_EQ(mine, kept);
}

// Ranges are written only for runs of three or more, so 2 and 3 stay separate. Parsing keeps the
// given order and rejects zero, 17, reversed ranges, duplicates or overlaps, empty items and
// leading zeros.
TEST(ChannelList, WrittenAndReadAsAPersonWritesIt) {
  EXPECT_EQ(channel_list_text(all_channels()), "1–16");
  EXPECT_EQ(channel_list_text({8, 1, 3, 5, 6, 7}), "1, 3, 5–8");
  EXPECT_EQ(channel_list_text({2, 3, 9}), "2, 3, 9");
  EXPECT_EQ(parse_channel_list("1-8"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(parse_channel_list("16,3,5-6"), (std::vector<int>{16, 3, 5, 6}));
  for (const char* bad : {"", "0", "17", "8-1", "1,1", "1-3,2", "1-", "-3", "a", "1,,2", "001"})
    EXPECT_EQ(parse_channel_list(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace tirel
