// CHIRP lists through "Импорт из CSV…" and "Экспорт в CSV…": the choice of rows, "Отмена", and the
// export's kind of file chosen in the save dialog.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "modal.h"
#include "ui/chirp_rows_dialog.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

const QString kLists = QStringLiteral(TIREL_CHIRP_LISTS);

class ChirpCommands : public WindowTest {
 protected:
  // Registers the dialog handler before CsvImportClick, because the rows dialog is modal and the
  // click returns only once it is closed. The open dialog is answered with the single path under
  // kLists, and shown makes the test fail if the list never reaches the dialog.
  void import_list(TForm1& w, const QString& name, std::function<void(ChirpRowsDialog*)> act) {
    bool shown = false;
    when_modal<ChirpRowsDialog>([&](ChirpRowsDialog* d) {
      shown = true;
      act(d);
    });
    prompter.open_names = {kLists + QLatin1Char('/') + name};
    w.CsvImportClick();
    EXPECT_TRUE(shown) << "the choice of rows was not shown";
  }
  // Counts the rows whose column 0 item is Checked; each comparison adds 0 or 1.
  static int ticked(ChirpRowsDialog* d) {
    int n = 0;
    for (int r = 0; r < d->table()->rowCount(); ++r) n += d->table()->item(r, 0)->checkState() == Qt::Checked;
    return n;
  }
};

// The marine list has 22 rows but only 16 channels to fill, so ticks are handed out to importable
// rows in order until sixteen are taken.
TEST_F(ChirpCommands, MarineListShowsEveryRowTicksSixteenAndFillsChosenChannels) {
  TForm1& w = open_window();
  const Blok before = w.blok();
  import_list(w, QStringLiteral("marine_vhf.csv"), [&](ChirpRowsDialog* d) {
    QTableWidget* t = d->table();
    EXPECT_EQ(t->rowCount(), 22);
    EXPECT_EQ(ticked(d), 16);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("SEA 01"));
    EXPECT_EQ(t->item(0, 3)->text(), QStringLiteral("160.650000"));
    EXPECT_EQ(t->item(0, 4)->text(), QStringLiteral("156.050000"));
    EXPECT_EQ(t->item(0, 7)->text(), QStringLiteral("25 кГц"));
    // A row that cannot be imported gets no check box at all, and column 8 lists every reason it
    // is refused.
    EXPECT_EQ(t->item(3, 0)->flags() & Qt::ItemIsUserCheckable, Qt::NoItemFlags) << "AM at 121.5 MHz";
    EXPECT_EQ(t->item(3, 8)->text(), QStringLiteral("частота приёма 121.500000 МГц вне диапазона 136.000000 – "
                                                    "175.000000 МГц; Mode «AM» — радиостанция работает только в FM "
                                                    "(25 кГц) и NFM (12,5 кГц)"));
    EXPECT_TRUE(t->item(6, 8)->text().startsWith(QStringLiteral("метку приоритета Skip \"P\"")));
    // Row 3 is the only refused row among rows 0–16, so rows 0–2 and 4–16 hold the sixteen ticks.
    EXPECT_EQ(t->item(17, 0)->checkState(), Qt::Unchecked) << "the 17th importable row";
    EXPECT_EQ(d->count_label()->text(), QStringLiteral("Отмечено строк: 16, каналы 1–16"));

    // A seventeenth tick does not stay.
    t->item(18, 0)->setCheckState(Qt::Checked);
    // The dialog undoes a tick that would need a seventeenth channel, and says why in the label.
    EXPECT_EQ(t->item(18, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d->count_label()->text(), QStringLiteral("Больше 16 строк с канала 1 не поместится"));

    // Unticking rows 0–2 leaves 13 ticks, so the first channel may go up to 4, since 4 + 13 − 1 =
    // 16.
    t->item(0, 0)->setCheckState(Qt::Unchecked);
    t->item(1, 0)->setCheckState(Qt::Unchecked);
    t->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d->first_channel_box()->maximum(), 4);
    d->first_channel_box()->setValue(3);
    // From channel 3 the 13 rows fill channels 3–15, and the spare channel 16 is switched off
    // rather than left with its old contents.
    EXPECT_EQ(d->count_label()->text(), QStringLiteral("Отмечено строк: 13, каналы 3–15; каналы 16 будут выключены"));
    d->import_button()->click();
  });
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(w.modified());
  // channel_base(3) is the first byte of channel 3, so every byte before it belongs to channels 1
  // and 2, which the import must leave alone.
  for (int i = 0; i < layout::channel_base(3); ++i)
    ASSERT_EQ(w.blok()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << "channels 1 and 2 kept";
  // Table row 2 is channel 3; columns 1 and 3 are the receive and transmit frequencies, shown with
  // a comma and two leading spaces.
  EXPECT_EQ(w.channel_table().index(2, 1).data().toString(), QStringLiteral("  156,450000")) << "SEA 09, the first still ticked";
  EXPECT_EQ(w.channel_table().index(2, 3).data().toString(), QStringLiteral("  156,450000"));
  EXPECT_EQ(w.channel_table().index(3, 7).data().toString(), QStringLiteral("  Выключен")) << "SEA 13 is left out of scanning";
  EXPECT_EQ(w.channel_table().index(14, 1).data().toString(), QStringLiteral("  156,475000")) << "SEA 69 in channel 15";
  // Channel 16 lies beyond channels 3–15, so it is switched off and its receive cell is blank.
  EXPECT_TRUE(w.for_tests().channel_off_box(16)->isChecked());
  EXPECT_TRUE(w.channel_table().index(15, 1).data().toString().isEmpty());
  // From channel 17's base to the end of the blok lie the settings, which an import never writes.
  for (int i = layout::channel_base(17); i < kBlokSize; ++i)
    ASSERT_EQ(w.blok()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << "settings, offset " << i;
}

TEST_F(ChirpCommands, CancelChangesNothingAndAListWithNothingToTakeCannotBeImported) {
  TForm1& w = open_window();
  const Blok before = w.blok();
  // Unticking inside the dialog and then rejecting it must not reach the blok.
  import_list(w, QStringLiteral("tone_modes.csv"), [](ChirpRowsDialog* d) {
    d->table()->item(0, 0)->setCheckState(Qt::Unchecked);
    d->reject();
  });
  EXPECT_EQ(w.blok(), before);
  EXPECT_FALSE(w.modified());

  // Band 0 with its default set covers only 135–151 MHz, so every row of this list falls outside
  // it: nothing is ticked and the import button stays disabled.
  w.set().take_band(0);
  put(w, new_blok(0));
  const Blok band0 = w.blok();
  import_list(w, QStringLiteral("pmr446_lpd.csv"), [](ChirpRowsDialog* d) {
    EXPECT_EQ(d->table()->rowCount(), 14);
    EXPECT_EQ(ticked(d), 0);
    EXPECT_FALSE(d->import_button()->isEnabled());
    EXPECT_EQ(d->count_label()->text(), QStringLiteral("Не отмечено ни одной строки"));
    EXPECT_EQ(d->table()->item(6, 8)->text(),
              QStringLiteral("частота приёма 446.006250 МГц вне диапазона 135.000000 – 151.000000 МГц"));
    d->reject();
  });
  EXPECT_EQ(w.blok(), band0);
  EXPECT_FALSE(w.modified());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ChirpCommands, ExportOffersBothKindsAndTheChirpKindWritesTheListAndTellsWhatIsLeftOut) {
  TForm1& w = open_window();
  Blok b = w.blok();
  // A reference into the copy: the receive tone-type byte of channel 4.
  std::uint8_t& type = b[static_cast<std::size_t>(layout::offset_of(layout::tone_type_field(Dir::rx), 4))];
  // Keeps the low nibble and puts 6 in the high one, a type the export's tables do not know, which
  // the warning reports as "тип 6".
  type = static_cast<std::uint8_t>((type & 0x0F) | 0x60);
  // Channel 5 switched off must be missing from the written list.
  set_channel_flag(b, 5, layout::ChannelFlag::on, false);
  put(w, b);
  prompter.save_names = {path("Save/list.csv")};
  // The save dialog's answer selects the second filter, and that choice decides which writer runs.
  prompter.save_kinds = {QStringLiteral("Список каналов CHIRP (*.csv)")};
  w.CsvExportClick();
  // Both kinds are offered in one filter string, joined by ";;" as Qt file dialogs expect.
  EXPECT_EQ(prompter.last_filter, QStringLiteral("Таблица каналов CSV (*.csv);;Список каналов CHIRP (*.csv)"));
  const QString text = QString::fromUtf8(read_file(path("Save/list.csv")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,")));
  // Sixteen CRLF line ends: the header plus the sixteen channels minus channel 5.
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 16) << "the header and fifteen channels that are on";
  // Channel 4 is still written with its unknown tone; the list is not refused, the problem is only
  // reported.
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n4,,150.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,")));
  EXPECT_FALSE(text.contains(QStringLiteral("\r\n5,")));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(prompter.messages[0].text.contains(
      QStringLiteral("канал 4: субтон приёма (тип 6, значение 0000) не из таблиц")))
      << prompter.messages[0].text.toStdString();
  // An export leaves the undo history empty.
  EXPECT_EQ(w.history().undo_count(), 0u);
}

}  // namespace
}  // namespace tirel::test
