// A read from the radio is one undo step, and undo waits while the radio is talked to. The set
// read is no longer the file that was open: Save asks for a name, undo gives the name back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "blok/default_blok.h"
#include "blok_pattern.h"
#include "scripted_prompter.h"
#include "sim_radio.h"
#include "ui/main_window.h"
#include "window_fixture.h"
#include "window_on_sim.h"

namespace tirel {
namespace {

TEST(WindowReadUndo, AReadIsOneStepUndoneWithItsBandAndLockedMeanwhile) {
  QTemporaryDir dir;
  const Blok radio = test::patterned_blok(3, 2);
  test::SimRadio sim({"--memory", test::SimRadio::memory_file(dir, radio)});
  test::ScriptedPrompter prompts;
  test::WindowOnSim p(sim.path());
  TForm1& w = *p.window;
  w.show();
  QComboBox* squelch = w.for_tests().setting_list(203);  // squelch 9: a step to undo
  squelch->setCurrentIndex(8);
  emit squelch->activated(8);
  const Blok edited = w.blok();
  bool undone_meanwhile = true;
  QTimer::singleShot(400, [&] {
    w.edit_action("Undo")->trigger();
    undone_meanwhile = w.blok() != edited;
  });
  w.N12Click();
  EXPECT_FALSE(undone_meanwhile);
  ASSERT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  EXPECT_EQ(w.edit_action("Undo")->text(), QString::fromUtf8("&Отменить: чтение параметров"));

  w.UndoClick();
  EXPECT_EQ(w.blok(), edited);
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 1);
  EXPECT_EQ(w.band_limits().lower, 136000000);
  EXPECT_TRUE(w.modified());
  w.RedoClick();
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  for (int r = 1; r <= 32; ++r)
    for (int i = 0; i < 12; ++i) ASSERT_EQ(record(w.blok(), r)[i], record(radio, r)[i]) << "record " << r;
  w.UndoClick();
  w.UndoClick();
  EXPECT_EQ(w.blok(), new_blok(1));
}

TEST(WindowReadUndo, AfterAReadCtrlSAsksForANameAndTheOpenFileStaysAsItWas) {
  QTemporaryDir dir;
  test::SimRadio sim({"--memory", test::SimRadio::memory_file(dir, test::patterned_blok(1, 4))});
  test::ScriptedPrompter prompts;
  test::WindowOnSim p(sim.path());
  TForm1& w = *p.window;
  const QString file = p.folder.filePath(QStringLiteral("Save/uhf_set.t12"));
  Blok uhf = new_blok(3);
  uhf[779] = 0x21;
  const QByteArray on_disk = test::blok_bytes(uhf);
  ASSERT_TRUE(test::write_file(file, on_disk));
  w.show();
  const auto press = [&](Qt::Key k) {
    // The headless screen leaves the keyboard with the hidden progress window; a window
    // manager gives it back to the main window.
    if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, k, Qt::ControlModifier);
  };
  prompts.open_names = {file};
  press(Qt::Key_O);
  ASSERT_EQ(w.current_file_name(), file);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("uhf_set.t12[*] — ПО Тирель-12   Версия 1.1"));

  w.N12Click();
  ASSERT_EQ(w.for_tests().ComboBox1->currentIndex(), 1);
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Считано с радиостанции[*] — ПО Тирель-12   Версия 1.1"));
  EXPECT_TRUE(w.isWindowModified());
  prompts.save_names = {QString()};  // the dialog that asks for a name, cancelled
  press(Qt::Key_S);
  EXPECT_EQ(prompts.save_dialogs, 1);
  EXPECT_EQ(test::read_file(file), on_disk);

  // Undo gives the file's name back with its bytes; redo takes it away again.
  press(Qt::Key_Z);
  EXPECT_EQ(w.blok(), uhf);
  EXPECT_EQ(w.current_file_name(), file);
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("uhf_set.t12[*] — ПО Тирель-12   Версия 1.1"));
  press(Qt::Key_Y);
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Считано с радиостанции[*] — ПО Тирель-12   Версия 1.1"));
  press(Qt::Key_Z);

  // So does a change of band.
  prompts.answers = {QMessageBox::Yes};
  w.for_tests().ComboBox1->setCurrentIndex(4);
  emit w.for_tests().ComboBox1->activated(4);
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Новый набор[*] — ПО Тирель-12   Версия 1.1"));
  press(Qt::Key_Z);
  EXPECT_EQ(w.current_file_name(), file);
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  EXPECT_FALSE(w.modified());
  press(Qt::Key_S);
  EXPECT_EQ(prompts.save_dialogs, 1);
  EXPECT_EQ(test::read_file(file), on_disk);
}

}  // namespace
}  // namespace tirel
