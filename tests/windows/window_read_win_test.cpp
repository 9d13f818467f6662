// The main window's read on Windows, through the COM port to the simulated radio on COM1.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>

#include "scripted_prompter.h"
#include "ui/main_window.h"

namespace tirel {
namespace {

TEST(WinPort, TheWindowsReadBringsTheRadiosBandThroughCom1) {
  QTemporaryDir folder;  // no config.ini: the COM programmer on COM1
  test::ScriptedPrompter prompts;
  TForm1 w(folder.path());
  w.create_dialogs();
  w.show();
  w.for_tests().ComboBox1->setCurrentIndex(4);
  w.N12Click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Чтение данных успешно завершено."));
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 1) << "the radio's band";
  EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace tirel
