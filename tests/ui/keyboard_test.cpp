// The whole window from the keyboard: Alt and the underlined letter or F10 open the menus, Tab
// and Shift+Tab leave the channel table, Ctrl+Tab and Ctrl+PgDn turn the pages.
#include "qstring_print.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include "edit_fixture.h"

namespace tirel::test {
namespace {

class Keyboard : public ShownWindowTest {
 protected:
  // The title of the menu the key opened and its item picked for Enter, or empty when none
  // opened; the menu is closed again.
  QString menu_opened_by(Qt::Key k, Qt::KeyboardModifiers mods, const QString& letter = {}) {
    if (letter.isEmpty()) {
      key(k, mods);
    } else {
      window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
      QTest::sendKeyEvent(QTest::Click, window.get(), k, letter, mods);
    }
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000);
    if (!menu) return {};
    const QString title = menu->title() + QLatin1Char('|') + (menu->activeAction() ? menu->activeAction()->text() : QString());
    menu->close();
    (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
    return title;
  }
  // The widget holding the focus after `k`, by its object name or its class.
  QString after(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QCoreApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("(none)");
    return f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
  }
};

TEST_F(Keyboard, AltAndTheUnderlinedKeyOrF10OpenTheMenus) {
  EXPECT_EQ(menu_opened_by(Qt::Key_F, Qt::AltModifier), QString::fromUtf8("Ф&айл|&Новый"));
  EXPECT_EQ(menu_opened_by(Qt::Key_F10, Qt::NoModifier), QString::fromUtf8("Ф&айл|&Новый"));
  // Nothing to undo yet: the first item that works is picked.
  EXPECT_EQ(menu_opened_by(Qt::Key_G, Qt::AltModifier), QString::fromUtf8("&Правка|&Копировать канал"));
  EXPECT_EQ(menu_opened_by(Qt::Key_J, Qt::AltModifier), QString::fromUtf8("&Операции|&Чтение"));
  EXPECT_EQ(menu_opened_by(Qt::Key_W, Qt::AltModifier), QString::fromUtf8("Оп&ции|&Параметры каналов"));
  EXPECT_EQ(menu_opened_by(Qt::Key_V, Qt::AltModifier), QString::fromUtf8("По&мощь|&Справка"));
  // With the Russian layout on, the same key gives the underlined letter itself.
  EXPECT_EQ(menu_opened_by(static_cast<Qt::Key>(0x410), Qt::AltModifier, QString::fromUtf8("а")),
            QString::fromUtf8("Ф&айл|&Новый"));
}

// With the Latin layout on, the key under an underlined Cyrillic letter runs its item:
// "&Новый" is on the Y key.
TEST_F(Keyboard, InAnOpenMenuTheKeyOfTheUnderlinedLetterRunsTheItem) {
  key(Qt::Key_F10, Qt::NoModifier);
  QMenu* menu = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000));
  QTest::keyClick(menu, Qt::Key_Y);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.messages.empty(); }, 2000));
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Новый файл"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // A key with no underlined letter on it does nothing.
  key(Qt::Key_F10, Qt::NoModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000));
  QTest::keyClick(menu, Qt::Key_Z);
  QTest::qWait(50);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  menu->close();
}

TEST_F(Keyboard, TabAndShiftTabLeaveTheTableAndReachTheChannelBoxes) {
  TForm1& w = *window;
  grid->setFocus(Qt::MouseFocusReason);
  grid->setCurrentIndex(grid->model()->index(4, 3));
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("ComboBox1"));
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("qt_tabwidget_tabbar"));
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("CheckBox1"));
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("CheckBox2"));
  grid->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(after(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("CheckBox21"));
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("StringGrid101"));
  EXPECT_EQ(grid->currentIndex().row(), 4) << "the table keeps its cell";
  EXPECT_EQ(grid->currentIndex().column(), 3);
  EXPECT_FALSE(w.modified());

  // The arrows move inside the table and never onto the number column.
  grid->setCurrentIndex(grid->model()->index(4, 1));
  EXPECT_EQ(after(Qt::Key_Left), QStringLiteral("StringGrid101"));
  EXPECT_EQ(grid->currentIndex().column(), 1);
  after(Qt::Key_Home);
  EXPECT_EQ(grid->currentIndex().column(), 1);
  after(Qt::Key_Right);
  EXPECT_EQ(grid->currentIndex().column(), 2);
}

TEST_F(Keyboard, CtrlTabAndCtrlPageDownTurnThePagesFromTheTable) {
  TForm1& w = *window;
  grid->setFocus(Qt::MouseFocusReason);
  key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 1);
  EXPECT_TRUE(w.for_tests().settings_page()->GroupBox201->hasFocus());
  EXPECT_EQ(after(Qt::Key_Tab), QStringLiteral("ComboBox201"));
  key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 0);
  EXPECT_TRUE(grid->hasFocus());
  key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 1);
  key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 0);
}

}  // namespace
}  // namespace tirel::test
