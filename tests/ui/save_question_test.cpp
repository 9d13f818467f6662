// The save question before a set is replaced or the window closes (Да, Нет, Отмена), and the
// modified mark: a set is modified only while its bytes differ from those last opened, saved or
// built new.
#include "qstring_print.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "blok/default_blok.h"
#include "edit_fixture.h"
#include "ui/vvod.h"

namespace tirel::test {
namespace {

const char* const kQuestion = "Параметры были изменены. Сохранить файл параметров?";

class SaveQuestion : public ShownWindowTest {
 protected:
  int questions() const {
    int n = 0;
    for (const AskedMessage& m : prompter.messages) n += m.text == QString::fromUtf8(kQuestion);
    return n;
  }
  QString title() const { return window->windowTitle(); }
};

// The real message box, as the user sees it: Escape and the box's close button are Отмена.
class WithRealBoxes : public SaveQuestion {
 protected:
  void SetUp() override {
    SaveQuestion::SetUp();
    set_prompter(nullptr);
  }
  void TearDown() override { set_prompter(&prompter); }

  // Runs `act` with the message box answered by Escape; any other dialog (the open dialog) is
  // closed and counted.
  void escape_the_box(const std::function<void()>& act) {
    QObject::connect(&watch, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(d)) {
        box_text = box->text();
        box_buttons = box->standardButtons();
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        ++other_dialogs;
        d->reject();
      }
    });
    watch.start(10);
    act();
    QTest::qWait(200);
    watch.stop();
  }
  QTimer watch;
  QString box_text;
  QMessageBox::StandardButtons box_buttons;
  int other_dialogs = 0;
};

TEST_F(WithRealBoxes, EscapeInTheQuestionAfterCtrlOKeepsTheEditAndItsUndo) {
  TForm1& w = *window;
  click(1, 6);
  const Blok edited = w.blok();
  ASSERT_NE(edited, new_blok(1));
  escape_the_box([&] { key(Qt::Key_O); });
  EXPECT_EQ(box_text, QString::fromUtf8(kQuestion));
  EXPECT_EQ(box_buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(other_dialogs, 0) << "no open dialog after Отмена";
  EXPECT_EQ(w.blok(), edited);
  EXPECT_EQ(item_text("Undo"), QString::fromUtf8("Отменить: ширина канала, канал 1"));
  key(Qt::Key_Z);
  EXPECT_EQ(w.blok(), new_blok(1));
}

TEST_F(WithRealBoxes, EscapeInTheQuestionOnCloseLeavesTheWindowOpen) {
  TForm1& w = *window;
  click(2, 7);
  const Blok edited = w.blok();
  bool closed = true;
  escape_the_box([&] { closed = w.close(); });
  EXPECT_EQ(box_text, QString::fromUtf8(kQuestion));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.blok(), edited);
  EXPECT_TRUE(w.modified());
  EXPECT_EQ(other_dialogs, 0);
  EXPECT_TRUE(item_enabled("Undo"));
}

TEST_F(SaveQuestion, ACancelledEntryATabOntoABoxAndAnUndoneEditAskNothing) {
  TForm1& w = *window;
  w.for_tests().channel_off_box(1)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(w.for_tests().channel_off_box(1), Qt::Key_Tab);
  EXPECT_TRUE(w.for_tests().channel_off_box(2)->hasFocus());
  click_and_answer<TForm3>(3, 1, [](TForm3* f) { f->Button2->click(); });  // "Нет"
  EXPECT_FALSE(w.modified());
  EXPECT_FALSE(w.isWindowModified());

  click(4, 5);
  EXPECT_TRUE(w.isWindowModified());
  EXPECT_EQ(title(), QString::fromUtf8("Новый набор[*] — ПО Тирель-12   Версия 1.1"));
  key(Qt::Key_Z);
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SaveQuestion, TheSavedBytesAreTheBaselineAndTheTitleNamesTheFile) {
  TForm1& w = *window;
  const QString file = path(QStringLiteral("Save/set.t12"));
  click(1, 5);
  prompter.save_names = {file};
  key(Qt::Key_S);
  EXPECT_EQ(title(), QString::fromUtf8("set.t12[*] — ПО Тирель-12   Версия 1.1"));
  EXPECT_FALSE(w.isWindowModified());
  key(Qt::Key_Z);  // back before the save: differs from the file
  EXPECT_TRUE(w.isWindowModified());
  key(Qt::Key_Y);
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SaveQuestion, CancelBeforeNewOpenARecentFileOrAHandedOverFileKeepsTheSet) {
  TForm1& w = *window;
  const QString other = path(QStringLiteral("Save/other.t12"));
  ASSERT_TRUE(write_file(other, blok_bytes(new_blok(4))));
  prompter.open_names = {other};
  key(Qt::Key_O);
  click(1, 6);
  const Blok edited = w.blok();

  prompter.answers = {QMessageBox::Cancel};
  key(Qt::Key_N);
  prompter.answers = {QMessageBox::Cancel};
  w.findChild<QAction*>(QStringLiteral("Recent1"))->trigger();
  prompter.answers = {QMessageBox::Cancel};
  w.open_from_outside(other);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.messages.size() == 3u; }, 3000));
  QTest::qWait(300);
  EXPECT_EQ(questions(), 3) << "and no question of \"Новый\"";
  for (const AskedMessage& m : prompter.messages) {
    EXPECT_EQ(m.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(m.icon, QMessageBox::Question);
    EXPECT_EQ(m.caption, QString::fromUtf8("Внимание"));
  }
  EXPECT_EQ(w.blok(), edited);
  EXPECT_EQ(w.current_file_name(), other);
  EXPECT_EQ(w.history().undo_count(), 1u);
  EXPECT_EQ(prompter.open_dialogs, 1);

  // Нет goes on without saving; "Новый" then asks its own question.
  prompter.answers = {QMessageBox::No, QMessageBox::Yes};
  key(Qt::Key_N);
  EXPECT_EQ(prompter.messages.size(), 5u);
  EXPECT_EQ(prompter.messages[4].caption, QString::fromUtf8("Новый файл"));
  EXPECT_EQ(w.blok(), new_blok(4));
  EXPECT_EQ(read_file(other), blok_bytes(new_blok(4)));
  EXPECT_EQ(title(), QString::fromUtf8("Новый набор[*] — ПО Тирель-12   Версия 1.1"));
  EXPECT_FALSE(w.modified());
}

TEST_F(SaveQuestion, YesGoesOnOnlyOnceTheSetIsSaved) {
  TForm1& w = *window;
  click(3, 6);
  const Blok edited = w.blok();
  // No name yet: the save dialog comes; cancelled, nothing goes on.
  prompter.answers = {QMessageBox::Yes};
  prompter.save_names = {QString()};
  key(Qt::Key_N);
  EXPECT_EQ(prompter.save_dialogs, 1);
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(w.blok(), edited);

  // A save that fails is told and nothing goes on: the window stays open.
  QDir().mkdir(path(QStringLiteral("Save/folder.t12")));
  w.set_current_file_name(path(QStringLiteral("Save/folder.t12")));
  prompter.answers = {QMessageBox::Yes, QMessageBox::Ok};
  EXPECT_FALSE(w.close());
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_TRUE(prompter.messages[2].text.startsWith(QString::fromUtf8("Не удалось сохранить файл параметров")));
  EXPECT_TRUE(w.isVisible());

  // Saved elsewhere, the window closes without another question.
  prompter.save_names = {path(QStringLiteral("Save/kept.t12"))};
  w.N6Click();
  EXPECT_TRUE(w.close());
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(read_file(path(QStringLiteral("Save/kept.t12"))), blok_bytes(edited));
}

}  // namespace
}  // namespace tirel::test
