// The window's workshop commands against the simulated radio: the question before a set with
// findings goes out, the series of radios, and the exchange journal it leaves.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "../support/fleet_set.h"
#include "blok/channel.h"
#include "blok/default_blok.h"
#include "blok/settings.h"
#include "modal.h"
#include "qstring_print.h"
#include "scripted_prompter.h"
#include "set_bytes.h"
#include "sim_radio.h"
#include "ui/journal_dialog.h"
#include "ui/main_window.h"
#include "ui/series_dialog.h"
#include "window_on_sim.h"

namespace tirel {
namespace {

using test::ScriptedPrompter;
using test::SimRadio;

using test::fleet_set;
// The first 16 hex digits of the SHA-256 of fleet_set()'s bytes (sha256sum of the file).
const QString kFleetHash = QStringLiteral("36816111cdf3b890");

// Stores 5 in the setting of combo 210, which the expected finding below shows as «Приоритетный
// канал: 5 канал», and switches channel 5 off. The set then carries exactly one finding.
Blok priority_five_off() {
  Blok b = fleet_set();
  store_setting(b, *setting_by_combo(210), 5);
  Channel five = read_channel(b, 5);
  five.off = true;
  write_channel(b, 5, five);
  return b;
}

// The number of "cmd pROGRAM" lines in the simulated radio's log, used as the count of writes it
// has received.
int writes_after(const SimRadio& sim) { return static_cast<int>(sim.log_of("cmd pROGRAM").size()); }

// The journal's lines after its headings, the time checked and cut off, the folder cut out of paths.
QStringList journal_lines(const test::WindowOnSim& s) {
  // If the journal cannot be opened the result is an empty list, so the comparison fails on
  // content rather than here.
  QFile f(s.folder.filePath("Save/journal.csv"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  // The file must begin with the UTF-8 byte order mark; mid(3) then drops those three bytes before
  // decoding.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Lines end in CRLF. SkipEmptyParts drops the empty piece after the last terminator.
  QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // The first line is the heading row. It is checked and then removed.
  EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("Время,Команда,Результат,")));
  lines.removeFirst();
  // Matches a timestamp with seconds and a UTC offset, such as "yyyy-MM-ddThh:mm:ss+03:00,",
  // including the comma. It is static so it compiles once.
  static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d,"));
  for (QString& line : lines) {
    // Every line must start with a stamp; the failing line is printed.
    EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    line.remove(stamp);
    // The temporary folder differs on each run, so it is replaced by DIR to keep the expected
    // lines fixed.
    line.replace(s.folder.path(), QStringLiteral("DIR"));
    // Backup names carry the time they were taken.
    line.replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_(read|write)(_\\d+)?\\.t12")),
                 QStringLiteral("\\1.t12"));
  }
  return lines;
}

TEST(WindowSeries, AWriteOfASetWithFindingsAsksFirstWithNoTheDefault) {
  SimRadio sim;
  ScriptedPrompter prompts;
  test::WindowOnSim s(sim.path());
  TForm1& w = *s.window;
  test::put(w, priority_five_off());
  // Answers No to the set check that precedes the write.
  prompts.set_check_answers = {QMessageBox::No};
  w.N13Click();
  // Exactly one question is asked, and no message.
  ASSERT_EQ(prompts.set_checks.size(), 1u);
  EXPECT_EQ(prompts.set_checks[0].caption, QStringLiteral("Проверка набора"));
  // Findings are joined by \r, with a blank line before the question.
  EXPECT_EQ(prompts.set_checks[0].text,
            QStringLiteral("Замечания к набору:\rКанал 5: приоритетный канал выключен («Канал выключен»; "
                           "Приоритетный канал: 5 канал)\r\rЗаписать всё равно?"));
  EXPECT_TRUE(prompts.messages.empty());
  // After No, nothing at all reaches the simulated radio.
  EXPECT_TRUE(sim.log_of("cmd").empty()) << "Нет: nothing goes to the radio";
  // No exchange happened, so the journal file is not even created.
  EXPECT_FALSE(QFile::exists(s.folder.filePath("Save/journal.csv")));

  // The series asks the same before its first radio.
  prompts.set_check_answers = {QMessageBox::No};
  w.SeriesClick();
  // set_checks keeps accumulating: this is the series' question, and No again leaves the radio
  // untouched.
  EXPECT_EQ(prompts.set_checks.size(), 2u);
  EXPECT_TRUE(sim.log_of("cmd").empty());

  // After Yes the write goes ahead and reports success.
  prompts.set_check_answers = {QMessageBox::Yes};
  w.N13Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Запись данных успешно завершена."));
  EXPECT_EQ(sim.records().size(), 56u);

  // "Проверить набор" tells the same findings and asks nothing.
  w.LintClick();
  ASSERT_EQ(prompts.messages.size(), 2u);
  // The lint shows the same findings without the closing question.
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("Замечания к набору:\rКанал 5: приоритетный канал выключен "
                                                     "(«Канал выключен»; Приоритетный канал: 5 канал)"));
  // The unaltered fleet set has no findings, told with an Information icon.
  test::put(w, fleet_set());
  w.LintClick();
  EXPECT_EQ(prompts.messages[2].text, QStringLiteral("Замечаний к набору нет."));
  EXPECT_EQ(prompts.messages[2].icon, QMessageBox::Information);
}

TEST(WindowSeries, TheRealQuestionHasNoAsItsDefaultAndEscapeAnswersNo) {
  // With no scripted prompter the question is a real QMessageBox, inspected by when_modal as it
  // opens.
  set_prompter(nullptr);
  bool default_no = false;
  test::when_modal<QMessageBox>([&](QMessageBox* box) {
    default_no = box->defaultButton() == box->button(QMessageBox::No);
    // Escape must give No, which the returned value checks.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(prompter().question_default_no(nullptr, QStringLiteral("Проверка набора"), QStringLiteral("?")),
            QMessageBox::No);
  // No must also be the default button.
  EXPECT_TRUE(default_no);
}

TEST(WindowSeries, RadiosInARowEachToldAsItselfTheSeriesWaitsAndTheJournalHoldsALineEach) {
  // The second simulated radio reports another band, and the third corrupts record 5, so its
  // read-back differs from the set.
  SimRadio sim({"--series", "2:wrong-band", "--series", "3:corrupt-record=5"});
  ScriptedPrompter prompts;
  test::WindowOnSim s(sim.path());
  TForm1& w = *s.window;
  test::put(w, fleet_set());
  QStringList shown;
  bool locked_while_writing = false;
  test::when_modal<SeriesDialog>([&](SeriesDialog* d) {
    EXPECT_EQ(d->next_label()->text(), QStringLiteral("Подключите следующую радиостанцию и нажмите Enter"));
    // The third radio has no label. The fourth starts with '=', which the journal line below
    // stores quoted, with a leading apostrophe.
    for (const char* label : {"SN-1", "SN-2", "", "=SN-4"}) {
      d->label_edit()->setText(QString::fromUtf8(label));
      // If the write is still running 1.5 s after the click, this records whether both the window
      // and the write button were disabled then.
      QTimer::singleShot(1500, [&] { locked_while_writing = !w.isEnabled() && !d->write_button()->isEnabled(); });
      d->write_button()->click();
      // The count, last-result and next-step labels after each radio, joined for comparison.
      shown << d->count_label()->text() + " | " + d->last_label()->text() + " | " + d->next_label()->text();
    }
    // Every radio received a write, the failed ones included.
    EXPECT_EQ(writes_after(sim), 4);
    d->end_button()->click();
  });
  w.SeriesClick();
  EXPECT_TRUE(locked_while_writing);
  ASSERT_EQ(shown.size(), 4);
  const QString next = QStringLiteral("Подключите следующую радиостанцию и нажмите Enter");
  const QString retry =
      QStringLiteral("Чтобы повторить, подключите эту радиостанцию снова, или подключите следующую, и нажмите Enter");
  // The count is radios accepted out of radios tried. Traced through the four: 1/1, 1/2 (wrong
  // band), 1/3 (differs), 2/4.
  EXPECT_EQ(shown[0], "Набор принят радиостанций: 1 из 1 | Радиостанция 1 (метка «SN-1»): записана и сверена. | " + next);
  EXPECT_EQ(shown[1], "Набор принят радиостанций: 1 из 2 | Радиостанция 2 (метка «SN-2»): ОШИБКА — Данная радиостанция "
                      "не соответствует выбранному диапазону частот Диапазон радиостанции: 400МГц - 420МГц. "
                      "Диапазон набора: 146МГц - 174МГц (Р17). | " + retry);
  // A radio without a label is named without the «метка» part. A failure offers the retry text
  // instead of the next-radio text.
  EXPECT_EQ(shown[2], "Набор принят радиостанций: 1 из 3 | Радиостанция 3: ОШИБКА — Радиостанция не соответствует "
                      "набору параметров (в наборе → в радиостанции):\nКанал 3: частота ПРМ 150,075000 → 150,077500 | " +
                          retry);
  EXPECT_EQ(shown[3], "Набор принят радиостанций: 2 из 4 | Радиостанция 4 (метка «=SN-4»): записана и сверена. | " + next);
  EXPECT_TRUE(prompts.messages.empty()) << "a series tells its radios in its own box";
  EXPECT_TRUE(w.isEnabled());

  // Each line records the set as unsaved, with its hash. Each write leaves a backup, which
  // journal_lines shortens to write.t12.
  const QString set = QStringLiteral(",unsaved,") + kFleetHash;
  const QString backup = QStringLiteral(",DIR/Save/backup/write.t12");
  EXPECT_EQ(journal_lines(s), (QStringList{"series,done,1,2" + set + ",SN-1" + backup,
                                           "series,wrong band,2,2" + set + ",SN-2" + backup,
                                           "series,differs,1,2" + set + "," + backup,
                                           "series,done,1,2" + set + ",\"'=SN-4\"" + backup}));

  // "Журнал": newest first, and filtered.
  test::when_modal<JournalDialog>([&](JournalDialog* d) {
    // The rows are newest first: row 0 is the fourth radio and row 3 the first. Column 7 holds the
    // label as typed, column 2 the result.
    QTableWidget* t = d->table();
    ASSERT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->item(0, 7)->text(), QStringLiteral("=SN-4"));
    EXPECT_EQ(t->item(3, 7)->text(), QStringLiteral("SN-1"));
    EXPECT_EQ(t->item(1, 2)->text(), QStringLiteral("differs"));
    EXPECT_EQ(t->item(2, 3)->text(), QStringLiteral("2"));
    // Each filter narrows the table at once. "SN-" drops the unlabelled radio (3 rows), "done"
    // leaves 2, and a since date far ahead leaves none.
    d->label_filter()->setText(QStringLiteral("SN-"));
    EXPECT_EQ(t->rowCount(), 3);
    d->result_filter()->setCurrentText(QStringLiteral("done"));
    EXPECT_EQ(t->rowCount(), 2);
    d->since_filter()->setText(QStringLiteral("2999-01-01"));
    EXPECT_EQ(t->rowCount(), 0);
    d->accept();
  });
  w.JournalClick();
}

TEST(WindowSeries, EveryExchangeOfTheWindowLeavesAJournalLineAndAFullDiskIsToldOnce) {
  SimRadio sim;
  ScriptedPrompter prompts;
  test::WindowOnSim s(sim.path());
  TForm1& w = *s.window;
  test::put(w, fleet_set());
  w.WriteVerifyClick();
  w.N12Click();
  const QString set = QStringLiteral(",unsaved,") + kFleetHash;
  // The lines come in the order of the exchanges. The read's hash equals the fleet hash, and the
  // verify leaves no backup.
  EXPECT_EQ(journal_lines(s), (QStringList{"write,done,1,2" + set + ",,DIR/Save/backup/write.t12",
                                           "verify,done,1,2" + set + ",,",
                                           "read,done,1,2,unsaved," + kFleetHash + ",,DIR/Save/backup/read.t12"}));

  ASSERT_TRUE(QFile::remove(s.folder.filePath("Save/journal.csv")));
  // Linking the journal to /dev/full makes every append fail with no space left on Linux.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), s.folder.filePath("Save/journal.csv")));
  prompts.messages.clear();
  w.N13Click();
  w.N13Click();
  // Two writes give three messages: success, one journal warning, then success again without a
  // second warning.
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Запись данных успешно завершена."));
  EXPECT_EQ(prompts.messages[1].caption, QStringLiteral("Журнал обменов"));
  EXPECT_EQ(prompts.messages[1].text, "Журнал обменов не записан: Диск переполнен: " + s.folder.filePath("Save/journal.csv") +
                                          "\rОбмен с радиостанцией продолжается.");
  EXPECT_EQ(prompts.messages[2].text, QStringLiteral("Запись данных успешно завершена.")) << "told once";
  // The failing journal does not stop the exchanges: three writes in all reached the radio.
  EXPECT_EQ(sim.log_of("cmd pROGRAM").size(), 3u);
}

}  // namespace
}  // namespace tirel
