// The main window's radio commands, as the user runs them from the menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTimer>

#include "blok/bands.h"
#include "blok/layout.h"
#include "blok_pattern.h"
#include "link/texts.h"
#include "scripted_prompter.h"
#include "sim_radio.h"
#include "ui/main_window.h"
#include "ui/programmers.h"
#include "ui/progress.h"
#include "window_on_sim.h"

namespace tirel {
namespace {

using test::ScriptedPrompter;
using test::SimRadio;

using Program = test::WindowOnSim;

TEST(WindowRead, RadioMemoryBandAndLimitsShowAndRecords67To88StayWhileTheWindowWaits) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(3, 2);
  radio[layout::kTimeoutTimer] = 0;
  // The radio's memory holds a patterned band-3 set with the timeout byte zeroed.
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  w.show();
  const Blok before = w.blok();
  bool disabled_meanwhile = false, progress_meanwhile = false;
  // This fires 400 ms into the read, from inside N12Click's waiting. It records that the main
  // window is disabled and the progress window Form10 is shown and enabled. Both expectations hold
  // only if the read is still running then.
  QTimer::singleShot(400, [&] {
    disabled_meanwhile = !w.isEnabled();
    progress_meanwhile = w.for_tests().Form10->isVisible() && w.for_tests().Form10->isEnabled();
  });
  w.N12Click();
  EXPECT_TRUE(disabled_meanwhile);
  EXPECT_TRUE(progress_meanwhile);
  // After the read returns, the main window is enabled again and the progress window is hidden.
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(w.for_tests().Form10->isVisible());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Чтение данных успешно завершено."));
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Чтение"));
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Information);

  // The band list and the frequency limits follow the band that was read.
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  EXPECT_EQ(w.band_limits().lower, band_limits(3)->lower);
  EXPECT_EQ(w.band_limits().upper, band_limits(3)->upper);
  // Records 67–88 keep the window's earlier bytes, while records 1–32 take the radio's.
  for (int r = 67; r <= 88; ++r)
    for (int i = 0; i < 12; ++i) ASSERT_EQ(record(w.blok(), r)[i], record(before, r)[i]) << "record " << r;
  for (int r = 1; r <= 32; ++r)
    for (int i = 0; i < 12; ++i) ASSERT_EQ(record(w.blok(), r)[i], record(radio, r)[i]) << "record " << r;
  EXPECT_EQ(w.blok()[layout::kTimeoutTimer], 0);
  EXPECT_TRUE(w.modified()) << "the radio's set is in no file yet";
}

TEST(WindowRead, TheDemonstrationRadioOfDevRunVisiblyChangesTheWindow) {
  SimRadio sim({"--demo"});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  // The view is snapshotted so that every channel row and each of the first ten settings can be
  // shown to change.
  const WindowView before = w.view();
  ASSERT_EQ(before.rows[0].cells[0], "  150,000000");
  w.N12Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Чтение данных успешно завершено."));
  EXPECT_EQ(w.view().rows[0].cells[0], "  160,012500");
  EXPECT_EQ(w.view().rows[0].cells[2], "  164,612500");
  EXPECT_EQ(w.view().rows[12].cells[0], "  160,162500");
  EXPECT_EQ(w.view().rows[12].cells[2], "  160,162500");
  EXPECT_EQ(w.view().rows[15].cells[0], "") << "a switched-off channel shows empty";
  for (int n = 1; n <= kChannelCount; ++n) {
    EXPECT_NE(w.view().rows[n - 1].cells, before.rows[n - 1].cells) << "channel " << n;
    // In the demonstration memory, channels 14 and up are switched off.
    EXPECT_EQ(w.view().rows[n - 1].off_ticked, n >= 14) << "channel " << n;
  }
  EXPECT_TRUE(w.view().rows[11].inhibit_ticked);
  for (std::size_t k = 0; k < 10; ++k) EXPECT_NE(w.view().setting_index[k], before.setting_index[k]) << "setting " << k;
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 1);
}

TEST(WindowRead, BandCodeOutsideTheListKeepsTheListButRecord124StillComes) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(2, 2);
  // With a band code outside the list, the list keeps its entry, but the set's band byte still
  // becomes 7.
  radio[layout::kBandCode] = 7;
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  const int shown = w.for_tests().ComboBox1->currentIndex();
  w.N12Click();
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), shown);
  EXPECT_EQ(band_code(w.blok()), 7);
}

TEST(WindowRead, FailedReadLeavesTheParameterSetAlone) {
  // The radio stops partway through, so the read fails and the window's set must stay as it was.
  SimRadio sim({"--fault", "stop-after=200"});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  const Blok before = w.blok();
  w.N12Click();
  EXPECT_EQ(w.blok(), before);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка чтения данных"));
  EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(w.isEnabled());
}

TEST(WindowWrite, WritesTheShownSetAndTellsRefusals) {
  {
    SimRadio sim({"--band", "1"});
    ScriptedPrompter prompts;
    Program p(sim.path());
    p.window->N13Click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Запись данных успешно завершена."));
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Запись"));
    EXPECT_EQ(sim.records().size(), 56u);
    // The first record sent is the first 12 bytes of the window's set.
    EXPECT_EQ(sim.records()[0], std::vector<std::uint8_t>(p.window->blok().begin(), p.window->blok().begin() + 12));
  }
  {
    // A radio announcing band 0 refuses the default set. The error names both ranges, and no
    // record is sent.
    SimRadio sim({"--band", "0"});
    ScriptedPrompter prompts;
    Program p(sim.path());
    p.window->N13Click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("Данная радиостанция не соответствует\rвыбранному диапазону частот\r"
                             "Диапазон радиостанции: 136МГц - 150МГц.\rДиапазон набора: 146МГц - 174МГц (Р17)."));
    EXPECT_TRUE(sim.records().empty());
  }
}

TEST(WindowProgrammer, DialogChoiceShowsInTheStatusPanelAtTheNextTick) {
  ScriptedPrompter prompts;
  // No radio is needed, so the path is only a placeholder device.
  Program p("/dev/null");
  TForm1& w = *p.window;
  // Each tick refreshes the status panel from the current programmer choice.
  w.Timer1Timer();
  EXPECT_EQ(w.programmer_status(), QStringLiteral("Программатор COM1"));
  // N18Click opens a modal dialog. These clicks are queued to run inside its event loop: they pick
  // the third port entry and confirm.
  QTimer::singleShot(50, [&] {
    w.for_tests().Form2->port_items[2]->click();
    w.for_tests().Form2->Button1->click();
  });
  w.N18Click();
  // The port and mode change as soon as the dialog closes, but the status text changes only at the
  // next tick.
  EXPECT_EQ(w.port_index, 2);
  EXPECT_EQ(w.programmer_mode, 1);
  w.Timer1Timer();
  EXPECT_EQ(w.programmer_status(), QStringLiteral("Программатор COM3"));
}

// A radio whose memory holds another band than it announces: the set takes the announced band
// like the band list, and the next write into the same radio goes through.
TEST(WindowRead, TheSetFollowsTheBandTheRadioAnnounces) {
  QTemporaryDir dir;
  // The memory holds a band-2 set, while the radio announces band 3.
  SimRadio sim({"--memory", SimRadio::memory_file(dir, test::patterned_blok(2, 4)), "--band", "3"});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  w.N12Click();
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  // The set's byte 1480 takes the announced band, 3, not the one in the radio's memory.
  EXPECT_EQ(w.blok()[1480], 3);
  w.N13Click();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("Запись данных успешно завершена."));
  EXPECT_EQ(sim.records().size(), 56u);
}

// A radio that hands out a record with a header other than the layout's: the read keeps it as
// the radio sent it, and the write refuses the set before the radio hears a byte.
TEST(WindowWrite, ASetWithARecordOutOfPlaceIsRefusedNamingItAndNothingIsSent) {
  QTemporaryDir dir;
  Blok radio = test::patterned_blok(1, 6);
  // The third header byte of record 5 is cleared in the radio's memory.
  radio[static_cast<std::size_t>(record_offset(5) + 2)] = 0x00;
  SimRadio sim({"--memory", SimRadio::memory_file(dir, radio)});
  ScriptedPrompter prompts;
  Program p(sim.path());
  TForm1& w = *p.window;
  w.N12Click();
  ASSERT_EQ(record(w.blok(), 5)[2], 0x00);
  // Cleared so that the write's message is the only one left.
  prompts.messages.clear();
  w.N13Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("Ошибка записи данных"));
  EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("Набор параметров повреждён (запись 5 начинается с 57 00 00 08, а не с 57 00 20 08). "
                           "В радиостанцию ничего не передано."));
  // No program command reached the radio, so the refusal happens before anything is sent.
  EXPECT_TRUE(sim.log_of("cmd pROGRAM").empty());
  EXPECT_TRUE(sim.records().empty());
  EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace tirel
