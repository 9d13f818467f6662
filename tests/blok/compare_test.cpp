/*
 * Checks what compare_bloks reports for pairs of blocks built with new_blok. It writes one line in
 * words for each changed channel field, for the band and for settings. Bytes whose change shows in
 * no line go into hidden_offsets, and hidden_note turns those into a sentence. In these cases the
 * band line comes first, then channels in number order, then settings. identical() holds only when
 * there are neither lines nor hidden offsets.
 */
#include <gtest/gtest.h>

#include "blok/compare.h"
#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/subtone.h"

namespace tirel {
namespace {

using layout::ChannelFlag;
using Lines = std::vector<std::string>;

TEST(Compare, IdenticalSetsHaveNoDifferences) {
  const Comparison c = compare_bloks(new_blok(3), new_blok(3), ",");
  EXPECT_TRUE(c.identical());
  EXPECT_EQ(hidden_note(c), "");
}

TEST(Compare, OneChannelOneFlagAndOneSettingAreEachOneLineInWords) {
  const Blok a = new_blok(1);
  Blok b = a;
  // The 136 to 175 MHz limits are passed directly, so this store does not depend on the default
  // band's own limits.
  ASSERT_EQ(store_frq(b, 3, Dir::rx, 151000000, {136000000, 175000000}).what, FrqStore::stored);
  toggle_channel_flag(b, 5, ChannelFlag::narrow);
  store_setting(b, *setting_by_combo(201), 4);
  const Comparison c = compare_bloks(a, b, ",");
  EXPECT_EQ(c.lines, (Lines{"Канал 3: частота ПРМ 150,000000 → 151,000000",
                            "Канал 5: ширина канала: 25 кГц → 12,5 кГц",
                            "Таймер ограничения непрерывной передачи: 60 секунд → 120 секунд"}));
  // The default's 2.5 kHz steps became 6.25 kHz ones with the new frequency: all accounted for.
  EXPECT_TRUE(c.hidden_offsets.empty());
  EXPECT_FALSE(c.identical());
}

TEST(Compare, EveryChannelFieldIsNamedWithTheWindowsTexts) {
  const Blok a = new_blok(1);
  Blok b = a;
  const int n = 16;
  set_channel_flag(b, n, ChannelFlag::on, false);
  set_channel_flag(b, n, ChannelFlag::tx_enabled, false);
  ToneChoice ctcss{ToneKind::ctcss, "67,0", "", false};
  ToneChoice dcs{ToneKind::dcs, "", "754", true};
  ASSERT_TRUE(store_tone(b, n, Dir::rx, ctcss).ok);
  ASSERT_TRUE(store_tone(b, n, Dir::tx, dcs).ok);
  ASSERT_EQ(store_frq(b, n, Dir::tx, 146002500, {136000000, 175000000}).what, FrqStore::stored);
  // The default channel has scan skip clear, so toggling scan_skip reads as scanning going from on
  // to off. Toggling shift and busy lock turns each of them on.
  for (auto f : {ChannelFlag::shift, ChannelFlag::scan_skip, ChannelFlag::busy_lock}) toggle_channel_flag(b, n, f);
  EXPECT_EQ(compare_bloks(a, b, ",").lines,
            (Lines{"Канал 16: канал выключен: нет → да", "Канал 16: запрет передачи: нет → да",
                   "Канал 16: субтон ПРМ Выключен → CTC 67,0", "Канал 16: частота ПРД 150,000000 → 146,002500",
                   "Канал 16: субтон ПРД Выключен → -DCS 754", "Канал 16: сдвиг частоты: Выключен → Включен",
                   "Канал 16: сканирование: Включен → Выключен",
                   "Канал 16: запрет передачи на занятом канале: Выключен → Включен"}));
}

TEST(Compare, BandAndSettingsWithoutAnEntryAreShown) {
  const Blok a = new_blok(1);
  Blok b = new_blok(2);
  // Writes a raw value into the priority-channel setting byte. The line must then show the byte
  // itself, because the setting has no entry for it.
  b[static_cast<std::size_t>(setting_by_combo(210)->offset)] = 0x16;  // channel 16: no entry
  const Lines lines = compare_bloks(a, b, ",").lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Диапазон: 146МГц - 174МГц (Р17) → 400МГц - 420МГц");
  EXPECT_EQ(lines.back(), "Приоритетный канал: Выключен → (пусто, байт 0x16)");
  // A band code outside the known table is still reported, naming the code, rather than being
  // dropped.
  b[layout::kBandCode] = 9;
  EXPECT_EQ(compare_bloks(a, b, ",").lines.front(), "Диапазон: 146МГц - 174МГц (Р17) → неизвестный (код 9)");
}

TEST(Compare, BytesTheWindowDoesNotShowGetANote) {
  const Blok a = new_blok(1);
  Blok b = a;
  // Three invisible changes: a byte in an unused record, an unused high bit beside the flags, and
  // channel 7's transmit step-count bytes. The step-count bytes change when the same 150 MHz is
  // rewritten in 6.25 kHz steps.
  b[static_cast<std::size_t>(data_offset(40, 3))] = 0x01;      // unused region
  b[static_cast<std::size_t>(layout::offset_of(layout::Field::narrow, 2))] |= 0x80;  // unused bit beside shown flags
  // The same 150 MHz in 6.25 kHz steps: the window shows it alike, the radio gets other bytes.
  ASSERT_EQ(store_frq(b, 7, Dir::tx, 150000000, {136000000, 175000000}).what, FrqStore::stored);
  const Comparison c = compare_bloks(a, b, ",");
  EXPECT_TRUE(c.lines.empty());
  EXPECT_EQ(c.hidden_offsets, (std::vector<int>{layout::offset_of(layout::Field::narrow, 2), layout::offset_of(layout::step_count_field(Dir::tx), 7),
                                                (layout::offset_of(layout::step_count_field(Dir::tx), 7) + 1), (layout::offset_of(layout::step_count_field(Dir::tx), 7) + 2),
                                                data_offset(40, 3)}));
  EXPECT_FALSE(c.identical());
  // rfind with position 0 is a prefix test, so only the start of the note, naming its first
  // offset, is fixed here.
  EXPECT_EQ(hidden_note(c).rfind("Различаются байты, которых окно не показывает: смещение 42 (запись 4, байт 6)", 0),
            0u);
}

}  // namespace
}  // namespace tirel
