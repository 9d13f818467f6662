// Several channels chosen in the table with the mouse and the keys and changed at once, filled
// down a raster and made to transmit on their receive frequency: the bytes of all sixteen after
// each edit and after its one undo step.
#include "qstring_print.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "blok/default_blok.h"
#include "edit_fixture.h"
#include "set_bytes.h"
#include "ui/bulk_edits.h"
#include "ui/fill_dialog.h"
#include "ui/vvod.h"
#include "ui/vvod_tona.h"

namespace tirel::test {
namespace {

class BulkWindow : public ShownWindowTest {
 protected:
  // Channel n's flag byte: bit 0 width, 1 shift, 2 busy lock, 4 scan skip.
  int flags(int n) const { return window->blok()[static_cast<std::size_t>(24 * (n - 1) + 18)]; }
  QByteArray rx_field(int n) const { return blok_bytes(window->blok()).mid(24 * (n - 1) + 4, 3); }
  QByteArray tx_field(int n) const { return blok_bytes(window->blok()).mid(24 * (n - 1) + 9, 3); }
  void shift_click(int n, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->visualRect(grid->model()->index(n - 1, col)).center());
  }
  void ctrl_click(int n, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(grid->model()->index(n - 1, col)).center());
  }
  void table_key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(grid, k, mods);
    QCoreApplication::processEvents();
  }
  void undo() { key(Qt::Key_Z); }
  // The channel's receive field: 71361 + 2(n-1) steps of 6.25 kHz, the step flag and the on flag.
  static QByteArray pmr(int n) { return QByteArray::fromHex("C1160D").replace(0, 1, QByteArray(1, char(0xC1 + 2 * (n - 1)))); }
};

TEST_F(BulkWindow, ShiftClickOnSixteenChannelsThenOneClickSetsEveryWidthAndOneUndoTakesThemBack) {
  const QByteArray before = blok_bytes(window->blok());
  ctrl_click(1, 6);
  shift_click(16, 6);
  EXPECT_EQ(blok_bytes(window->blok()), before) << "choosing the channels changes nothing";
  click(5, 6);
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(flags(n), 0x01) << "channel " << n;
  EXPECT_EQ(grid->model()->index(15, 6).data().toString(), QStringLiteral("  12,5 кГц"));
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: ширина канала, каналы 1–16"));
  EXPECT_EQ(window->history().undo_count(), 1u);
  undo();
  EXPECT_EQ(blok_bytes(window->blok()), before);
  EXPECT_FALSE(window->modified());

  // A single click on a single channel is the click it always was.
  // collapses the selection to one cell and opens the frequency dialog
  click_and_answer<TForm3>(3, 1, [](TForm3* f) { f->Button2->click(); });
  click(9, 6);
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(flags(n), n == 9 ? 0x01 : 0x00) << "channel " << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: ширина канала, канал 9"));

  // A drag down the column chooses channels 1 to 4 and changes none of them.
  const QByteArray dragged = blok_bytes(window->blok());
  const auto centre = [this](int n) { return grid->visualRect(grid->model()->index(n - 1, 6)).center(); };
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(1));
  for (int n = 2; n <= 4; ++n) QTest::mouseMove(grid->viewport(), centre(n));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(4));
  QCoreApplication::processEvents();
  EXPECT_EQ(blok_bytes(window->blok()), dragged);
  EXPECT_EQ(window->bulk_edits()->channels_in_column(6), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(BulkWindow, ShiftArrowsAndCtrlAChooseTheChannelsAndSpaceOrAClickChangesThem) {
  TForm1& w = *window;
  w.for_tests().channel_off_box(7)->click();  // an empty row: its cells stay as they are
  const QByteArray with_seven_off = blok_bytes(w.blok());
  grid->setFocus();
  table_key(Qt::Key_Right, Qt::NoModifier, 4);  // column 5, frequency shift
  ASSERT_EQ(grid->currentIndex().column(), 5);
  table_key(Qt::Key_Down, Qt::ShiftModifier, 15);
  EXPECT_EQ(blok_bytes(w.blok()), with_seven_off);
  table_key(Qt::Key_Space);
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(flags(n), n == 7 ? 0x00 : 0x02) << "channel " << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: сдвиг частоты, каналы 1–16"));

  table_key(Qt::Key_A, Qt::ControlModifier);
  click(12, 7);  // scanning is on in channel 1, so its click switches it off: for all
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(flags(n), n == 7 ? 0x00 : 0x12) << "channel " << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: сканирование, каналы 1–16"));

  // A box ticked beside a chosen channel ticks the boxes of all of them.
  click_box(w.for_tests().tx_inhibit_box(2));
  for (int n = 1; n <= kChannelCount; ++n)
    EXPECT_EQ(w.blok()[static_cast<std::size_t>(24 * (n - 1) + 11)] & 0x08, n == 7 ? 0x08 : 0x00) << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: запрет передачи, каналы 1–16"));

  undo();
  undo();
  undo();
  EXPECT_EQ(blok_bytes(w.blok()), with_seven_off);
}

TEST_F(BulkWindow, AFrequencyTypedAndASubToneChosenOnceGoIntoEveryChosenChannel) {
  TForm1& w = *window;
  const QByteArray before = blok_bytes(w.blok());
  grid->setFocus();
  table_key(Qt::Key_A, Qt::ControlModifier);
  click_and_answer<TForm3>(4, 3, [](TForm3* f) {
    QTest::keyClicks(f->AdvEdit1, "151.0125");
    QTest::keyClick(f->AdvEdit1, Qt::Key_Return);
  });
  // 24162 steps of 6.25 kHz with the step flag and the transmit flag, in every channel.
  for (int n = 1; n <= kChannelCount; ++n) EXPECT_EQ(tx_field(n), QByteArray::fromHex("625E0C")) << "channel " << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: частота передачи, каналы 1–16"));

  click_and_answer<TForm4>(16, 2, [](TForm4* f) {
    f->RadioGroup1Items->button(0)->click();
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("88,5")));
    f->Button1->click();
  });
  for (int n = 1; n <= kChannelCount; ++n) {
    const QByteArray tone = blok_bytes(w.blok()).mid(24 * (n - 1) + 6, 3);
    EXPECT_EQ(tone.at(0) & 0x70, 0x30) << "channel " << n;
    EXPECT_EQ(tone.mid(1), QByteArray::fromHex("8508")) << "channel " << n;
  }
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: субтон приема, каналы 1–16"));
  undo();
  undo();
  EXPECT_EQ(blok_bytes(w.blok()), before);
}

TEST_F(BulkWindow, EightChannelsFilledFromPmr446InTwelveAndAHalfKilohertzStepsAsOneStep) {
  TForm1& w = *window;
  w.for_tests().ComboBox1->setCurrentIndex(3);
  w.frq_set();
  put(w, new_blok(3));
  const QByteArray before = blok_bytes(w.blok());
  grid->setFocus();
  table_key(Qt::Key_Down, Qt::ShiftModifier, 7);

  // A raster running out of the band is refused in the open dialog, naming the channel; then a good one.
  when_modal<FillDialog>([](FillDialog* f) {
    f->start_edit->setText(QStringLiteral("471,95"));
    f->yes_button->click();
    f->start_edit->setText(QStringLiteral("446.00625"));
    f->step_edit->setText(QStringLiteral("12.5"));
    f->yes_button->click();
  });
  w.FillClick();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Частоты не заполнены, набор параметров не изменён.\rКанал 6: "
                                                      "частота ПРМ 472,012500 вне диапазона 436,000000 – 472,000000 МГц"));
  for (int n = 1; n <= kChannelCount; ++n)
    EXPECT_EQ(rx_field(n), n <= 8 ? pmr(n) : before.mid(24 * (n - 1) + 4, 3)) << "channel " << n;
  EXPECT_EQ(grid->model()->index(7, 1).data().toString(), QStringLiteral("  446,093750"));
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: заполнение частот, каналы 1–8"));

  // Transmit follows receive on the same channels, one step.
  w.TxFrqFollowsClick();
  for (int n = 1; n <= kChannelCount; ++n)
    EXPECT_EQ(tx_field(n), n <= 8 ? pmr(n) : before.mid(24 * (n - 1) + 9, 3)) << n;
  EXPECT_EQ(item_text("Undo"), QStringLiteral("Отменить: частота ПРД = частоте ПРМ, каналы 1–8"));
  undo();
  undo();
  EXPECT_EQ(blok_bytes(w.blok()), before);
}

}  // namespace
}  // namespace tirel::test
