// The marks of a compare view: exactly the differing cells and settings, and how edits clear them.
#include <gtest/gtest.h>

#include "blok/channel.h"
#include "blok/compare_marks.h"
#include "blok/default_blok.h"
#include "blok/fill.h"
#include "blok/layout.h"
#include "blok/settings.h"

namespace tirel {
namespace {

using layout::ChannelFlag;
using Lines = std::vector<std::string>;

TEST(CompareMarks, ThreeDifferingCellsAreThreeMarksUntilAnEditChangesOneOrItAgrees) {
  Blok mine = new_blok(1);
  Blok other = mine;
  toggle_channel_flag(other, 4, ChannelFlag::narrow);
  toggle_channel_flag(other, 9, ChannelFlag::scan_skip);
  store_setting(other, *setting_by_combo(201), 4);
  CompareMarks marks;
  EXPECT_FALSE(marks.active());
  marks.start(mine, other, ",");
  ASSERT_TRUE(marks.active());
  EXPECT_EQ(marks.lines(), (Lines{"Канал 4: ширина канала: 25 кГц → 12,5 кГц", "Канал 9: сканирование: Включен → Выключен",
                                  "Таймер ограничения непрерывной передачи: 60 секунд → 120 секунд"}));
  int marked_cells = 0;
  for (int n = 1; n <= kChannelCount; ++n)
    for (const ChannelColumn& c : kChannelColumns) marked_cells += marks.marked(cell_place(n, c.id)) ? 1 : 0;
  EXPECT_EQ(marked_cells, 2);
  EXPECT_TRUE(marks.marked(cell_place(4, ColumnId::width)));
  EXPECT_TRUE(marks.marked(setting_place(201)));
  EXPECT_EQ(marks.line_of(cell_place(9, ColumnId::scan)), 1);
  EXPECT_EQ(marks.line_of(cell_place(9, ColumnId::width)), -1);

  // An edit elsewhere keeps every mark; one that makes channel 4 agree takes its mark away.
  toggle_channel_flag(mine, 1, ChannelFlag::shift);
  marks.follow_edit(mine);
  EXPECT_EQ(marks.places().size(), 3u);
  toggle_channel_flag(mine, 4, ChannelFlag::narrow);
  marks.follow_edit(mine);
  EXPECT_FALSE(marks.marked(cell_place(4, ColumnId::width)));
  // Another column of the same channel keeps the mark; a setting edited to a third value is no
  // longer the value its line names.
  set_channel_flag(mine, 9, ChannelFlag::tx_enabled, false);
  marks.follow_edit(mine);
  EXPECT_TRUE(marks.marked(cell_place(9, ColumnId::scan)));
  store_setting(mine, *setting_by_combo(201), 3);
  marks.follow_edit(mine);
  EXPECT_EQ(marks.places(), (std::vector<DiffPlace>{cell_place(9, ColumnId::scan)}));
  EXPECT_EQ(marks.lines(), (Lines{"Канал 9: сканирование: Включен → Выключен"}));

  marks.clear();
  EXPECT_FALSE(marks.active());
  EXPECT_TRUE(marks.lines().empty());
  EXPECT_EQ(marks.other(), nullptr);
}

TEST(Amounts, MegahertzAndKilohertzAsTheUserTypesThem) {
  EXPECT_EQ(parse_amount("446.00625", kMhz), 446006250);
  EXPECT_EQ(parse_amount("446,00625", kMhz), 446006250);
  EXPECT_EQ(parse_amount("-4.6", kMhz), -4600000);
  EXPECT_EQ(parse_amount("12.5", kKhz), 12500);
  EXPECT_EQ(parse_amount("-25", kKhz), -25000);
  EXPECT_EQ(parse_amount("6,25", kKhz), 6250);
  for (const char* bad : {"", "-", ".5", "1.2.3", "12.5005", "4e2", " 12", "1234567"})
    EXPECT_EQ(parse_amount(bad, kKhz), std::nullopt) << bad;
  EXPECT_EQ(parse_amount("446.0000001", kMhz), std::nullopt);
}

}  // namespace
}  // namespace tirel
