// Help and the about box.
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "ui/help_window.h"
#include "ui/o_progr.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

using HelpAndAbout = WindowTest;

TEST_F(HelpAndAbout, HelpFromTheWorkingFolderOpensAtItsContents) {
  // The help file is written into the working folder before the window opens, with an element
  // whose id is contents.
  ASSERT_TRUE(write_file(path("Tirel12.html"),
                         QString::fromUtf8("<html><head><title>Справка</title></head><body>"
                                           "<h1 id=\"contents\">Содержание</h1><p>Чтение радиостанции</p></body></html>")
                             .toUtf8()));
  TForm1& w = open_window();
  w.N20Click();
  // The help window is looked for among the main window's children.
  auto* help = w.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->browser()->toPlainText().contains(QString::fromUtf8("Чтение радиостанции")));
  // No message when the file is found.
  EXPECT_TRUE(prompter.messages.empty());
  // Closed so that it does not stay open after the test.
  help->close();
}

TEST_F(HelpAndAbout, F1OpensHelpToo) {
  ASSERT_TRUE(write_file(path("Tirel12.html"), "<html><body><h1 id=\"contents\">x</h1></body></html>"));
  TForm1& w = open_window();
  // F1 only reaches a shown, active window.
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F1);
  auto* help = w.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  help->close();
}

TEST_F(HelpAndAbout, MissingHelpSaysWhereItWasLookedFor) {
  TForm1& w = open_window();
  w.N20Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Справка"));
  // The message names, with native separators, the path where the file was expected.
  EXPECT_TRUE(prompter.messages[0].text.contains(QDir::toNativeSeparators(path("Tirel12.html"))));
  const auto* help = w.findChild<HelpWindow*>();
  // Either no help window was made or it is hidden.
  EXPECT_TRUE(!help || !help->isVisible());
}

TEST_F(HelpAndAbout, AboutBoxShowsProgramAndVersionAndClosesOnEscape) {
  TForm1& w = open_window();
  // Form11 must exist before N21Click so its size and title can be read first.
  w.create_dialogs();
  ASSERT_NE(w.for_tests().Form11, nullptr);
  EXPECT_EQ(w.for_tests().Form11->windowTitle(), QString::fromUtf8("О программе"));
  EXPECT_EQ(w.for_tests().Form11->size(), QSize(328, 169));
  QString program, version;
  bool closed_by_escape = false;
  // N21Click does not return while the box is open, so the checks run on a 50 ms timer inside the
  // dialog's loop; if Escape leaves it open, reject ends it so the test does not hang.
  QTimer::singleShot(50, [&] {
    program = w.for_tests().Form11->Label1->text();
    version = w.for_tests().Form11->Label2->text();
    w.for_tests().Form11->Button1->setFocus();
    QTest::keyClick(w.for_tests().Form11->Button1, Qt::Key_Escape);
    closed_by_escape = !w.for_tests().Form11->isVisible();
    if (!closed_by_escape) w.for_tests().Form11->reject();
  });
  w.N21Click();
  EXPECT_EQ(program, QString::fromUtf8("ПО Тирель-12"));
  EXPECT_EQ(version, QString::fromUtf8("Версия 1.1"));
  EXPECT_TRUE(closed_by_escape);
  // Read after the box closed: the bold label and the button text outlast the dialog.
  EXPECT_TRUE(w.for_tests().Form11->Label1->font().bold());
  EXPECT_EQ(w.for_tests().Form11->Button1->text(), QString::fromUtf8("Закрыть"));
}

}  // namespace
}  // namespace tirel::test
