// The window's radio check and the backups every read and write leaves, against the simulated radio.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "blok/layout.h"
#include "blok_pattern.h"
#include "link/texts.h"
#include "link/verify.h"
#include "scripted_prompter.h"
#include "set_bytes.h"
#include "sim_radio.h"
#include "ui/main_window.h"
#include "window_on_sim.h"

namespace tirel {
namespace {

using test::ScriptedPrompter;
using test::SimRadio;

// The window on the simulated radio, with its backup folder at hand.
struct Station : test::WindowOnSim {
  using WindowOnSim::WindowOnSim;
  // Lists only the plain files in the window's backup folder whose names match the glob, sorted by
  // name, so the first entry is the same from run to run.
  QStringList backups(const QString& pattern) const {
    return QDir(window->backup_folder()).entryList({pattern}, QDir::Files, QDir::Name);
  }
  // Gives the file's whole contents, or an empty array when it cannot be opened, so a missing
  // backup shows up as a failed comparison rather than a stop.
  QByteArray backup(const QString& name) const {
    QFile f(window->backup_folder() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Views the set as a QByteArray of kBlokSize bytes so it can be compared byte for byte with a
// backup read from disk.
QByteArray bytes(const Blok& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), kBlokSize); }

TEST(WindowCheck, AfterACleanWriteTheRadioMatchesAndTheCheckChangesNothing) {
  SimRadio sim({"--default-band", "1"});
  ScriptedPrompter prompts;
  Station s(sim.path());
  TForm1& w = *s.window;
  // The patterned set is written first, so the check that follows must find the radio equal to the
  // window's set.
  test::put(w, test::patterned_blok(1, 5));
  w.N13Click();
  // The write leaves exactly one message, so the check's verdict is the second one.
  ASSERT_EQ(prompts.messages.size(), 1u);
  ASSERT_EQ(prompts.messages[0].caption, QStringLiteral("Запись"));

  // Kept to prove the check only reads the radio and never replaces the window's set or marks it
  // modified.
  const Blok before = w.blok();
  w.VerifyClick();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].caption, QString::fromUtf8(link_text::kVerifyCaption));
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("Радиостанция соответствует набору параметров."));
  EXPECT_EQ(prompts.messages[1].icon, QMessageBox::Information);
  // A check sends one read command to the radio.
  EXPECT_EQ(sim.log_of("cmd rEAD").size(), 1u);
  EXPECT_EQ(w.blok(), before);
  EXPECT_FALSE(w.modified());
  EXPECT_TRUE(w.isEnabled());
  EXPECT_TRUE(s.backups("*_read*.t12").isEmpty()) << "a check is not a read of the set";
}

TEST(WindowCheck, ARecordTheRadioTookWronglyIsNamedByItsChannelOrByRecordAndByte) {
  struct Case {
    const char* record;
    QStringList lines;
  } cases[] = {
      // Record 9 is the first of channel 5's two records.
      {"9", {QString::fromUtf8(link_text::kVerifyDiffers), QStringLiteral("Канал 5: частота ПРМ ")}},
      // Record 75 is in the fixed table; its first data byte is 75 * 7 + 5 = 530, 0x12, and the radio keeps 0x13.
      {"75",
       {QString::fromUtf8(link_text::kVerifyDiffers), QStringLiteral("Запись 75 (адрес 0250), байт данных 0: 0x12 → 0x13"),
        QStringLiteral("Записи 69–88 — постоянная таблица радиостанции")}},
  };
  for (const Case& c : cases) {
    // Each case makes the radio keep one record altered after the write. The verdict is then a
    // warning whose lines are compared by prefix, so the channel case leaves the frequency values
    // unchecked.
    SimRadio sim({"--default-band", "1", "--corrupt-record", c.record});
    ScriptedPrompter prompts;
    Station s(sim.path());
    TForm1& w = *s.window;
    test::put(w, test::patterned_blok(1, 5));
    w.N13Click();
    w.VerifyClick();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].icon, QMessageBox::Warning);
    // The verdict's lines are joined by carriage returns.
    const QStringList lines = prompts.messages[1].text.split(QLatin1Char('\r'));
    // The line count is asserted first, so the prefix loop below never indexes past either list.
    ASSERT_EQ(lines.size(), c.lines.size()) << prompts.messages[1].text.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << "record " << c.record << ": " << lines[i].toStdString();
  }
}

TEST(WindowCheck, WriteAndCheckInOneCommandTellsOneVerdictAndFindsWhatTheRadioTookWrongly) {
  {
    SimRadio sim({"--default-band", "1"});
    ScriptedPrompter prompts;
    Station s(sim.path());
    test::put(*s.window, test::patterned_blok(1, 5));
    // Write and check run as one command that ends in a single message. It carries the check's
    // caption, and its text joins the write's result and the verdict.
    s.window->WriteVerifyClick();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Сверка с радиостанцией"));
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("Запись данных успешно завершена.\rРадиостанция соответствует набору параметров."));
    EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Information);
    // All 56 records are written, then read once for the check, and only the write leaves a
    // backup.
    EXPECT_EQ(sim.records().size(), 56u);
    EXPECT_EQ(sim.log_of("cmd rEAD").size(), 1u);
    EXPECT_EQ(s.backups("*_write*.t12").size(), 1);
  }
  {
    SimRadio sim({"--default-band", "1", "--corrupt-record", "5"});
    ScriptedPrompter prompts;
    Station s(sim.path());
    test::put(*s.window, test::patterned_blok(1, 5));
    s.window->WriteVerifyClick();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
    const QStringList lines = prompts.messages[0].text.split(QLatin1Char('\r'));
    // Three lines: the write's success, the mismatch header, and the one record that differs.
    ASSERT_EQ(lines.size(), 3) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Запись данных успешно завершена."));
    EXPECT_EQ(lines[1], QStringLiteral("Радиостанция не соответствует набору параметров (в наборе → в радиостанции):"));
    // Record 5 is the first of channel 3's two records.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Канал 3: частота ПРМ "))) << lines[2].toStdString();
  }
  {
    SimRadio sim({"--band", "0"});
    ScriptedPrompter prompts;
    Station s(sim.path());
    // No set is put, so the window's starting set goes to a radio that announces band 0. That
    // radio refuses the write with an error, and no check follows.
    s.window->WriteVerifyClick();
    ASSERT_EQ(prompts.messages.size(), 1u) << "a refused write is not checked";
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка"));
    EXPECT_TRUE(sim.log_of("cmd rEAD").empty());
  }
}

TEST(WindowCheck, ARadioThatDoesNotAnswerIsAFailedReadAndNoVerdict) {
  // The radio never answers, so the check fails at its read and gives no verdict.
  SimRadio sim({"--fault", "silent"});
  ScriptedPrompter prompts;
  Station s(sim.path());
  s.window->VerifyClick();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка чтения данных"));
  // The window is enabled again after the failure.
  EXPECT_TRUE(s.window->isEnabled());
}

TEST(WindowBackups, EveryReadAndWriteLeavesACopyOfTheSet) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(1, 2);
  // The timeout byte is zeroed in the radio's memory, so the later poke to 0x02 is a change the
  // writes must carry.
  radio[layout::kTimeoutTimer] = 0;
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  ScriptedPrompter prompts;
  Station s(sim.path());
  TForm1& w = *s.window;

  w.N12Click();
  const QStringList reads = s.backups("*_read*.t12");
  ASSERT_EQ(reads.size(), 1);
  EXPECT_EQ(s.backup(reads[0]), bytes(w.blok())) << "the copy is the set the read left in the window";
  // Backup names start with the date and time, then the operation. An optional numeric suffix
  // keeps a second copy made in the same second.
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_read(_\\d+)?\\.t12$")
                  .match(reads[0])
                  .hasMatch())
      << reads[0].toStdString();

  test::poke(w, [&](Blok& b) { b[layout::kTimeoutTimer] = 0x02; });
  // Two writes in quick succession must leave two write copies, each equal to the set that was
  // sent.
  w.N13Click();
  w.N13Click();
  const QStringList writes = s.backups("*_write*.t12");
  ASSERT_EQ(writes.size(), 2) << "a second write in the same second keeps the first copy";
  for (const QString& name : writes) EXPECT_EQ(s.backup(name), bytes(w.blok()));
  // Three messages: the read's success and the two writes' successes. The backups add nothing.
  EXPECT_EQ(prompts.messages.size(), 3u) << "backups that work say nothing";
}

TEST(WindowBackups, TheReadCopyIsOnDiskWhileTheSuccessMessageIsShown) {
  SimRadio sim({"--default-band", "2"});
  ScriptedPrompter prompts;
  Station s(sim.path());
  QStringList on_disk;
  QByteArray copy;
  // while_shown runs while a message is on screen. It snapshots the read backup only for the
  // read-success message, which proves the file already exists when the user is told.
  prompts.while_shown = [&](const test::AskedMessage& m) {
    if (m.caption != QStringLiteral("Чтение")) return;
    on_disk = s.backups("*_read*.t12");
    if (!on_disk.isEmpty()) copy = s.backup(on_disk[0]);
  };
  s.window->N12Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Чтение данных успешно завершено."));
  ASSERT_EQ(on_disk.size(), 1) << "the copy is written before the user is told the read worked";
  EXPECT_EQ(copy, bytes(s.window->blok()));
}

TEST(WindowBackups, TheWriteCopyIsTakenBeforeAnythingIsSent) {
  SimRadio sim({"--fault", "silent"});
  ScriptedPrompter prompts;
  Station s(sim.path());
  s.window->N13Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка записи данных"));
  // The pattern has no suffix, and exactly one copy exists although the radio never answered. So
  // the copy is made before any byte is sent.
  EXPECT_EQ(s.backups("*_write.t12").size(), 1);
  EXPECT_TRUE(s.backups("*_read*.t12").isEmpty()) << "a failed read copies nothing";
}

TEST(WindowBackups, ABackupFolderThatCannotBeMadeIsToldOnceAndStopsNothing) {
  SimRadio sim({"--default-band", "1"});
  ScriptedPrompter prompts;
  Station s(sim.path());
  TForm1& w = *s.window;
  // A plain file where the folder should be: no one, root included, can make the folder.
  QFile blocker(w.backup_folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("x");
  blocker.close();

  // The read still succeeds, even though its backup cannot be written.
  w.N12Click();
  ASSERT_EQ(prompts.messages.size(), 2u);
  // The copy is attempted before the success is told, so its failure comes first.
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Не удалось сохранить резервную копию")));
  // The warning names the folder with the platform's native separators.
  EXPECT_TRUE(prompts.messages[0].text.contains(QDir::toNativeSeparators(w.backup_folder())));
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("Чтение данных успешно завершено."));

  // The new timeout value 0x04 lets the read below prove it fetched what this write sent.
  test::poke(w, [&](Blok& b) { b[layout::kTimeoutTimer] = 0x04; });
  w.N13Click();
  w.N12Click();
  // The write and the second read add only their success messages, so the backup warning is not
  // repeated.
  ASSERT_EQ(prompts.messages.size(), 4u) << "told once a run";
  EXPECT_EQ(prompts.messages[2].text, QStringLiteral("Запись данных успешно завершена."));
  EXPECT_EQ(prompts.messages[3].text, QStringLiteral("Чтение данных успешно завершено."));
  EXPECT_EQ(sim.records().size(), 56u);
  EXPECT_EQ(w.blok()[layout::kTimeoutTimer], 0x04) << "the read brought back what was written";
}

}  // namespace
}  // namespace tirel
