// tirel12-cli write --series, its journal and the check before a write, against the simulated
// radio: a workshop writing one set into radio after radio.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "../support/fleet_set.h"
#include "blok/channel.h"
#include "blok/default_blok.h"
#include "blok/settings.h"
#include "../ui/qstring_print.h"
#include "sim_radio.h"

namespace tirel {
namespace {

using test::SimRadio;

using test::fleet_set;
using test::kFleetHash;

// A workshop's folder with the set in it; tirel12-cli runs there, so its journal is Save/journal.csv.
struct Workshop {
  QTemporaryDir dir;
  // Writes the set as fleet.t12 in a new temporary folder; fleet_set() is used when no set is
  // given.
  Workshop(const Blok& set = fleet_set()) {
    QFile f(dir.filePath("fleet.t12"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(set.data()), kBlokSize);
  }
  QString journal_path() const { return dir.filePath("Save/journal.csv"); }
  // The journal's lines after the byte-order mark and the headings, each with its time cut off
  // after checking it is today's local time with its offset.
  QStringList journal_lines() const {
    QFile f(journal_path());
    // With no journal yet, the list is empty.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    // The journal must start with the UTF-8 byte-order mark and one heading line, and use CRLF
    // line ends.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "Время,Команда,Результат,Код диапазона,Код модели,Файл набора,SHA-256,"
                                 "Метка,Резервная копия\r\n"));
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Drops the heading line, leaving one line per exchange.
    lines.removeFirst();
    // Matches a local ISO time with its UTC offset and the comma after it, capturing only the
    // date.
    static const QRegularExpression stamp(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)T\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d,"));
    for (QString& line : lines) {
      const auto m = stamp.match(line);
      EXPECT_TRUE(m.hasMatch()) << line.toStdString();
      // A date within one day either way is accepted, so a run across midnight still passes.
      EXPECT_LE(std::abs(QDate::fromString(m.captured(1), Qt::ISODate).daysTo(QDate::currentDate())), 1);
      // Strips the time and its comma, so the rest of each line can be compared exactly.
      line.remove(0, m.capturedLength());
    }
    return lines;
  }
};

// tirel12-cli running in the workshop; the technician types lines on its standard input.
class Cli {
 public:
  // Starts tirel12-cli in the workshop folder, so its journal lands in the workshop's Save folder.
  Cli(const Workshop& w, const QStringList& args) {
    p_.setWorkingDirectory(w.dir.path());
    p_.start(QStringLiteral(TIREL_CLI), args);
    EXPECT_TRUE(p_.waitForStarted(5000));
  }
  // Each call sends one line as typed by the technician, with the newline added.
  void type(const QByteArray& line) { p_.write(line + "\n"); }
  // Output gathered until it holds `text`; false after 20 s without it.
  bool wait_for(const QString& text) {
    // 200 rounds of up to 100 ms give the 20 s. Stderr is gathered too, so it can be shown when a
    // check fails.
    for (int i = 0; i < 200 && !out_.contains(text); ++i) {
      p_.waitForReadyRead(100);
      out_ += QString::fromUtf8(p_.readAllStandardOutput());
      err_ += QString::fromUtf8(p_.readAllStandardError());
    }
    return out_.contains(text);
  }
  int finish() {
    // Closing standard input tells the program no more lines will come, which also ends a series
    // waiting for its next radio.
    p_.closeWriteChannel();
    // Waits up to 60 s, then collects the output that is left after exit.
    EXPECT_TRUE(p_.waitForFinished(60000));
    out_ += QString::fromUtf8(p_.readAllStandardOutput());
    err_ += QString::fromUtf8(p_.readAllStandardError());
    return p_.exitCode();
  }
  bool running() const { return p_.state() == QProcess::Running; }
  const QString& out() const { return out_; }
  const QString& err() const { return err_; }

 private:
  QProcess p_;
  QString out_, err_;
};

// Counts the simulator's write commands, one for each radio written.
int writes_seen(const SimRadio& sim) { return static_cast<int>(sim.log_of("cmd pROGRAM").size()); }

TEST(CliSeries, ThreeRadiosInARowAreWrittenCheckedAndJournalledWithTheirLabels) {
  Workshop shop;
  SimRadio sim;
  Cli cli(shop, {"write", "--series", "--label-each", "--port", sim.path(), "fleet.t12"});
  cli.type("");  // a label is asked for again, not skipped
  ASSERT_TRUE(cli.wait_for(QStringLiteral("Метка не введена.")));
  // Three labels, one per radio; the third starts with '='.
  for (const char* label : {"SN-001", "SN-002", "=SN-003"}) cli.type(label);
  // Typing q ends the series.
  cli.type("q");
  EXPECT_EQ(cli.finish(), 0) << cli.err().toStdString();
  EXPECT_TRUE(cli.out().contains(QStringLiteral("Радиостанция 1 (метка «SN-001»): записана и сверена.\n"
                                                "Набор принят радиостанций: 1 из 1.\n")));
  EXPECT_TRUE(cli.out().contains(QStringLiteral("Радиостанция 3 (метка «=SN-003»): записана и сверена.\n"
                                                "Набор принят радиостанций: 3 из 3.\n")));
  EXPECT_TRUE(cli.out().endsWith(QStringLiteral("Серия закончена: записано и сверено радиостанций — 3, неудач — 0.\n")));
  // The empty line was asked again and wrote nothing, so only the three labelled radios were
  // written.
  EXPECT_EQ(writes_seen(sim), 3);
  // Each line holds band code 1, model code 2, the file name, its SHA-256, the label, and an empty
  // backup column. A label starting with '=' is stored with a leading apostrophe and in quotes.
  EXPECT_EQ(shop.journal_lines(), (QStringList{QStringLiteral("series,done,1,2,fleet.t12,") + kFleetHash + ",SN-001,",
                                               QStringLiteral("series,done,1,2,fleet.t12,") + kFleetHash + ",SN-002,",
                                               QStringLiteral("series,done,1,2,fleet.t12,") + kFleetHash +
                                                   ",\"'=SN-003\","}));

  QProcess journal;
  journal.setWorkingDirectory(shop.dir.path());
  // The filter =SN-00 matches only the third label. That label is printed as typed, without the
  // apostrophe, in a tab-separated table under the headings.
  journal.start(QStringLiteral(TIREL_CLI), {"journal", "--label", "=SN-00"});
  ASSERT_TRUE(journal.waitForFinished(10000));
  EXPECT_EQ(journal.exitCode(), 0);
  const QStringList printed = QString::fromUtf8(journal.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(printed.size(), 2);
  EXPECT_EQ(printed[0], QStringLiteral("Время\tКоманда\tРезультат\tКод диапазона\tКод модели\tФайл набора\tSHA-256\tМетка\t"
                                       "Резервная копия"));
  EXPECT_TRUE(printed[1].endsWith(QStringLiteral("\tseries\tdone\t1\t2\tfleet.t12\t") + kFleetHash + "\t=SN-003\t"));
  // A start date later than every entry prints nothing and still succeeds.
  journal.start(QStringLiteral(TIREL_CLI), {"journal", "--since", "2999-01-01"});
  ASSERT_TRUE(journal.waitForFinished(10000));
  EXPECT_EQ(journal.exitCode(), 0);
  EXPECT_EQ(journal.readAllStandardOutput(), QByteArray());
  // A date in another format is refused with exit code 2.
  journal.start(QStringLiteral(TIREL_CLI), {"journal", "--since", "13.12.2026"});
  ASSERT_TRUE(journal.waitForFinished(10000));
  EXPECT_EQ(journal.exitCode(), 2);
}

TEST(CliSeries, ARadioOfAnotherBandAndOneThatCorruptsARecordAreToldAsThemselvesAndTheSeriesWaits) {
  Workshop shop;
  // The simulator's script makes radio 2 announce another band. Radio 3 gets corrupt-record=5, so
  // what it reads back differs from the set.
  SimRadio sim({"--series", "2:wrong-band", "--series", "3:corrupt-record=5"});
  Cli cli(shop, {"write", "--series", "--port", sim.path(), "fleet.t12"});
  cli.type("A1");
  ASSERT_TRUE(cli.wait_for(QStringLiteral("Набор принят радиостанций: 1 из 1.")));
  cli.type("A2");
  // The wrong-band radio counts as tried but not accepted: 1 of 2.
  ASSERT_TRUE(cli.wait_for(QStringLiteral("Набор принят радиостанций: 1 из 2.")));
  EXPECT_TRUE(cli.out().contains(QStringLiteral(
      "Радиостанция 2 (метка «A2»): ОШИБКА — Данная радиостанция не соответствует выбранному диапазону частот: "
      "в файле — 146МГц - 174МГц (Р17), в радиостанции — 400МГц - 420МГц. Порт: ") + sim.path() + "\n"));
  // Radio 3 gets no label, so its journal line has an empty label field.
  cli.type("");
  ASSERT_TRUE(cli.wait_for(QStringLiteral("Набор принят радиостанций: 1 из 3.")));
  EXPECT_TRUE(cli.out().contains(QStringLiteral("Радиостанция 3: ОШИБКА — после записи не соответствует набору:\n"
                                                "  Радиостанция не соответствует набору параметров (в наборе → в радиостанции):\n"
                                                "  Канал 3: частота ПРМ 150,075000 → 150,077500\n"
                                                "Набор принят радиостанций: 1 из 3.\n"
                                                "Чтобы повторить, подключите эту радиостанцию снова; или подключите следующую.\n")));
  // After a failure nothing goes on until the technician says so.
  QThread::msleep(1500);
  // After 1.5 s the program is still waiting at the prompt, and no fourth radio has been written.
  EXPECT_TRUE(cli.running());
  EXPECT_EQ(writes_seen(sim), 3);
  EXPECT_TRUE(cli.out().endsWith(QStringLiteral("Подключите следующую радиостанцию и нажмите Enter (можно ввести метку): ")));
  // Connecting the same radio again counts as a fourth radio, and the two failures stay in the
  // tally.
  cli.type("A3-again");
  ASSERT_TRUE(cli.wait_for(QStringLiteral("Набор принят радиостанций: 2 из 4.")));
  EXPECT_EQ(cli.finish(), 1) << "a series with failures ends in 1";
  EXPECT_TRUE(cli.out().endsWith(QStringLiteral("Серия закончена: записано и сверено радиостанций — 2, неудач — 2.\n")));
  const QString set = QStringLiteral(",fleet.t12,") + kFleetHash;
  // The wrong-band line holds 2 in the band code column, where every other line holds 1.
  EXPECT_EQ(shop.journal_lines(), (QStringList{"series,done,1,2" + set + ",A1,", "series,wrong band,2,2" + set + ",A2,",
                                               "series,differs,1,2" + set + ",,", "series,done,1,2" + set + ",A3-again,"}));
}

TEST(CliSeries, AJournalOnAFullDiskIsToldOnceAndEveryRadioStillGetsTheSet) {
  Workshop shop;
  // Save/journal.csv becomes a link to /dev/full, where every write fails for lack of space.
  ASSERT_TRUE(QDir(shop.dir.path()).mkdir(QStringLiteral("Save")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), shop.journal_path()));
  SimRadio sim;
  Cli cli(shop, {"write", "--series", "--port", sim.path(), "fleet.t12"});
  cli.type("");
  cli.type("");
  // Closing standard input after two empty lines ends the series with both radios written.
  EXPECT_EQ(cli.finish(), 0);
  EXPECT_TRUE(cli.out().endsWith(QStringLiteral("Серия закончена: записано и сверено радиостанций — 2, неудач — 0.\n")));
  const QString warning = QStringLiteral("tirel12-cli: предупреждение: журнал обменов не записан: Диск переполнен: ") +
                          shop.journal_path() + QStringLiteral("; обмен продолжается\n");
  // The warning must appear exactly once, even though every journal write fails.
  EXPECT_EQ(cli.err().count(warning), 1) << cli.err().toStdString();
  EXPECT_EQ(writes_seen(sim), 2);
  // The simulator kept a whole set of kBlokSize bytes.
  EXPECT_EQ(sim.saved().size(), kBlokSize);
}

TEST(CliSeries, ASetWhosePriorityChannelIsOffIsNamedByLintAndNotWrittenWithoutForce) {
  Blok b = fleet_set();
  // Setting 210 is set to 5, and channel 5 is then switched off; lint reports this as the priority
  // channel being off.
  store_setting(b, *setting_by_combo(210), 5);
  Channel five = read_channel(b, 5);
  five.off = true;
  write_channel(b, 5, five);
  Workshop shop(b);
  SimRadio sim;

  Cli lint(shop, {"lint", "fleet.t12"});
  // lint exits with 1 when it finds a remark, and prints each remark on stdout.
  EXPECT_EQ(lint.finish(), 1);
  EXPECT_EQ(lint.out(), QStringLiteral("Канал 5: приоритетный канал выключен («Канал выключен»; Приоритетный канал: 5 канал)\n"));
  const QString refused = QStringLiteral(
      "tirel12-cli: В наборе есть замечания; запись не начата (записать всё равно: --force):\n"
      "  Канал 5: приоритетный канал выключен («Канал выключен»; Приоритетный канал: 5 канал)\n");
  // A single write and a series must both refuse the set, with the remarks on stderr, before
  // touching the port.
  for (const QStringList& args : {QStringList{"write", "--port", sim.path(), "fleet.t12"},
                                  QStringList{"write", "--series", "--port", sim.path(), "fleet.t12"}}) {
    Cli write(shop, args);
    EXPECT_EQ(write.finish(), 1);
    EXPECT_EQ(write.err(), refused);
    EXPECT_EQ(write.out(), QString());
  }
  EXPECT_TRUE(sim.log_of("cmd").empty()) << "nothing was sent";
  // A refused write leaves no journal at all.
  EXPECT_FALSE(QFile::exists(shop.journal_path()));

  // --force writes despite the remark, and --verify adds a read-back that is journalled as a
  // second line.
  Cli forced(shop, {"write", "--force", "--verify", "--port", sim.path(), "fleet.t12"});
  EXPECT_EQ(forced.finish(), 0) << forced.err().toStdString();
  EXPECT_EQ(forced.out(), QStringLiteral("Запись данных успешно завершена.\nРадиостанция соответствует набору параметров.\n"));
  const QStringList lines = shop.journal_lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("write,done,1,2,fleet.t12,")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("verify,done,1,2,fleet.t12,")));
}

}  // namespace
}  // namespace tirel
