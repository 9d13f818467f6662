// The channel table's columns: the texts every view takes from them, how each is edited, and
// that each flag column stands for its own bit of the radio's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blok/channel_columns.h"
#include "blok/default_blok.h"
#include "blok/subtone.h"

namespace tirel {
namespace {

// grid_column leaves out the two box columns that stand beside the table. Grid indices are
// therefore shifted: channel_off has -1, and busy_lock is 8 although it is last of the eleven
// columns.
TEST(ChannelColumns, HeadingsLeftToRightAsTheWindowTheFileAndShowHaveThem) {
  std::vector<std::string> headings, show, grid;
  for (const ChannelColumn& c : kChannelColumns) {
    headings.push_back(c.heading);
    show.push_back(c.show_heading);
  }
  for (int g = 0; g < kGridColumnCount; ++g) grid.push_back(grid_column(g).heading);
  EXPECT_EQ(headings, (std::vector<std::string>{"№", "Канал выключен", "Запрет передачи", "Частота ПРМ (МГц)",
                                                "Субтон ПРМ", "Частота ПРД (МГц)", "Субтон ПРД", "Сдвиг частоты",
                                                "Ширина канала", "Сканирование",
                                                "Запрет передачи на занятом канале"}));
  EXPECT_EQ(show, (std::vector<std::string>{"№", "Канал выкл.", "Запрет ПРД", "Частота ПРМ (МГц)", "Субтон ПРМ",
                                            "Частота ПРД (МГц)", "Субтон ПРД", "Сдвиг частоты", "Ширина канала",
                                            "Сканирование", "Запрет ПРД на занятом"}));
  EXPECT_EQ(grid, (std::vector<std::string>{"№", "Частота ПРМ (МГц)", "Субтон ПРМ", "Частота ПРД (МГц)", "Субтон ПРД",
                                            "Сдвиг частоты", "Ширина канала", "Сканирование",
                                            "Запрет передачи на занятом канале"}))
      << "the boxes stand beside the table, not in it";
  EXPECT_EQ(grid_index(ColumnId::channel_off), -1);
  EXPECT_EQ(grid_index(ColumnId::busy_lock), 8);
}

TEST(ChannelColumns, EachColumnIsEditedItsOwnWayAndTheTransmitColumnsWaitForTheTransmitter) {
  struct Expected {
    ColumnId id;
    ColumnEdit edit;
    bool needs_tx;
  };
  // Only the transmit frequency, transmit tone and busy lock columns wait for the transmitter.
  // Receive and box columns stay editable on channels that cannot transmit.
  const Expected expected[] = {
      {ColumnId::number, ColumnEdit::none, false},     {ColumnId::channel_off, ColumnEdit::box, false},
      {ColumnId::tx_inhibit, ColumnEdit::box, false},  {ColumnId::rx_frq, ColumnEdit::dialog, false},
      {ColumnId::rx_tone, ColumnEdit::dialog, false},  {ColumnId::tx_frq, ColumnEdit::dialog, true},
      {ColumnId::tx_tone, ColumnEdit::dialog, true},   {ColumnId::shift, ColumnEdit::toggle, false},
      {ColumnId::width, ColumnEdit::toggle, false},    {ColumnId::scan, ColumnEdit::toggle, false},
      {ColumnId::busy_lock, ColumnEdit::toggle, true},
  };
  // The sizes must match before the loop, or it would read past the end of expected.
  ASSERT_EQ(std::size(expected), kChannelColumns.size());
  for (std::size_t i = 0; i < kChannelColumns.size(); ++i) {
    EXPECT_EQ(kChannelColumns[i].id, expected[i].id) << i;
    EXPECT_EQ(kChannelColumns[i].edit, expected[i].edit) << i;
    EXPECT_EQ(kChannelColumns[i].needs_tx, expected[i].needs_tx) << i;
  }
}

TEST(ChannelColumns, CellsAndDifferenceWordsOfEveryColumnInBothStates) {
  // Channel 7 of the default block supplies the frequency and other fields. Every flag is then
  // forced on in one copy and off in the other.
  Channel set = read_channel(new_blok(1), 7);
  set.off = set.tx_inhibit = set.shift = set.narrow = set.scan = set.busy_lock = true;
  set.rx = {146'012'500, 2500};
  set.rx_tone = {kToneCtcss, 0x0885};
  set.tx_tone = {kToneDcsInverted, 0754};  // the radio keeps a DCS code as its octal number
  Channel clear = set;
  clear.off = clear.tx_inhibit = clear.shift = clear.narrow = clear.scan = clear.busy_lock = false;

  std::vector<std::string> cells_set, cells_clear, diff_set, diff_clear;
  for (const ChannelColumn& c : kChannelColumns) {
    // The decimal separator given to window_text changes only the subtone text. Frequencies keep
    // their fixed comma and box columns show empty text in both states.
    cells_set.push_back(window_text(c, set, 7, ","));
    cells_clear.push_back(window_text(c, clear, 7, "."));
    // The number column has no difference word, so diff_text is asked only about the other ten
    // columns.
    if (c.kind == ColumnKind::number) continue;
    diff_set.push_back(diff_text(c, set, ","));
    diff_clear.push_back(diff_text(c, clear, ","));
  }
  EXPECT_EQ(cells_set, (std::vector<std::string>{" 7", "", "", "  146,012500", "  CTC 88,5", "  150,000000",
                                                 "  -DCS 754", "   Включен", "  12,5 кГц", "   Включен",
                                                 "   Включен"}));
  EXPECT_EQ(cells_clear, (std::vector<std::string>{" 7", "", "", "  146,012500", "  CTC 88.5", "  150,000000",
                                                   "  -DCS 754", "  Выключен", "   25 кГц", "  Выключен",
                                                   "  Выключен"}));
  // Difference words drop the padding of the cells. Boxes read as yes or no rather than on or off.
  EXPECT_EQ(diff_set, (std::vector<std::string>{"да", "да", "146,012500", "CTC 88,5", "150,000000", "-DCS 754",
                                                "Включен", "12,5 кГц", "Включен", "Включен"}));
  EXPECT_EQ(diff_clear, (std::vector<std::string>{"нет", "нет", "146,012500", "CTC 88,5", "150,000000", "-DCS 754",
                                                  "Выключен", "25 кГц", "Выключен", "Выключен"}));
}

// A row that named one flag of the Channel and another bit of the map would show one thing and
// change another.
TEST(ChannelColumns, EachFlagColumnFlipsExactlyTheBitsItNamesInEveryChannel) {
  // For each flag column, flipping the Channel member through the column's member pointer and
  // writing the channel must equal XOR-ing exactly the masks that layout::bits_of gives for the
  // column's fields. No more and no fewer bits may change, in every one of the sixteen channels.
  for (const ChannelColumn& c : kChannelColumns) {
    if (c.kind != ColumnKind::flag) continue;
    for (int n = 1; n <= kChannelCount; ++n) {
      const Blok before = new_blok(1);
      Blok after = before;
      Channel ch = read_channel(before, n);
      ch.*c.flag = !(ch.*c.flag);
      write_channel(after, n, ch);
      Blok expected = before;
      for (const layout::Field f : column_fields(c))
        for (const layout::Bit& bit : layout::bits_of(f, n)) expected[static_cast<std::size_t>(bit.offset)] ^= bit.mask;
      EXPECT_EQ(after, expected) << c.heading << ", channel " << n;
    }
  }
}

}  // namespace
}  // namespace tirel
