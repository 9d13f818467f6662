// tirel12-cli print: the real program writes the same sheet the window prints.
#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "files/param_file.h"
#include "pdf_words.h"
#include "print/sheet_painter.h"
#include "sheet_expectation.h"

namespace tirel {
namespace {

// Exit code, or -1 when the program did not exit normally, and stderr of one tirel12-cli run.
struct CliRun {
  int exit_code;
  QString err;
};

// Waits up to 30 seconds; unlike the date test, the result of the wait is not checked here.
CliRun run_cli(const QStringList& args) {
  QProcess p;
  p.start(TIREL12_CLI, args);
  p.waitForFinished(30000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

TEST(CliPrint, WritesTheSheetOfAParameterFile) {
  QTemporaryDir dir;
  Blok b = new_blok(4);
  // Two channel flags are cleared so the sheet carries edits, not only the defaults of
  // new_blok(4).
  set_channel_flag(b, 2, layout::ChannelFlag::on, false);
  set_channel_flag(b, 9, layout::ChannelFlag::tx_enabled, false);
  const QString t12 = dir.filePath("set.t12"), pdf = dir.filePath("set.pdf");
  ASSERT_TRUE(save_param_file(t12.toStdString(), b).ok);

  const CliRun r = run_cli({"print", t12, "--pdf", pdf, "--decimal-separator", ","});
  ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
  ASSERT_EQ(test::pdf_page_count(pdf), 1);
  EXPECT_EQ(test::pdf_info(pdf, "Title"), "ReportPrinter Report");
  // The expected words come from the set as the window shows it after opening, with ',' as
  // separator, plus today's date text. check_sheet_words returns one text per mismatch, so an
  // empty list is a match.
  const QStringList faults = test::check_sheet_words(test::pdf_words(pdf),
                                                     test::expected_sheet(view_after_open(b, ","), print::print_date_text()));
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(CliPrint, TheDateIsRussianWhateverTheSystemLanguage) {
  QTemporaryDir dir;
  const QString t12 = dir.filePath("set.t12"), pdf = dir.filePath("set.pdf");
  ASSERT_TRUE(save_param_file(t12.toStdString(), new_blok(1)).ok);
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // A C locale and no LANGUAGE keep the system language from being Russian, so a Russian date must
  // come from the program itself.
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("LANG", "C.UTF-8");
  env.remove("LANGUAGE");
  p.setProcessEnvironment(env);
  p.start(TIREL12_CLI, {"print", t12, "--pdf", pdf});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

  static const char* const kDays[] = {"понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};
  static const char* const kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                        "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  // dayOfWeek() runs from 1 for Monday to 7 for Sunday and month() starts at 1, hence the -1
  // indices. The text is weekday, day, genitive month, year and "г.".
  const QDate today = QDate::currentDate();
  const QString want = QString::fromUtf8(kDays[today.dayOfWeek() - 1]) + ", " + QString::number(today.day()) + " " +
                       QString::fromUtf8(kMonths[today.month() - 1]) + " " + QString::number(today.year()) + " г.";
  QStringList words;
  // The PDF's words are joined with spaces, so the date is found even when it is split over
  // several words.
  for (const test::PdfWord& w : test::pdf_words(pdf)) words << w.text;
  EXPECT_TRUE(words.join(' ').contains(want)) << want.toStdString() << " not in: " << words.join(' ').toStdString();
}

TEST(CliPrint, FailuresEndWithAReasonAndNoFile) {
  QTemporaryDir dir;
  const QString t12 = dir.filePath("set.t12");
  ASSERT_TRUE(save_param_file(t12.toStdString(), new_blok(1)).ok);

  // The folder "missing" does not exist, so the PDF cannot be made: exit code 1, and stderr names
  // the path.
  const CliRun unwritable = run_cli({"print", t12, "--pdf", dir.filePath("missing/out.pdf")});
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_TRUE(unwritable.err.contains("missing/out.pdf")) << unwritable.err.toStdString();

  // A missing --pdf is a usage error, exit code 2, and the message names the option.
  const CliRun no_pdf = run_cli({"print", t12});
  EXPECT_EQ(no_pdf.exit_code, 2);
  EXPECT_TRUE(no_pdf.err.contains("--pdf"));

  // A missing parameter file fails with exit code 1, and no PDF is left behind.
  const CliRun no_file = run_cli({"print", dir.filePath("none.t12"), "--pdf", dir.filePath("x.pdf")});
  EXPECT_EQ(no_file.exit_code, 1);
  EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

}  // namespace
}  // namespace tirel
