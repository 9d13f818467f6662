// New, open, save and save as: their questions, the file name, the modified flag, and failures
// that leave everything as it was.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sys/stat.h>

#include <QColor>
#include <QTableView>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

class FileCommands : public WindowTest {
 protected:
  // A set on band `band` with one visible difference from the defaults.
  QString write_set(const QString& name, int band, std::uint8_t timeout = 0x21) {
    // new_blok(band) is the set a new file on that band gets (New is checked against it below);
    // changing byte 779 makes a loaded file tell apart from a freshly rebuilt default.
    Blok b = new_blok(band);
    b[779] = timeout;
    // Sets go under the Save folder of the working folder, which is also the folder the open and
    // save dialogs are shown at.
    const QString p = path(QStringLiteral("Save/") + name);
    // EXPECT and not ASSERT: a fatal gtest assertion can only be used in a function returning
    // void, and this one returns the path.
    EXPECT_TRUE(write_file(p, blok_bytes(b)));
    return p;
  }

  // Everything a failed command must leave alone.
  struct Snapshot {
    // Besides the bytes, band index, limits, file name and modified flag, the text of row 0,
    // column 1 is kept, so a table left showing stale text after a failure is caught too.
    Blok blok;
    int band;
    BandLimits limits;
    QString file;
    bool modified;
    QString cell;
  };
  // Everything is read back from the window itself; taking a snapshot before a command and calling
  // expect_same after compares field by field, so a failure names what changed.
  Snapshot snap() const {
    return {window->blok(), window->for_tests().ComboBox1->currentIndex(), window->band_limits(), window->current_file_name(),
            window->modified(), window->channel_table().index(0, 1).data().toString()};
  }
  void expect_same(const Snapshot& a) const {
    const Snapshot b = snap();
    EXPECT_EQ(a.blok, b.blok);
    EXPECT_EQ(a.band, b.band);
    EXPECT_EQ(a.limits.lower, b.limits.lower);
    EXPECT_EQ(a.limits.upper, b.limits.upper);
    EXPECT_EQ(a.file, b.file);
    EXPECT_EQ(a.modified, b.modified);
    EXPECT_EQ(a.cell, b.cell);
  }
};

TEST_F(FileCommands, NewAsksAndOnYesRebuildsTheSelectedBandsDefaults) {
  TForm1& w = open_window();
  w.set().take_band(2);
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  w.set_current_file_name(path("Save/a.t12"));
  prompter.answers = {QMessageBox::No, QMessageBox::No};  // not saved; no new set
  w.N2Click();
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, QString::fromUtf8("Параметры были изменены. Сохранить файл параметров?"));
  EXPECT_EQ(prompter.messages[1].caption, QString::fromUtf8("Новый файл"));
  EXPECT_EQ(prompter.messages[1].text,
            QString::fromUtf8("При создании нового файла, будет уничтожена информация\rпредыдущего файла. Продолжить?"));
  EXPECT_EQ(prompter.messages[1].icon, QMessageBox::Warning);
  // Answering No to the warning leaves the poked byte and the file name as they were.
  EXPECT_EQ(w.blok()[779], 0x30);
  EXPECT_EQ(w.current_file_name(), path("Save/a.t12"));

  // The set is still modified, so the save question comes again; this time Yes to the warning
  // rebuilds band 2's defaults and drops the name and the flag.
  prompter.answers = {QMessageBox::No, QMessageBox::Yes};
  w.N2Click();
  EXPECT_EQ(w.blok(), new_blok(2));
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_FALSE(w.modified());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Новый набор[*] — ПО Тирель-12   Версия 1.1"));
  EXPECT_EQ(w.for_tests().setting_list(201)->currentText(), QString::fromUtf8("60 секунд"));
  // Declining to save writes nothing, so the named file never comes into being.
  EXPECT_FALSE(QFileInfo::exists(path("Save/a.t12")));
}

TEST_F(FileCommands, OpenReadsTheSetSelectsItsBandAndTakesItsBytesAsUnmodified) {
  TForm1& w = open_window();
  const QString file = write_set(QStringLiteral("radio.t12"), 3);
  // open_names scripts what the open dialog returns, one name per dialog in order; with none
  // scripted the dialog is cancelled.
  prompter.open_names = {file};
  w.N3Click();
  EXPECT_EQ(prompter.open_dialogs, 1);
  EXPECT_EQ(prompter.last_dir, path("Save"));
  EXPECT_EQ(prompter.last_filter, QString::fromUtf8("Файлы Тирель-12 (*.t12)"));
  // Compared as raw bytes, so the load is checked byte for byte against the file.
  EXPECT_EQ(blok_bytes(w.blok()), read_file(file));
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  // The band comes from the file (index 3), and the limits follow that band.
  EXPECT_EQ(w.band_limits().lower, 436000000);
  EXPECT_EQ(w.band_limits().upper, 472000000);
  EXPECT_EQ(w.current_file_name(), file);
  EXPECT_FALSE(w.modified());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("radio.t12[*] — ПО Тирель-12   Версия 1.1"));
  // The byte write_set put at 779 is what the settings page shows in list 201.
  EXPECT_EQ(w.for_tests().setting_list(201)->currentText(), QString::fromUtf8("210 секунд"));
  EXPECT_TRUE(prompter.messages.empty());  // no band question for a band chosen by the file
}

TEST_F(FileCommands, OpenCancelledKeepsTheSetButForgetsTheFileName) {
  TForm1& w = open_window();
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  w.set_current_file_name(path("Save/a.t12"));
  const Blok before = w.blok();
  w.N3Click();  // no name scripted: Cancel
  EXPECT_EQ(w.blok(), before);
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Без имени[*] — ПО Тирель-12   Версия 1.1"));
  EXPECT_EQ(w.band_limits().lower, 136000000);  // frq_set ran for band 1
  // With the name forgotten, Save has to ask for one; the scripted empty name cancels that dialog,
  // and the count of one shows it was shown.
  prompter.save_names = {QString()};
  w.N5Click();
  EXPECT_EQ(prompter.save_dialogs, 1);
}

// A set whose records are out of place, whose band is unknown, a program or a FIFO: refused at
// once with what is wrong, and the window keeps what it had.
TEST_F(FileCommands, DamagedSetsAndSpecialFilesAreRefusedAndChangeNothing) {
  TForm1& w = open_window();
  // A good band-4 set is opened first, so each refused case must keep band 4 and its limits.
  prompter.open_names = {write_set(QStringLiteral("good.t12"), 4, 0x30)};
  w.N3Click();
  ASSERT_EQ(w.for_tests().ComboBox1->currentIndex(), 4);
  Blok band = new_blok(2);
  // Only the band code changes, to 9, which the message names as unknown.
  band[layout::kBandCode] = 9;
  ASSERT_TRUE(write_file(path("Save/band.t12"), blok_bytes(band)));
  QByteArray moved = blok_bytes(new_blok(2));
  // Bytes 1 and 2 of the first record are changed, so the record head quoted in the message
  // becomes 57 03 18 08.
  moved[1] = '\x03';
  moved[2] = '\x18';
  ASSERT_TRUE(write_file(path("Save/moved.t12"), moved));
  // mkfifo makes a named pipe; a read of one would wait for a writer, which the one-second limit
  // below catches.
  ASSERT_EQ(::mkfifo(path("Save/fifo.t12").toLocal8Bit().constData(), 0600), 0);
  const std::pair<QString, QString> cases[] = {
      {path("Save/band.t12"), QStringLiteral("Файл повреждён (неизвестный код диапазона 9)")},
      {path("Save/moved.t12"), QStringLiteral("Файл повреждён (запись 1 начинается с 57 03 18 08, а не с 57 00 00 08)")},
      {QStringLiteral("/bin/ls"), QStringLiteral("Файл повреждён (запись 1 начинается с 7F 45 4C 46, а не с 57 00 00 08)")},
      {path("Save/fifo.t12"), QStringLiteral("Указан канал (FIFO), а не файл")},
  };
  // A fresh snapshot and an emptied message list for each case, so exactly one message is counted
  // per file.
  for (const auto& [name, cause] : cases) {
    const Snapshot before = snap();
    prompter.messages.clear();
    prompter.open_names = {name};
    QElapsedTimer clock;
    clock.start();
    w.N3Click();
    // The name is streamed into the failure output so a failing case can be told apart.
    EXPECT_LT(clock.elapsed(), 1000) << name.toStdString();
    ASSERT_EQ(prompter.messages.size(), 1u) << name.toStdString();
    // The message is the fixed lead, \r, the name, two \r, the cause, a colon and the name again.
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Не удалось открыть файл параметров\r") + name +
                                             QStringLiteral("\r\r") + cause + QStringLiteral(": ") + name);
    expect_same(before);
  }
}

// A set from elsewhere may hold frequencies its band does not: it opens, and the table shows
// those frequencies in red with a tip naming the band.
TEST_F(FileCommands, FrequenciesOutsideTheBandAreShownInRed) {
  TForm1& w = open_window();
  Blok b = new_blok(1);
  // Channel 2's receive at 440000000 and channel 6's transmit at 100000000, both outside band 1;
  // if either could not be stored, the rest would test nothing.
  ASSERT_TRUE(store_exact_frq(b, 2, Dir::rx, 440000000));
  ASSERT_TRUE(store_exact_frq(b, 6, Dir::tx, 100000000));
  ASSERT_TRUE(write_file(path("Save/odd.t12"), blok_bytes(b)));
  prompter.open_names = {path("Save/odd.t12")};
  w.N3Click();
  // The set loads unchanged: frequencies outside the band are neither refused nor altered.
  ASSERT_EQ(w.blok(), b);
  // All 16 rows and both frequency columns are checked, so only the two stored cells carry the red
  // and the tip; column 1 holds receive and column 3 transmit, rows being channel minus one.
  for (int n = 1; n <= 16; ++n)
    for (int column : {1, 3}) {
      const QModelIndex item = w.channel_table().index(n - 1, column);
      const bool outside = (n == 2 && column == 1) || (n == 6 && column == 3);
      EXPECT_EQ(item.data(Qt::ForegroundRole), outside ? QVariant(QColor(Qt::red)) : QVariant()) << n << " " << column;
      EXPECT_EQ(item.data(Qt::ToolTipRole).toString(), outside ? QStringLiteral("Частота вне диапазона радиостанции 146МГц - 174МГц (Р17)")
                                         : QString())
          << n << " " << column;
    }
  // Shown with a comma before six decimals and leading spaces.
  EXPECT_EQ(w.channel_table().index(1, 1).data().toString(), QStringLiteral("  440,000000"));

  // Reopening an in-band band-1 set clears the red and the tip on the same cells.
  prompter.open_names = {write_set(QStringLiteral("plain.t12"), 1)};
  w.N3Click();
  EXPECT_EQ(w.channel_table().index(1, 1).data(Qt::ForegroundRole), QVariant()) << "the mark goes with the frequency";
  EXPECT_TRUE(w.channel_table().index(5, 3).data(Qt::ToolTipRole).toString().isEmpty());
}

TEST_F(FileCommands, FailedOpensChangeNothingAndNameTheCause) {
  TForm1& w = open_window();
  // Modified, named and on band 4: a failed open has a flag, a name and a band it could wrongly
  // reset.
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  w.set().take_band(4);
  w.set_current_file_name(path("Save/a.t12"));
  w.set().mark_modified();
  w.print_wind_blok();
  const QString short_file = path("Save/short.t12");
  // Only the first 1000 bytes of a set, whose full size is 1536.
  ASSERT_TRUE(write_file(short_file, blok_bytes(new_blok(0)).left(1000)));
  // A directory named like a set file.
  QDir().mkdir(path("Save/folder.t12"));
  const QString names[] = {path("Save/missing.t12"), short_file, path("Save/folder.t12")};
  for (const QString& name : names) {
    const Snapshot before = snap();
    prompter.messages.clear();
    // The set is modified, so each open first asks the save question; after the No the failure is
    // the second message.
    prompter.answers = {QMessageBox::No};  // the save question: go on without saving
    prompter.open_names = {name};
    w.N3Click();
    ASSERT_EQ(prompter.messages.size(), 2u) << name.toStdString();
    EXPECT_EQ(prompter.messages[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(prompter.messages[1].text.contains(QDir::toNativeSeparators(name)));
    expect_same(before);
  }
  // The last message, for the folder, is more than 30 characters longer than the path, so it gives
  // a cause and not just the name.
  EXPECT_TRUE(prompter.messages[1].text.size() > QDir::toNativeSeparators(names[2]).size() + 30);
}

TEST_F(FileCommands, SaveWithoutANameAsksForOneAndSaveAsSetsNameAndClearsFlag) {
  TForm1& w = open_window();
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  w.set().mark_modified();
  const QString file = path("Save/mine.t12");
  prompter.save_names = {file};
  // With no current name, Save opens the save dialog, which returns the scripted file.
  EXPECT_EQ(w.N5Click(), TForm1::SaveOutcome::saved);
  EXPECT_EQ(prompter.save_dialogs, 1);
  EXPECT_EQ(prompter.last_dir, path("Save"));
  EXPECT_EQ(prompter.last_filter, QString::fromUtf8("Файлы Тирель-12 (*.t12)"));
  EXPECT_EQ(prompter.last_suffix, QStringLiteral("t12"));
  EXPECT_EQ(read_file(file), blok_bytes(w.blok()));
  // A saved set is always 1536 bytes.
  EXPECT_EQ(read_file(file).size(), 1536);
  EXPECT_EQ(w.current_file_name(), file);
  EXPECT_FALSE(w.modified());

  // With a name, Save writes straight away: no dialog, no question.
  poke(w, [&](Blok& b) { b[779] = 0x09; });
  w.set().mark_modified();
  EXPECT_EQ(w.N5Click(), TForm1::SaveOutcome::saved);
  // The count stays at one: a named set is saved without a dialog.
  EXPECT_EQ(prompter.save_dialogs, 1);
  EXPECT_TRUE(prompter.messages.empty());
  // Cast because QByteArray's elements are char.
  EXPECT_EQ(static_cast<std::uint8_t>(read_file(file)[779]), 0x09);
  EXPECT_FALSE(w.modified());
}

TEST_F(FileCommands, SaveAsCancelledChangesNothing) {
  TForm1& w = open_window();
  // The name points at a file that is not on disk, so a write would show up as that file
  // appearing.
  w.set_current_file_name(path("Save/a.t12"));
  w.set().mark_modified();
  prompter.save_names = {QString()};
  EXPECT_EQ(w.N6Click(), TForm1::SaveOutcome::cancelled);
  EXPECT_EQ(w.current_file_name(), path("Save/a.t12"));
  EXPECT_TRUE(w.modified());
  EXPECT_FALSE(QFileInfo::exists(path("Save/a.t12")));
}

TEST_F(FileCommands, FailedSavesKeepTheFlagTheNameAndTheOldFile) {
  TForm1& w = open_window();
  // The bytes of an untouched file are kept, to check that the failed Save As below leaves it
  // alone.
  const QString good = write_set(QStringLiteral("good.t12"), 1, 0x12);
  const QByteArray old_bytes = read_file(good);
  QDir().mkdir(path("Save/folder.t12"));
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  // A directory as the current name makes the write itself fail.
  w.set_current_file_name(path("Save/folder.t12"));
  w.set().mark_modified();
  Snapshot before = snap();
  EXPECT_EQ(w.N5Click(), TForm1::SaveOutcome::failed);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(prompter.messages[0].text.contains(QDir::toNativeSeparators(path("Save/folder.t12"))));
  expect_same(before);

  // No such folders exist, so Save As fails too; name, flag and set stay as in the first snapshot.
  prompter.save_names = {path("no/such/folder/x.t12")};
  EXPECT_EQ(w.N6Click(), TForm1::SaveOutcome::failed);
  EXPECT_EQ(prompter.messages.size(), 2u);
  expect_same(before);
  EXPECT_EQ(read_file(good), old_bytes);
}

TEST_F(FileCommands, SavedSetOpensAgainByteForByte) {
  TForm1& w = open_window();
  // Picking a band by hand asks a question; Yes lets the change to band 5 go ahead.
  prompter.answers = {QMessageBox::Yes};
  choose(w.for_tests().ComboBox1, 5);
  poke(w, [&](Blok& b) { b[774] = 0x07; });
  prompter.save_names = {path("Save/round.t12")};
  ASSERT_EQ(w.N6Click(), TForm1::SaveOutcome::saved);
  const Blok saved = w.blok();
  // Just saved, so New asks only its warning; take_band(0) then moves away, so band 5 must come
  // back from the file.
  prompter.answers = {QMessageBox::Yes};
  w.N2Click();
  w.set().take_band(0);
  prompter.open_names = {path("Save/round.t12")};
  w.N3Click();
  EXPECT_EQ(w.blok(), saved);
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 5);
  // The byte poked at 774 survives the round trip and shows in list 210.
  EXPECT_EQ(w.for_tests().setting_list(210)->currentText(), QString::fromUtf8("7 канал"));
}

}  // namespace
}  // namespace tirel::test
