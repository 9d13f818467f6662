// "Экспорт в CSV…" and "Импорт из CSV…" of the File menu: what the dialogs offer, edits made in
// the text coming back into the window, and a wrong file that changes nothing.
#include <QCheckBox>
#include <QDir>
#include <QStringEncoder>
#include <QTableView>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/texts.h"
#include "files/csv.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

class CsvCommands : public WindowTest {
 protected:
  // Queues the save name and returns the same path so that the test can read what was written.
  QString export_to(TForm1& w, const QString& name) {
    prompter.save_names = {path("Save/" + name)};
    w.CsvExportClick();
    return path("Save/" + name);
  }
  void import_from(TForm1& w, const QString& file) {
    prompter.open_names = {file};
    w.CsvImportClick();
  }
};

TEST_F(CsvCommands, ExportedTableEditedAsTextComesBackIntoTheWindow) {
  TForm1& w = open_window();
  // The set is moved to band 3 and its defaults, whose range takes the 451.25 MHz written below.
  w.set().take_band(3);
  put(w, new_blok(3));
  const QString file = export_to(w, QStringLiteral("channels.csv"));
  // The save dialog opens in save_folder, offers *.csv and adds "csv" as the default suffix.
  EXPECT_EQ(prompter.last_dir, w.save_folder());
  EXPECT_TRUE(prompter.last_filter.contains(QStringLiteral("*.csv")));
  EXPECT_EQ(prompter.last_suffix, QStringLiteral("csv"));
  QByteArray text = read_file(file);
  // The file holds exactly export_csv of the blok, nothing more.
  EXPECT_EQ(text.toStdString(), export_csv(w.blok()));
  EXPECT_TRUE(prompter.messages.empty());

  // at is the newline before channel 3's row, so the replaced span runs from the row's first
  // character up to its end. The new fields follow the header's order: not off, transmit
  // inhibited, receive 451.25 MHz with tone 67.0, transmit 452.5 MHz with DCS 023, shift off, 12.5
  // kHz, scan off, busy lock on.
  const int at = text.indexOf("\n3,");
  ASSERT_GT(at, 0);
  const int end = text.indexOf('\n', at + 1);
  text.replace(at + 1, end - at - 1, "3,no,yes,451.250000,67.0,452.500000,D023N,off,12.5,off,on");
  ASSERT_TRUE(write_file(file, text));
  const Blok before = w.blok();
  import_from(w, file);
  EXPECT_EQ(prompter.last_dir, w.save_folder());
  EXPECT_TRUE(prompter.messages.empty()) << prompter.messages[0].text.toStdString();

  EXPECT_TRUE(w.channel_table().index(2, 1).data().toString().contains(QStringLiteral("451,25"))) << w.channel_table().index(2, 1).data().toString().toStdString();
  EXPECT_TRUE(w.channel_table().index(2, 2).data().toString().contains(QStringLiteral("67")));
  EXPECT_TRUE(w.channel_table().index(2, 3).data().toString().isEmpty()) << "the channel may not transmit now";
  // The transmit frequency is kept in the blok even while its cell is hidden.
  EXPECT_NE(blok_to_frq_str(w.blok(), 3, Dir::tx).find("452,5"), std::string::npos);
  EXPECT_EQ(w.channel_table().index(2, 6).data().toString(), QString::fromUtf8(blok_text::kNarrowText));
  EXPECT_TRUE(w.for_tests().tx_inhibit_box(3)->isChecked());
  EXPECT_FALSE(w.for_tests().channel_off_box(3)->isChecked());
  EXPECT_TRUE(w.modified());
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3) << "the band stays";
  // Each other channel's 24 bytes from its base must be unchanged.
  for (int n = 1; n <= kChannelCount; ++n) {
    if (n == 3) continue;
    for (int i = layout::channel_base(n); i < layout::channel_base(n) + 24; ++i)
      ASSERT_EQ(w.blok()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << "channel " << n;
  }
  for (int i = layout::channel_base(17); i < kBlokSize; ++i)
    ASSERT_EQ(w.blok()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << "offset " << i;
}

TEST_F(CsvCommands, AWrongFileListsEveryBadCellInOneMessageAndChangesNothing) {
  TForm1& w = open_window();
  const QString file = export_to(w, QStringLiteral("bad.csv"));
  QByteArray text = read_file(file);
  // A letter O in place of a zero makes channel 2's receive frequency unreadable.
  text.replace("\n2,no,no,150.000000,", "\n2,no,no,15O.000000,");
  // 77.7 is not accepted as a receive tone for channel 5.
  text.replace("\n5,no,no,150.000000,off,", "\n5,no,no,150.000000,77.7,");
  ASSERT_TRUE(write_file(file, text));
  const Blok before = w.blok();
  const QString cell = w.channel_table().index(1, 1).data().toString();
  import_from(w, file);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Импорт из CSV"));
  const QString m = prompter.messages[0].text;
  EXPECT_TRUE(m.contains(QStringLiteral("строка 3, столбец 4"))) << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("строка 6, столбец 5"))) << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("набор параметров не изменён")));
  EXPECT_EQ(w.blok(), before);
  // The table cell is unchanged too.
  EXPECT_EQ(w.channel_table().index(1, 1).data().toString(), cell);
  EXPECT_FALSE(w.modified());
}

// A message box stays on the screen: a long list of errors is cut at 25 lines, the last one
// counting the rest.
TEST_F(CsvCommands, ALongListOfErrorsIsCutAtTwentyFiveLines) {
  TForm1& w = open_window();
  const QString file = path("Save/many.csv");
  // 25 errors fit exactly; with 30, 24 errors are shown and the last line counts the other 6 (30 −
  // 24).
  for (const int rows : {25, 30}) {
    SCOPED_TRACE(rows);
    QByteArray text =
        "№,Канал выключен,Запрет передачи,Частота ПРМ (МГц),Субтон ПРМ,Частота ПРД (МГц),Субтон ПРД,"
        "Сдвиг частоты,Ширина канала,Сканирование,Запрет передачи на занятом канале\r\n";
    // Channel number 99 is out of range, so every row gives one error.
    for (int i = 0; i < rows; ++i) text += "99,no,no,150,off,150,off,off,25,on,off\r\n";
    ASSERT_TRUE(write_file(file, text));
    prompter.messages.clear();
    import_from(w, file);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const QStringList lines = prompter.messages[0].text.split(QLatin1Char('\r'));
    // The caption line, the file, the encoding and a blank line come before the errors.
    ASSERT_EQ(lines.size(), 4 + 25);
    EXPECT_EQ(lines[4], QStringLiteral("строка 2, столбец 1: номер канала «99» — нужно число от 1 до 16"));
    EXPECT_EQ(lines[27], QStringLiteral("строка 25, столбец 1: номер канала «99» — нужно число от 1 до 16"));
    // Index 28 is the 25th error line.
    EXPECT_EQ(lines[28], rows == 25 ? QStringLiteral("строка 26, столбец 1: номер канала «99» — нужно число от 1 до 16")
                                    : QStringLiteral("… и ещё ошибок: 6"));
  }
  EXPECT_FALSE(w.modified());
}

TEST_F(CsvCommands, ASpreadsheetsWindows1251FileIsReadAndTheUserIsToldItsEncoding) {
  TForm1& w = open_window();
  const QString file = export_to(w, QStringLiteral("sheet.csv"));
  QString text = QString::fromUtf8(read_file(file));
  text.replace(QLatin1Char(','), QLatin1Char(';'));
  // With ";" as the separator, the decimal comma in 151,250000 is part of the cell.
  text.replace(QStringLiteral("\n4;no;no;150.000000;"), QStringLiteral("\n4;no;no;151,250000;"));
  QStringEncoder to_1251("windows-1251");
  ASSERT_TRUE(write_file(file, to_1251(text)));
  import_from(w, file);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Information);
  EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Импорт из CSV"));
  // On success the encoding note is the only message, with the Information icon.
  EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Файл CSV прочитан в кодировке Windows-1251."));
  EXPECT_TRUE(w.channel_table().index(3, 1).data().toString().contains(QStringLiteral("151,25"))) << w.channel_table().index(3, 1).data().toString().toStdString();
  EXPECT_TRUE(w.modified());

  text.replace(QStringLiteral("\n4;no;no;151,250000;"), QStringLiteral("\n4;no;no;191,250000;"));
  ASSERT_TRUE(write_file(file, to_1251(text)));
  import_from(w, file);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].text.split(QLatin1Char('\r')).mid(1, 4),
            (QStringList{QDir::toNativeSeparators(file), QStringLiteral("Файл CSV прочитан в кодировке Windows-1251."),
                         QString(),
                         QStringLiteral("строка 5, столбец 4: частота 191,250000 вне диапазона 136,000000 – 175,000000 МГц")}));
}

TEST_F(CsvCommands, CancelledDialogsAndUnreadableFilesLeaveTheSetAlone) {
  TForm1& w = open_window();
  const Blok before = w.blok();
  // An empty name from a dialog means it was cancelled, and no message follows.
  prompter.save_names = {QString()};
  w.CsvExportClick();
  prompter.open_names = {QString()};
  w.CsvImportClick();
  EXPECT_TRUE(prompter.messages.empty());

  // A missing file to read and a folder that does not exist to write each give one message.
  import_from(w, path("Save/missing.csv"));
  prompter.save_names = {path("no-such-folder/x.csv")};
  w.CsvExportClick();
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Не удалось открыть файл CSV")));
  EXPECT_TRUE(prompter.messages[1].text.startsWith(QStringLiteral("Не удалось записать файл CSV")));
  EXPECT_EQ(w.blok(), before);
  EXPECT_FALSE(w.modified());
}

}  // namespace
}  // namespace tirel::test
