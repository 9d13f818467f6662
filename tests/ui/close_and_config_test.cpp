// Closing the window: the save question only for a modified set, and config.ini written back.
#include <QDir>
#include <QFileInfo>

#include "blok/default_blok.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

class Closing : public WindowTest {
 protected:
  // Counts only the messages that are exactly the save question, so the error boxes of a failed
  // save are not counted with them.
  int save_questions() const {
    int n = 0;
    for (const AskedMessage& m : prompter.messages)
      if (m.text == QString::fromUtf8("Параметры были изменены. Сохранить файл параметров?")) ++n;
    return n;
  }
};

TEST_F(Closing, UnmodifiedSetClosesWithoutAQuestion) {
  TForm1& w = open_window();
  // An unmodified set closes through N10Click with neither a question nor a save dialog.
  w.N10Click();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(prompter.save_dialogs, 0);
}

TEST_F(Closing, ModifiedSetAsksOnceAndNoClosesWithoutSaving) {
  TForm1& w = open_window();
  w.set_current_file_name(path("Save/a.t12"));
  w.set().mark_modified();
  // The prompter hands out queued answers in order, one per message box.
  prompter.answers = {QMessageBox::No};
  w.close();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Внимание"));
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Question);
  EXPECT_EQ(prompter.messages[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // After No, nothing is written to the current file name.
  EXPECT_FALSE(QFileInfo::exists(path("Save/a.t12")));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(Closing, YesSavesToTheCurrentFile) {
  TForm1& w = open_window();
  w.set_current_file_name(path("Save/a.t12"));
  // poke changes one byte so that the saved file can be told apart from the default set.
  poke(w, [&](Blok& b) { b[779] = 0x27; });
  w.set().mark_modified();
  prompter.answers = {QMessageBox::Yes};
  w.close();
  EXPECT_EQ(save_questions(), 1);
  // Yes writes the blok to the current file name byte for byte, with no save dialog.
  EXPECT_EQ(read_file(path("Save/a.t12")), blok_bytes(w.blok()));
}

// Yes goes on only once the set is on disk: a cancelled save dialog or a failed save keeps the
// window open, and the next close asks again.
TEST_F(Closing, YesWithACancelledDialogOrAFailedSaveKeepsTheWindowOpen) {
  // With no current file name, Yes opens the save dialog; with no save name queued it is
  // cancelled, so nothing is written and close returns false.
  TForm1& w = open_window();
  poke(w, [&](Blok& b) { b[779] = 0x27; });
  prompter.answers = {QMessageBox::Yes};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(prompter.save_dialogs, 1);
  EXPECT_TRUE(QDir(path("Save")).entryList(QDir::Files).isEmpty());

  // A folder where the file should be makes the save fail. The second queued answer, Ok, dismisses
  // the error box, and save_dialogs stays 1 because a current name now exists.
  QDir().mkdir(path("Save/folder.t12"));
  w.set_current_file_name(path("Save/folder.t12"));
  prompter.answers = {QMessageBox::Yes, QMessageBox::Ok};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(save_questions(), 2);
  EXPECT_EQ(prompter.save_dialogs, 1);

  // Cancel keeps the window open and the changed byte still in the blok.
  prompter.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(save_questions(), 3);
  EXPECT_EQ(w.blok()[779], 0x27);

  // Only No finally closes the window, and the Save folder still holds no files.
  prompter.answers = {QMessageBox::No};
  EXPECT_TRUE(w.close());
  EXPECT_EQ(save_questions(), 4);
  EXPECT_TRUE(QDir(path("Save")).entryList(QDir::Files).isEmpty());
}

TEST_F(Closing, PositionAndProgrammerComeBackOnTheNextStart) {
  TForm1& w = open_window();
  w.move(200, 150);
  w.programmer_mode = 0;
  w.port_index = 2;
  // Closing writes the position and programmer choice to config.ini, and window.reset lets
  // open_window build a fresh window that reads them back.
  w.close();
  window.reset();
  TForm1& again = open_window();
  EXPECT_EQ(again.pos(), QPoint(200, 150));
  EXPECT_EQ(again.programmer_mode, 0);
  EXPECT_EQ(again.port_index, 2);
}

TEST_F(Closing, ConfigKeepsTheUsersOwnLines) {
  const QByteArray mine = QByteArray("; my notes\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n") +
                          QByteArray::fromHex("5bcee1f9e8e55d0d0a") + "Extra=7\r\n" +
                          QByteArray::fromHex("d53d3330300d0a");  // Х=300
  ASSERT_TRUE(write_file(path("config.ini"), mine));
  TForm1& w = open_window();
  // The window starts at the X given in the user's file.
  EXPECT_EQ(w.x(), 300);
  w.move(40, 50);
  w.close();
  const QByteArray after = read_file(path("config.ini"));
  EXPECT_TRUE(after.startsWith("; my notes\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n")) << after.toStdString();
  EXPECT_TRUE(after.contains("Extra=7\r\n"));
  EXPECT_TRUE(after.contains(QByteArray::fromHex("d53d34300d0a")));  // Х=40
  EXPECT_TRUE(after.contains(QByteArray::fromHex("d33d35300d0a")));  // У=50
  // The old value must be replaced, not kept next to the new one.
  EXPECT_FALSE(after.contains(QByteArray::fromHex("d53d333030")));
}

TEST_F(Closing, ConfigThatCannotBeCreatedIsReportedOnceAndTheProgramRuns) {
  // Reading the config fails, so the defaults are used: position (10, 10) and the set new_blok(1).
  QDir().mkdir(path("config.ini"));  // a folder where the file should be
  TForm1& w = open_window();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("config.ini")));
  EXPECT_EQ(w.pos(), QPoint(10, 10));
  EXPECT_EQ(w.blok(), new_blok(1));
  w.close();
  // Closing does not repeat the warning given at start.
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_FALSE(w.isVisible());
}

// A config.ini that is a device or far too big is not read (the defaults are used), is told once,
// and is neither read nor rewritten at close.
TEST_F(Closing, ConfigThatIsADeviceOrTooBigKeepsTheDefaultsAndIsLeftAlone) {
  // A link to /dev/zero gives a config path that names a device rather than a regular file.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("config.ini")));
  {
    TForm1& w = open_window();
    ASSERT_EQ(prompter.messages.size(), 1u);
    // The message's parts are joined by "\r", the line break used in the prompter's texts.
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Не удалось прочитать файл настроек программы\r") +
                                             path("config.ini") +
                                             QStringLiteral("\r\rУказано устройство, а не файл: ") + path("config.ini") +
                                             QStringLiteral("\r\rПрограмма работает с настройками по умолчанию; "
                                                            "файл не будет перезаписан."));
    EXPECT_EQ(w.pos(), QPoint(10, 10));
    w.move(300, 200);
    w.close();
    EXPECT_EQ(prompter.messages.size(), 1u);
    // The link is still in place, so the file was not replaced at close.
    EXPECT_EQ(QFileInfo(path("config.ini")).symLinkTarget(), QStringLiteral("/dev/zero"));
  }
  ASSERT_TRUE(QFile::remove(path("config.ini")));
  // A short head followed by 1 MiB of spaces takes the file past the 1 MB limit named in the
  // message.
  const QByteArray big = QByteArray("[\xce\xe1\xf9\xe8\xe5]\r\n\xd5=400\r\n") + QByteArray(1024 * 1024, ' ');
  ASSERT_TRUE(write_file(path("config.ini"), big));
  prompter.messages.clear();
  TForm1& w = open_window();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(
      QStringLiteral("\r\rФайл больше 1 МБ — это не файл настроек программы: ") + path("config.ini") + QStringLiteral("\r\r")));
  EXPECT_EQ(w.pos(), QPoint(10, 10)) << "Х=400 in a file not read";
  w.close();
  QFile after(path("config.ini"));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // The file is the same byte for byte after close.
  EXPECT_EQ(after.readAll(), big);
}

TEST_F(Closing, ConfigThatCannotBeWrittenAtCloseIsReportedOnce) {
  TForm1& w = open_window();
  // The folder appears only after start, so reading succeeded and the failure comes at close; the
  // second close must not report it again.
  ASSERT_TRUE(QFile::remove(path("config.ini")));
  QDir().mkdir(path("config.ini"));
  w.close();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("config.ini")));
  w.close();
  EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace tirel::test
