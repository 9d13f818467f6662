// tirel12-cli verify and write --verify against the simulated radio.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "blok/layout.h"
#include "blok_pattern.h"
#include "sim_radio.h"

namespace tirel {
namespace {

using test::SimRadio;

// Exit code and both output streams of one tirel12-cli run, the streams decoded as UTF-8.
struct CliResult {
  int code;
  QString out, err;
};

// Runs tirel12-cli with args and waits up to 60 seconds. A run that outlasts the wait fails only
// this expectation, and the result is still returned.
CliResult cli(const QStringList& args) {
  QProcess p;
  // Every exchange notes a line in Save/journal.csv of the folder it runs in: not the build folder.
  static QTemporaryDir work;
  // The folder is static, so every call in this test program shares it. It is made on the first
  // call and removed when the program exits.
  p.setWorkingDirectory(work.path());
  p.start(QStringLiteral(TIREL_CLI), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Writes the set's kBlokSize bytes as they are to name in dir and returns the full path for the
// command line. A failed open is only an expectation, so the path is returned either way.
QString save(const QTemporaryDir& dir, const QString& name, const Blok& b) {
  QFile f(dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(b.data()), kBlokSize);
  return f.fileName();
}

TEST(CliVerify, SaysWhetherTheRadioHoldsTheFileAndNamesWhatDiffers) {
  QTemporaryDir dir;
  const Blok set = test::patterned_blok(1, 8);
  // The simulator's memory holds set itself, so a verify against the same file must find nothing.
  SimRadio sim({"--memory", SimRadio::memory_file(dir, set)});

  CliResult same = cli({"verify", "--port", sim.path(), save(dir, "set.t12", set)});
  EXPECT_EQ(same.code, 0) << same.err.toStdString();
  EXPECT_EQ(same.out.trimmed(), QStringLiteral("Радиостанция соответствует набору параметров."));

  // Flipping the low bit of channel 12's transmit step count changes what the window shows as that
  // channel's ПРД frequency.
  Blok other = set;
  other[layout::offset_of(layout::step_count_field(Dir::tx), 12)] ^= 0x01;
  CliResult differs = cli({"verify", "--port", sim.path(), save(dir, "other.t12", other)});
  // A mismatch gives exit code 1, with one heading line and one line per differing channel, here
  // exactly two.
  EXPECT_EQ(differs.code, 1);
  const QStringList lines = differs.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2) << differs.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Радиостанция не соответствует набору параметров")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Канал 12: частота ПРД "))) << lines[1].toStdString();
  EXPECT_TRUE(sim.records().empty()) << "a check writes nothing";
}

TEST(CliVerify, UnreadableRadioOrWrongWordsAreNotAVerdict) {
  QTemporaryDir dir;
  const QString file = save(dir, "set.t12", test::patterned_blok(1, 1));
  // With the "silent" fault the simulator answers nothing, so the read behind verify fails.
  SimRadio sim({"--fault", "silent"});
  CliResult silent = cli({"verify", "--port", sim.path(), file});
  // An unread radio gives exit code 1, like a mismatch, but stdout stays empty and the reason goes
  // to stderr, ending with the port.
  EXPECT_EQ(silent.code, 1);
  EXPECT_TRUE(silent.out.isEmpty());
  EXPECT_TRUE(silent.err.endsWith(QStringLiteral("Данные не считаны. Проверьте включена ли радиостанция и подключение "
                                                 "кабеля программатора. Радиостанция не ответила. Порт: ") +
                                  sim.path() + "\n"))
      << silent.err.toStdString();
  // Without a port or without a file the command is refused with exit code 2 before any exchange.
  EXPECT_EQ(cli({"verify", file}).code, 2);
  EXPECT_EQ(cli({"verify", "--port", sim.path()}).code, 2);
}

TEST(CliWriteVerify, ReadsBackAfterTheWriteAndFailsWhenTheRadioTookARecordWrongly) {
  QTemporaryDir dir;
  const QString file = save(dir, "set.t12", test::patterned_blok(1, 4));
  {
    // Band 1 agrees with the set made by patterned_blok(1, 4), so the write itself is accepted.
    SimRadio sim({"--default-band", "1"});
    CliResult w = cli({"write", "--force", "--verify", "--port", sim.path(), file});
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    EXPECT_EQ(w.out.trimmed(), QStringLiteral("Запись данных успешно завершена.\n"
                                              "Радиостанция соответствует набору параметров."));
    // With --verify the radio is read back exactly once after the write.
    EXPECT_EQ(sim.log_of("cmd rEAD").size(), 1u);
  }
  {
    // Record 23 is the first of channel 12's records.
    SimRadio sim({"--default-band", "1", "--corrupt-record", "23"});
    // --verify is accepted after the file as well as before it.
    CliResult w = cli({"write", "--force", "--port", sim.path(), file, "--verify"});
    EXPECT_EQ(w.code, 1);
    // The corrupted record shows up as channel 12's receive frequency, and channel 11 is not
    // named.
    EXPECT_TRUE(w.out.contains(QStringLiteral("\nКанал 12: частота ПРМ "))) << w.out.toStdString();
    EXPECT_FALSE(w.out.contains(QStringLiteral("Канал 11:")));
  }
}

TEST(CliWriteVerify, ARecordOfTheRadiosFixedTableTakenWronglyFailsTheCheckByRecordAndByte) {
  QTemporaryDir dir;
  // Record 70's first data byte is 70 * 7 + 4 = 494, 0xEE; the radio keeps 0xEF.
  const QString file = save(dir, "set.t12", test::patterned_blok(1, 4));
  // Record 70 lies in the fixed table, which the window does not show. So the difference is told
  // by record, address and byte rather than by channel.
  SimRadio sim({"--default-band", "1", "--corrupt-record", "70"});
  CliResult w = cli({"write", "--force", "--verify", "--port", sim.path(), file});
  EXPECT_EQ(w.code, 1) << w.err.toStdString();
  // The write's own success line comes first, then the check's verdict, ending with the advice to
  // write again.
  EXPECT_EQ(w.out, QStringLiteral("Запись данных успешно завершена.\n"
                                  "Радиостанция не соответствует набору параметров (в наборе → в радиостанции):\n"
                                  "Запись 70 (адрес 0228), байт данных 0: 0xEE → 0xEF\n"
                                  "Записи 69–88 — постоянная таблица радиостанции: окно её не показывает, а запись "
                                  "передаёт её из набора без изменений. Запишите набор в радиостанцию ещё раз и "
                                  "повторите сверку; если различие останется, радиостанцию нужно проверить.\n"));
}

TEST(CliVerify, ARadioOfAnotherBandOrAnUnsupportedModelDoesNotMatch) {
  QTemporaryDir dir;
  // patterned_blok(3, 2) makes a band-3 set and the simulator memory holds the same bytes. So in
  // both blocks below only the radio's answer can differ.
  const Blok set = test::patterned_blok(3, 2);
  const QString file = save(dir, "set.t12", set);
  const QString memory = SimRadio::memory_file(dir, set);
  const QString heading = QStringLiteral("Радиостанция не соответствует набору параметров (в наборе → в радиостанции):\n");
  {
    // --band 1 makes the radio announce band 1. The line gives the set's band first and the
    // radio's after the arrow.
    SimRadio sim({"--memory", memory, "--band", "1"});
    CliResult r = cli({"verify", "--port", sim.path(), file});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, heading + QStringLiteral("Данная радиостанция не соответствует выбранному диапазону частот: "
                                              "438МГц - 470МГц (Р39) → 146МГц - 174МГц (Р17)\n"));
  }
  {
    // Model code 3 is not one the program supports, and the report names that code.
    SimRadio sim({"--memory", memory, "--model", "3"});
    CliResult r = cli({"verify", "--port", sim.path(), file});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, heading + QStringLiteral("Данная радиостанция не поддерживается ПО Тирель-12. Код модели: 3.\n"));
  }
}

}  // namespace
}  // namespace tirel
