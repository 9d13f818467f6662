// "Печать" in the main window: the sheet carries what the window shows, the parameter set is
// left alone, and an engine error leaves the next "Печать" working.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <memory>

#include "blok/layout.h"
#include "blok/report_params.h"
#include "fixed_setup.h"
#include "pdf_words.h"
#include "print/sheet_painter.h"
#include "scripted_prompter.h"
#include "sheet_expectation.h"
#include "ui/main_window.h"

namespace tirel::test {
namespace {

// Each test gets a fresh folder, prompter, print setup and window. setup is declared before
// window, so it outlives the window that is given its address.
class PrintCommand : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ScriptedPrompter prompter;  // outlives the window
  FixedSetup setup;
  std::unique_ptr<TForm1> window;

  QString path(const QString& name) const { return dir.filePath(name); }
  // The window is built on the test folder and replaces any window the test opened before.
  TForm1& open_window() {
    window = std::make_unique<TForm1>(dir.path());
    return *window;
  }

  // Leaves the window with channel 4 off, channel 11 without transmit, a file name in Save and the
  // modified mark, so that printing can be checked against each of them.
  TForm1& window_with_edits() {
    TForm1& w = open_window();
    w.RvSystem1.set_setup(&setup);
    Blok b = w.blok();
    set_channel_flag(b, 4, layout::ChannelFlag::on, false);
    set_channel_flag(b, 11, layout::ChannelFlag::tx_enabled, false);
    w.set().start(b, {});
    w.set_current_file_name(path("Save/set.t12"));
    w.set().mark_modified();
    return w;
  }
};

TEST_F(PrintCommand, SheetShowsTheWindowAndLeavesTheSetAlone) {
  TForm1& w = window_with_edits();
  const Blok before = w.blok();
  const QString pdf = path("sheet.pdf");
  setup.answer = FixedSetup::pdf(pdf);

  // N8Click runs the print command; setup.answer supplies the PDF path, so no dialog stops it.
  w.N8Click();

  EXPECT_TRUE(prompter.messages.empty());
  ASSERT_EQ(pdf_page_count(pdf), 1);
  const QStringList faults = check_sheet_words(pdf_words(pdf), expected_sheet(w.view(), print::print_date_text()));
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  // What the window shows gives the same 173 texts as the set opened from a file would.
  EXPECT_EQ(report_params(w.view()), report_params(view_after_open(before, ",")));
  // After printing, the window still shows channel 4 off. The set bytes, the modified mark and the
  // file name are unchanged, and the report project is closed again.
  EXPECT_TRUE(w.for_tests().channel_off_box(4)->isChecked());
  EXPECT_EQ(w.blok(), before);
  EXPECT_TRUE(w.modified());
  EXPECT_EQ(w.current_file_name(), path("Save/set.t12"));
  EXPECT_FALSE(w.RvProject1.is_open());
}

TEST_F(PrintCommand, PrintingAnUnmodifiedSetDoesNotMarkItModified) {
  TForm1& w = open_window();
  w.RvSystem1.set_setup(&setup);
  setup.answer = FixedSetup::pdf(path("plain.pdf"));
  w.N8Click();
  // Printing neither marks an unmodified set as modified nor gives it a file name.
  EXPECT_FALSE(w.modified());
  EXPECT_EQ(w.current_file_name(), "");
  EXPECT_EQ(pdf_page_count(path("plain.pdf")), 1);
}

TEST_F(PrintCommand, MenuCommandPrintsAndAnEngineErrorLeavesTheNextPrintWorking) {
  TForm1& w = window_with_edits();
  // The menu action is found by its object name N8 and triggered as the user would trigger it.
  QAction* print = w.findChild<QAction*>(QStringLiteral("N8"));
  ASSERT_NE(print, nullptr);

  // The folder "no folder" does not exist, so the engine fails. One critical message follows, the
  // project is left open and the set stays modified.
  setup.answer = FixedSetup::pdf(path("no folder/sheet.pdf"));
  print->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(w.RvProject1.is_open());
  EXPECT_TRUE(w.modified());

  // Despite the project left open, the next print succeeds with no new message, and setup was
  // asked once per print.
  setup.answer = FixedSetup::pdf(path("sheet.pdf"));
  print->trigger();
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(pdf_page_count(path("sheet.pdf")), 1);
  EXPECT_EQ(setup.asked, 2);
}

}  // namespace
}  // namespace tirel::test
