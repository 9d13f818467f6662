// The window's radio commands: messages, the port dialog loop, the window lock, USB mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "blok/layout.h"
#include "blok_pattern.h"
#include "link/texts.h"
#include "scripted_prompter.h"
#include "sim_radio.h"
#include "ui/radio_link.h"

namespace tirel {
namespace {

using test::ScriptedPrompter;
using test::SimRadio;

// The three integers are declared before `link`, so they are built before RadioLink is given them.
// The link writes through them: the chosen port index and the stop_polling flag are seen here
// after calls.
struct Window {
  QMainWindow main;
  std::int32_t mode = 1;
  std::int32_t index = 0;
  std::uint8_t stop_polling = 0;
  RadioLink link{&main, mode, index, stop_polling};
  // Port numbers lead to the given devices; any other number is a port that will not open.
  void ports(std::map<int, QString> devices) {
    // The map is copied into the callback. A number it lacks gives a /dev/tirel-missing-N path,
    // which the warning texts below quote.
    link.resolve_port = [devices](int n) {
      auto it = devices.find(n);
      return it == devices.end() ? QStringLiteral("/dev/tirel-missing-%1").arg(n) : it->second;
    };
  }
};

void expect_message(const test::AskedMessage& m, const LinkMessage& expected) {
  // Any icon other than information is expected to show as a warning.
  EXPECT_EQ(m.icon, expected.icon == LinkMessage::Icon::information ? QMessageBox::Information : QMessageBox::Warning);
  EXPECT_EQ(m.caption, expected.caption_text());
  EXPECT_EQ(m.text, expected.body_text());
}

// The apply callback runs while the window is still locked, with the progress already hidden and
// no message yet. The success box comes next, still while locked, and the window is unlocked only
// after it closes.
TEST(ReadCommand, SuccessAppliesWhileTheWindowIsLockedThenTellsTheUser) {
  QTemporaryDir dir;
  SimRadio sim({"--memory", SimRadio::memory_file(dir, test::patterned_blok(0, 9))});
  ScriptedPrompter prompts;
  Window w;
  w.ports({{1, sim.path()}});
  w.main.show();
  bool told_while_locked = false;
  prompts.while_shown = [&](const test::AskedMessage&) { told_while_locked = !w.main.isEnabled(); };
  bool applied = false, locked_meanwhile = false;
  const bool ok = w.link.read([&](const ReadBuffer& rb) {
    applied = true;
    locked_meanwhile = !w.main.isEnabled();
    EXPECT_FALSE(w.link.progress().isVisible());
    EXPECT_EQ(answered_band(rb), 0);
    EXPECT_TRUE(prompts.messages.empty()) << "the message follows the redraw";
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(applied);
  EXPECT_TRUE(locked_meanwhile);
  EXPECT_TRUE(told_while_locked) << "a read's success is its last step before the unlock";
  EXPECT_TRUE(w.main.isEnabled());
  ASSERT_EQ(prompts.messages.size(), 1u);
  expect_message(prompts.messages[0], link_text::kReadDone);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Чтение данных успешно завершено."));
}

// COM1 has no device behind it, so one warning names both the port and its path, and No ends the
// read. The two-second bound shows the read does not wait on the unopened port. The window ends
// unlocked with the progress hidden.
TEST(ReadCommand, AMissingPortIsNamedWithItsDeviceAndNoEndsTheReadWithoutASecondBox) {
  ScriptedPrompter prompts;
  prompts.answers = {QMessageBox::No};
  Window w;
  w.ports({});
  bool applied = false;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(w.link.read([&](const ReadBuffer&) { applied = true; }));
  EXPECT_LT(clock.elapsed(), 2000) << "no calls into a port that is not open";
  EXPECT_FALSE(applied);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Предупреждение"));
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("Не удается открыть порт COM1 (/dev/tirel-missing-1).\r"
                           "Устройство /dev/tirel-missing-1 не найдено: подключите кабель программатора или "
                           "выберите другой порт.\rВыбрать другой COM-порт?"));
  EXPECT_EQ(prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(w.main.isEnabled());
  EXPECT_FALSE(w.link.progress().isVisible());
}

// Answers the programmer dialog, once it is up, by picking `item` and pressing Да.
void answer_dialog(TForm2& d, int item) {
  // Waits 50 ms so the dialog's modal loop is running. It checks that the dialog is the active
  // modal widget and is enabled, then picks the item and presses Да. The dialog is captured by
  // reference, so it must outlive the timer.
  QTimer::singleShot(50, [&d, item] {
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    ASSERT_TRUE(d.isEnabled()) << "the dialog works while the main window is locked";
    d.port_items[static_cast<std::size_t>(item)]->click();
    d.Button1->click();
  });
}

// Trace: COM1 fails and Yes opens the dialog, where item 1 (COM2) is picked. COM2 fails too, Yes
// opens the dialog again, and item 2 (COM3) is picked and reads. The chosen index 2 ends up in the
// window's field, mode stays 1, and three messages are shown.
TEST(ReadCommand, YesLeadsToTheDialogAndTheNewPortIsTriedAtOnce) {
  SimRadio sim;
  ScriptedPrompter prompts;
  prompts.answers = {QMessageBox::Yes, QMessageBox::Yes};
  Window w;
  w.main.show();
  w.ports({{3, sim.path()}});
  // COM1 fails, COM2 is chosen and fails too (the warning names COM2), COM3 is chosen and reads.
  QTimer::singleShot(0, [&] {
    answer_dialog(w.link.dialog(), 1);
  });
  int shown = 0;
  // The finished signal fires on every close, and the counter arms the second answer only after
  // the first dialog.
  QObject::connect(&w.link.dialog(), &QDialog::finished, [&] {
    if (++shown == 1) answer_dialog(w.link.dialog(), 2);
  });
  EXPECT_TRUE(w.link.read({}));
  EXPECT_EQ(w.index, 2);
  EXPECT_EQ(w.mode, 1);
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Не удается открыть порт COM1 (/dev/tirel-missing-1).")));
  EXPECT_TRUE(prompts.messages[1].text.startsWith(QStringLiteral("Не удается открыть порт COM2 (/dev/tirel-missing-2).")));
  expect_message(prompts.messages[2], link_text::kReadDone);
}

// The resolver never finds a device. In the first call the dialog callback changes nothing, as if
// left with Нет. In the second it sets index back to 0, the port that just failed. Each call fails
// after one warning, and the port is left closed.
TEST(ComOpen, SamePortChosenAgainOrDialogLeftEndsWithThePortClosed) {
  ScriptedPrompter prompts;
  prompts.answers = {QMessageBox::Yes, QMessageBox::Yes};
  SerialPort port;
  std::int32_t index = 0;
  int dialogs = 0;
  auto resolve = [](int n) { return QStringLiteral("/dev/tirel-missing-%1").arg(n); };
  EXPECT_FALSE(com_open(port, index, resolve, [&] { ++dialogs; }));  // dialog left with Нет
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_FALSE(com_open(port, index, resolve, [&] { index = 0; }));  // same port confirmed
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_FALSE(port.is_open());
}

TEST(WriteCommand, RefusalsAndFailuresHaveTheirOwnMessagesAndUnlockTheWindow) {
  struct Case {
    QStringList args;
    LinkMessage expected;
    const char* text;
  };
  // Each case starts the simulated radio with its options and expects the body text with the cause
  // added after a line break.
  const Case cases[] = {
      {{"--model", "3"}, link_text::kUnsupportedModel, "Данная радиостанция не поддерживается\rПО Тирель-12."},
      {{"--band", "2"}, link_text::kWrongBand,
       "Данная радиостанция не соответствует\rвыбранному диапазону частот\r"
       "Диапазон радиостанции: 400МГц - 420МГц.\rДиапазон набора: 146МГц - 174МГц (Р17)."},
      {{"--fault", "silent"}, link_text::kWriteFailed,
       "Данные не записаны. Проверьте включена ли радиостанция и\rподключение кабеля программатора.\r"
       "Радиостанция не ответила."},
  };
  for (const Case& c : cases) {
    // Labels any failure with the simulated radio's options.
    SCOPED_TRACE(c.args.join(' ').toStdString());
    SimRadio sim(c.args);
    ScriptedPrompter prompts;
    Window w;
    w.ports({{1, sim.path()}});
    const Blok b = new_blok(1);
    EXPECT_FALSE(w.link.write(b));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, c.expected.caption_text());
    EXPECT_EQ(prompts.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_TRUE(w.main.isEnabled());
    EXPECT_FALSE(w.link.progress().isVisible());
    // A refused or failed write sends no record the radio keeps.
    EXPECT_TRUE(sim.records().empty());
  }
  // The body texts alone lack the detail line, so the detail is appended only to the shown
  // message.
  EXPECT_EQ(link_text::kUnsupportedModel.body_text(), QStringLiteral("Данная радиостанция не поддерживается\rПО Тирель-12."));
  EXPECT_EQ(link_text::kWrongBand.body_text(),
            QStringLiteral("Данная радиостанция не соответствует\rвыбранному диапазону частот"));
  EXPECT_EQ(link_text::kWriteFailed.body_text(),
            QStringLiteral("Данные не записаны. Проверьте включена ли радиостанция и\rподключение кабеля "
                           "программатора."));
}

TEST(WriteCommand, AWriteCutAfterRecordsWentOutSaysTheRadioHoldsAnIncompleteSet) {
  SimRadio sim({"--fault", "vanish=300"});  // the cable is pulled after 25 records of 12 bytes
  ScriptedPrompter prompts;
  Window w;
  w.ports({{1, sim.path()}});
  EXPECT_FALSE(w.link.write(new_blok(1)));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка записи данных"));
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("Запись прервана: радиостанция приняла только часть записей и теперь хранит\r"
                           "неполный набор параметров. Запишите набор в радиостанцию ещё раз.\r"
                           "Проверьте включена ли радиостанция и подключение кабеля программатора.\r"
                           "Кабель программатора отключился во время обмена."));
  EXPECT_TRUE(w.main.isEnabled());
}

// Unlike a read, the success box appears only once the window is unlocked and the progress is
// gone.
TEST(WriteCommand, SuccessIsToldAfterTheWindowIsUnlocked) {
  SimRadio sim;
  ScriptedPrompter prompts;
  Window w;
  w.ports({{1, sim.path()}});
  w.main.show();
  bool told_while_free = false, progress_gone = false;
  prompts.while_shown = [&](const test::AskedMessage&) {
    told_while_free = w.main.isEnabled();
    progress_gone = !w.link.progress().isVisible();
  };
  EXPECT_TRUE(w.link.write(new_blok(1)));
  EXPECT_TRUE(told_while_free);
  EXPECT_TRUE(progress_gone);
  ASSERT_EQ(prompts.messages.size(), 1u);
  expect_message(prompts.messages[0], link_text::kWriteDone);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Запись данных успешно завершена."));
  // A full write sends 56 records.
  EXPECT_EQ(sim.records().size(), 56u);
}

// With mode 0 and no cable found, both read and write fail with the cable-missing message and
// exchange nothing. stop_polling stays 0, so the status panel keeps polling.
TEST(UsbProgrammer, WithoutTheCableNothingIsExchangedAndNothingChanges) {
  ScriptedPrompter prompts;
  Window w;
  w.mode = 0;
  w.link.find_usb_port = [] { return std::nullopt; };
  bool applied = false;
  EXPECT_FALSE(w.link.read([&](const ReadBuffer&) { applied = true; }));
  EXPECT_FALSE(w.link.write(new_blok(1)));
  EXPECT_FALSE(applied);
  ASSERT_EQ(prompts.messages.size(), 2u);
  for (const auto& m : prompts.messages) expect_message(m, link_text::kUsbCableMissing);
  EXPECT_EQ(w.stop_polling, 0) << "the status panel goes on looking for the cable";
  EXPECT_TRUE(w.main.isEnabled());
}

// No COM port is set, so success here shows the exchange went through the cable's port.
// stop_polling is 1 only during the exchange. Byte 6 of record 20 after the read equals the
// simulated radio's byte at the same offset.
TEST(UsbProgrammer, TheCablesOwnPortCarriesTheSameExchanges) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(2, 4);
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  ScriptedPrompter prompts;
  Window w;
  w.mode = 0;
  w.ports({});  // no COM port would do
  const QString cable = sim.path();
  w.link.find_usb_port = [cable]() -> std::optional<QString> { return cable; };
  Blok mine = new_blok(1);
  std::uint8_t polling_during = 0;
  EXPECT_TRUE(w.link.read([&](const ReadBuffer& rb) {
    polling_during = w.stop_polling;
    apply_read(rb, mine);
  }));
  EXPECT_EQ(polling_during, 1) << "no look at the USB bus while the cable works";
  EXPECT_EQ(w.stop_polling, 0);
  EXPECT_EQ(record(mine, 20)[6], radio[record_offset(20) + 6]);
  EXPECT_TRUE(w.link.write(mine));
  ASSERT_EQ(prompts.messages.size(), 2u);
  expect_message(prompts.messages[0], link_text::kReadDone);
  expect_message(prompts.messages[1], link_text::kWriteDone);
}

}  // namespace
}  // namespace tirel
