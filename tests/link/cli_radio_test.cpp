// tirel12-cli read and write against the simulated radio.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "blok_pattern.h"
#include "link/wire.h"
#include "sim_radio.h"

namespace tirel {
namespace {

using test::SimRadio;

// Exit code and both output streams of one tirel12-cli run.
struct CliRun {
  int code;
  QString out, err;
};

CliRun cli(const QStringList& args) {
  QProcess p;
  // Every exchange notes a line in Save/journal.csv of the folder it runs in: not the build folder.
  static QTemporaryDir work;
  // work is static: a single folder, created on the first call, is shared by every run in this
  // test program.
  p.setWorkingDirectory(work.path());
  p.start(QStringLiteral(TIREL_CLI), args);
  // The limit is 30 s; a hung process fails the expectation and its exit code is still read.
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray file_bytes(const QString& path) {
  QFile f(path);
  // A missing or unreadable file gives an empty array, which then fails the size check.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CliRadio, ReadSavesWhatAFreshProgramHoldsAfterTheReadAndWriteSendsItBack) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(4, 11);
  // The radio holds 0 in the timer byte; the last check shows what the write sends back in its
  // place.
  radio[layout::kTimeoutTimer] = 0;
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  const QString out = dir.filePath("read.t12");

  CliRun r = cli({"read", "--port", sim.path(), "-o", out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("100%"));
  EXPECT_EQ(r.out.trimmed(), QStringLiteral("Чтение данных успешно завершено."));
  // The saved file should be a fresh new_blok(1) with only records 1–32, 65, 66 and 124 taken from
  // the radio. Every other record stays as the fresh program holds it.
  Blok expected = new_blok(1);
  std::vector<int> taken{65, 66, 124};
  for (int rec = 1; rec <= 32; ++rec) taken.push_back(rec);
  for (int rec : taken)
    std::copy_n(radio.begin() + record_offset(rec), kRecordSize, expected.begin() + record_offset(rec));
  const QByteArray saved = file_bytes(out);
  ASSERT_EQ(saved.size(), kBlokSize);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(expected.data()), kBlokSize), saved);

  CliRun w = cli({"write", "--force", "--port", sim.path(), out});
  ASSERT_EQ(w.code, 0) << w.err.toStdString();
  EXPECT_EQ(w.out.trimmed(), QStringLiteral("Запись данных успешно завершена."));
  // recs[k] is the k-th record the simulator received. Index 32 is the first one after the 32
  // records at addresses 0x0000–0x00F8.
  const auto recs = sim.records();
  ASSERT_EQ(recs.size(), 56u);
  EXPECT_EQ(recs[32][11], 0xFF) << "the timer byte goes back as the radio's off";
}

TEST(CliRadio, FailuresSayTheProgramsMessageAndLeaveTheFileAlone) {
  QTemporaryDir dir;
  const QString out = dir.filePath("read.t12");
  {
    // vanish=50 drops the simulated cable part-way through the read.
    SimRadio sim({"--fault", "vanish=50"});
    CliRun r = cli({"read", "--port", sim.path(), "-o", out});
    EXPECT_EQ(r.code, 1);
    // Into a file the bar is one line of how far it got (4 whole records of 57), no carriage returns.
    EXPECT_EQ(r.err, QStringLiteral("Чтение данных из радиостанции : 7%\n"
                                    "tirel12-cli: Данные не считаны. Проверьте включена ли радиостанция и подключение "
                                    "кабеля программатора. Кабель программатора отключился во время обмена. Порт: ") +
                         sim.path() + "\n");
    // A failed read must not create the output file.
    EXPECT_FALSE(QFile::exists(out));
  }
  const QString blok3 = SimRadio::memory_file(dir, new_blok(3));
  {
    // The radio announces band 1, but the file from new_blok(3) holds another band. The write must
    // be refused before any record is sent.
    SimRadio sim({"--band", "1"});
    CliRun w = cli({"write", "--force", "--port", sim.path(), blok3});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, QStringLiteral("tirel12-cli: Данная радиостанция не соответствует выбранному диапазону частот: "
                                    "в файле — 438МГц - 470МГц (Р39), в радиостанции — 146МГц - 174МГц (Р17). Порт: ") +
                         sim.path() + "\n");
    EXPECT_TRUE(sim.records().empty());
  }
  {
    QTemporaryDir own;
    SimRadio sim({"--fault", "vanish=300"});  // the cable is pulled after 25 records
    CliRun w = cli({"write", "--force", "--port", sim.path(), SimRadio::memory_file(own, new_blok(1))});
    EXPECT_EQ(w.code, 1);
    // Only the end is compared, since the progress text before it depends on how far the write
    // got.
    EXPECT_TRUE(w.err.endsWith(QStringLiteral(
                    "tirel12-cli: Запись прервана: радиостанция приняла только часть записей и теперь хранит "
                    "неполный набор параметров. Запишите набор в радиостанцию ещё раз. Проверьте включена ли "
                    "радиостанция и подключение кабеля программатора. Кабель программатора отключился во время "
                    "обмена. Порт: ") +
                sim.path() + "\n"))
        << w.err.toStdString();
  }
  {
    // A port path that does not exist gives exit code 1 and a message naming the port.
    CliRun w = cli({"write", "--force", "--port", dir.filePath("no-such-tty"), blok3});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, QStringLiteral("tirel12-cli: Порт «") + dir.filePath("no-such-tty") +
                         QStringLiteral("» не найден: такого устройства нет. Подключите кабель программатора или "
                                        "укажите другой порт.\n"));
    // Without --port the command exits with 2, which differs from the exchange-failure code 1.
    CliRun u = cli({"read", "-o", out});
    EXPECT_EQ(u.code, 2);
  }
}

// What reaches the radio's memory is only ever the layout's records at their own addresses: a
// good set's 56 records carry "W", their address and 8; a set with one header changed, or a
// program, is refused before the port hears a single byte.
TEST(CliRadio, OnlyTheLayoutsRecordsGoOnTheWire) {
  QTemporaryDir dir;
  SimRadio sim({"--band", "1"});
  const QString good = SimRadio::memory_file(dir, test::patterned_blok(1, 5));
  CliRun w = cli({"write", "--force", "--port", sim.path(), good});
  ASSERT_EQ(w.code, 0) << w.err.toStdString();
  const auto recs = sim.records();
  ASSERT_EQ(recs.size(), 56u);
  std::vector<int> addresses;
  // The expected addresses start with 32 at 0x0000–0x00F8 in steps of 8, then 0x0200 and 0x0208.
  // Next come 20 at 0x0220–0x02B8, then 0x03D8 twice: 32 + 2 + 20 + 2 = 56 sends.
  for (int a = 0x0000; a <= 0x00F8; a += 8) addresses.push_back(a);
  addresses.insert(addresses.end(), {0x0200, 0x0208});
  for (int a = 0x0220; a <= 0x02B8; a += 8) addresses.push_back(a);
  addresses.insert(addresses.end(), {0x03D8, 0x03D8});
  for (std::size_t k = 0; k < recs.size(); ++k) {
    // Each send's first four bytes must be 0x57 ('W'), the address high byte, the address low
    // byte, and 8.
    const std::vector<std::uint8_t> head(recs[k].begin(), recs[k].begin() + 4);
    const std::vector<std::uint8_t> want{0x57, static_cast<std::uint8_t>(addresses[k] >> 8),
                                         static_cast<std::uint8_t>(addresses[k] & 0xFF), 0x08};
    EXPECT_EQ(head, want) << "send " << k + 1;
  }

  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray moved = f.readAll();
  // Record 1's address bytes change from 00 00 to 03 18, as in the param file test.
  moved[1] = '\x03';
  moved[2] = '\x18';
  const QString damaged = dir.filePath("moved.t12");
  QFile out(damaged);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(moved);
  out.close();
  // A separate simulator keeps its logs holding only what the refused writes sent.
  SimRadio quiet({"--band", "1"});
  // Both the damaged set and a program file must be refused, with the header message on stderr and
  // nothing on stdout.
  for (const QString& file : {damaged, QStringLiteral("/bin/ls")}) {
    CliRun r = cli({"write", "--force", "--port", quiet.path(), file});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tirel12-cli: Файл повреждён (запись 1 начинается с "))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
  EXPECT_TRUE(quiet.log_of("cmd").empty()) << "the radio heard nothing, not even the write command";
  EXPECT_TRUE(quiet.records().empty());
}

// A radio whose memory holds another band than it announces: the file read from it has the
// announced band, as the window's band list does, and writes back into the same radio.
TEST(CliRadio, AReadFollowsTheBandTheRadioAnnounces) {
  QTemporaryDir dir;
  // The memory holds patterned_blok(2, 8), but the radio announces band 3.
  SimRadio sim({"--memory", SimRadio::memory_file(dir, test::patterned_blok(2, 8)), "--band", "3"});
  const QString out = dir.filePath("read.t12");
  CliRun r = cli({"read", "--port", sim.path(), "-o", out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QByteArray saved = file_bytes(out);
  ASSERT_EQ(saved.size(), kBlokSize);
  // Bytes 1476–1479 are the header 57 03 D8 08 of the record at 0x03D8, and byte 1480 is its first
  // data byte. That byte is the band code, here the announced 3.
  EXPECT_EQ(saved.mid(1476, 5), QByteArray("\x57\x03\xD8\x08\x03", 5));
  // The file that was read writes back into the same radio without a band refusal.
  CliRun w = cli({"write", "--force", "--port", sim.path(), out});
  EXPECT_EQ(w.code, 0) << w.err.toStdString();
}

}  // namespace
}  // namespace tirel
