// The compare view against a file and against the simulated radio: exactly the differing cells
// carry the mark role, the boxes and settings that differ get a frame, the panel lists the
// sentences, a chosen line selects its cell, and taking values or editing clears their marks.
#include "qstring_print.h"

#include <QDockWidget>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "blok/channel.h"
#include "blok/default_blok.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "edit_fixture.h"
#include "files/param_file.h"
#include "ui/file_path.h"
#include "sim_radio.h"
#include "ui/compare_panel.h"
#include "ui/compare_view.h"
#include "ui/diff_marks.h"
#include "window_on_sim.h"

namespace tirel::test {
namespace {

using layout::ChannelFlag;

// The table's marked cells as "channel:column".
QStringList marked_cells(const QTableView* grid) {
  QStringList cells;
  for (int r = 0; r < grid->model()->rowCount(); ++r)
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (grid->model()->index(r, c).data(kDiffersRole).toBool()) cells << QStringLiteral("%1:%2").arg(r + 1).arg(c);
  return cells;
}

QStringList panel_lines(const TForm1& w) {
  QStringList lines;
  const QListWidget* list = w.compare_view()->panel()->list;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

class CompareWindow : public ShownWindowTest {};

TEST_F(CompareWindow, AFileThatDiffersInThreeCellsMarksExactlyThoseThreeAndListsThreeLines) {
  TForm1& w = *window;
  Blok other = new_blok(1);
  toggle_channel_flag(other, 2, ChannelFlag::narrow);
  Channel c7 = read_channel(other, 7);
  c7.rx = {151000000, 2500};
  write_channel(other, 7, c7);
  Channel c12 = read_channel(other, 12);
  c12.tx_tone = {0x50, 0x0013};
  write_channel(other, 12, c12);
  const QString file = path(QStringLiteral("other.t12"));
  ASSERT_TRUE(save_param_file(to_path(file), other).ok);
  const Blok mine = w.blok();

  prompter.open_names = {file};
  w.CompareFileClick();
  EXPECT_EQ(marked_cells(grid), (QStringList{"2:6", "7:1", "12:4"}));
  EXPECT_EQ(panel_lines(w), (QStringList{"Канал 2: ширина канала: 25 кГц → 12,5 кГц",
                                          "Канал 7: частота ПРМ 150,000000 → 151,000000",
                                          "Канал 12: субтон ПРД Выключен → DCS 023"}));
  EXPECT_TRUE(w.compare_view()->panel()->isVisible());
  EXPECT_EQ(grid->model()->index(6, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Отличается: 151,000000"));
  EXPECT_EQ(grid->model()->index(6, 1).data(Qt::BackgroundRole).value<QBrush>().color(), kMarkedGround);
  EXPECT_EQ(w.blok(), mine) << "a comparison changes nothing";
  EXPECT_TRUE(item_enabled("TakeValue"));

  // The line of channel 12 selects its cell.
  w.compare_view()->panel()->list->setCurrentRow(2);
  EXPECT_EQ(grid->currentIndex().row(), 11);
  EXPECT_EQ(grid->currentIndex().column(), 4);

  // The file's value taken into the selected cell: one step, and its mark goes.
  w.TakeValueClick();
  EXPECT_EQ(read_channel(w.blok(), 12).tx_tone, (SubTone{0x50, 0x0013}));
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: значения из сравнения: каналы 12"));
  EXPECT_EQ(marked_cells(grid), (QStringList{"2:6", "7:1"}));
  EXPECT_EQ(panel_lines(w).size(), 2);

  // An edit of a marked value takes that mark away; undo does not bring it back.
  click(2, 6);
  EXPECT_EQ(marked_cells(grid), (QStringList{"7:1"}));
  key(Qt::Key_Z);
  EXPECT_EQ(marked_cells(grid), (QStringList{"7:1"}));

  w.ClearMarksClick();
  EXPECT_TRUE(marked_cells(grid).isEmpty());
  EXPECT_EQ(grid->model()->index(6, 1).data(Qt::ToolTipRole).toString(), QString());
  EXPECT_FALSE(w.compare_view()->panel()->isVisible());
  EXPECT_FALSE(item_enabled("TakeValue"));
}

TEST_F(CompareWindow, AFileThatCannotBeOpenedIsToldAndNothingIsMarked) {
  prompter.open_names = {path(QStringLiteral("missing.t12"))};
  window->CompareFileClick();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Файл для сравнения не открыт.\r")));
  EXPECT_FALSE(window->compare_view()->active());
}

// The simulated radio holds the window's set with one change in every column, a box of each
// kind and a setting: all are marked and the window's set stays as it was.
TEST(CompareRadio, EveryColumnBoxAndSettingThatTheRadioHoldsOtherwiseIsMarked) {
  ScriptedPrompter prompts;
  const Blok mine = new_blok(1);
  Blok radio = mine;
  Channel c = read_channel(radio, 1);
  c.rx = {160012500, 6250};
  c.rx_tone = {0x30, 0x0670};
  c.tx = {164612500, 6250};
  c.tx_tone = {0x50, 0x0023};
  c.shift = true;
  c.narrow = true;
  c.scan = false;
  c.busy_lock = true;
  write_channel(radio, 3, c);
  set_channel_flag(radio, 14, ChannelFlag::on, false);
  set_channel_flag(radio, 12, ChannelFlag::tx_enabled, false);
  store_setting(radio, *setting_by_combo(203), 8);
  QTemporaryDir memory;
  SimRadio sim({"--memory", SimRadio::memory_file(memory, radio)});
  WindowOnSim s(sim.path());
  TForm1& w = *s.window;
  w.show();

  w.CompareRadioClick();
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front().text.toStdString();
  EXPECT_EQ(sim.log_of("cmd rEAD").size(), 1u);
  EXPECT_EQ(marked_cells(w.for_tests().StringGrid101),
            (QStringList{"3:1", "3:2", "3:3", "3:4", "3:5", "3:6", "3:7", "3:8"}));
  const QStringList lines = panel_lines(w);
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], QStringLiteral("Канал 3: частота ПРМ 150,000000 → 160,012500"));
  EXPECT_EQ(lines[8], QStringLiteral("Канал 12: запрет передачи: нет → да"));
  EXPECT_EQ(lines[9], QStringLiteral("Канал 14: канал выключен: нет → да"));
  EXPECT_TRUE(lines[10].startsWith(QStringLiteral("Уровень шумоподавителя: "))) << lines[10].toStdString();
  for (const char* frame : {"Mark_CheckBox14", "Mark_CheckBox32", "Mark_ComboBox203"})
    EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(frame)), nullptr) << frame;
  EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Mark_CheckBox34")), nullptr);
  EXPECT_EQ(w.blok(), mine);
  EXPECT_FALSE(w.modified());

  // The setting's line brings its page to the front; chosen in the focused list, its value is taken.
  QTest::qWait(50);  // the progress window of the read has gone
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QListWidget* list = w.compare_view()->panel()->list;
  list->setCurrentRow(10);
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 1);
  list->setFocus();
  w.TakeValueClick();
  const auto squelch = static_cast<std::size_t>(setting_by_combo(203)->offset);
  EXPECT_EQ(w.blok()[squelch], radio[squelch]);
  EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Mark_ComboBox203")), nullptr);
  EXPECT_EQ(panel_lines(w).size(), 10);
}

}  // namespace
}  // namespace tirel::test
