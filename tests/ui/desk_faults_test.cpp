// Faults seen at a real desk: the wheel over the settings lists, Tab stops on the settings page,
// windows that would not fit or could not be reached on the screen, and what the close-time
// warning says.
#include <QDialog>
#include <QGroupBox>
#include <QScreen>
#include <QWheelEvent>
#include <filesystem>

#include "files/atomic_write.h"
#include "prompt/prompter.h"
#include "prompt/window_place.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

class DeskFaults : public WindowTest {
 protected:
  // The window is shown and active so that focus and wheel events behave as at a desk, and the
  // test works on the page N16Click brings up.
  TForm1& shown_settings_page() {
    TForm1& w = open_window();
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    w.N16Click();
    return w;
  }

  // Sends one wheel notch downward (an angle delta of −120) at the list's centre, delivered at
  // once by sendEvent.
  static void wheel_down(QWidget* list) {
    const QPointF at = QPointF(list->rect().center());
    QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &e);
  }
};

TEST_F(DeskFaults, WheelOverAListWithoutFocusChangesNothing) {
  TForm1& w = shown_settings_page();
  const Blok before = w.blok();
  for (int combo : {201, 202, 203, 204, 205, 209, 210, 211, 212, 213}) {
    QComboBox* list = w.for_tests().setting_list(combo);
    const int shown = list->currentIndex();
    wheel_down(list);
    EXPECT_EQ(list->currentIndex(), shown) << "ComboBox" << combo;
    EXPECT_FALSE(list->hasFocus()) << "ComboBox" << combo;
  }
  // The blok is compared byte for byte.
  EXPECT_EQ(blok_bytes(w.blok()), blok_bytes(before));
  EXPECT_FALSE(w.modified());

  // A list the user has clicked into follows the wheel, into the blok.
  QComboBox* squelch = w.for_tests().setting_list(203);
  // MouseFocusReason gives the list focus as if it had been clicked.
  squelch->setFocus(Qt::MouseFocusReason);
  const int shown = squelch->currentIndex();
  wheel_down(squelch);
  // One notch down moves the list one item on.
  EXPECT_EQ(squelch->currentIndex(), shown + 1);
  EXPECT_NE(blok_bytes(w.blok()), blok_bytes(before));
  EXPECT_TRUE(w.modified());
}

TEST_F(DeskFaults, TabOnTheSettingsPageGoesFromListToListNotThroughTheFrames) {
  TForm1& w = shown_settings_page();
  EXPECT_TRUE(w.for_tests().settings_page()->GroupBox201->hasFocus()) << "the page opens with the first frame holding the focus";
  QStringList visited;
  // Eleven presses are made: the first ten must land on the lists in order, and all eleven are
  // checked for frames.
  for (int i = 0; i < 11; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited.mid(0, 10), QStringList({"ComboBox201", "ComboBox202", "ComboBox203", "ComboBox204", "ComboBox205",
                                             "ComboBox209", "ComboBox210", "ComboBox211", "ComboBox212",
                                             "ComboBox213"}));
  EXPECT_FALSE(visited.contains("GroupBox201"));
  EXPECT_FALSE(visited.contains("GroupBox202"));
}

// Two screens side by side, each with a 30-pixel panel at its bottom; a frame of 640x520 with
// a 24-pixel title bar.
const QList<QRect> kTwoScreens{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 994)};
const QSize kFrame(640, 520);

// Arguments are the stored position, the frame size, a 24-pixel title bar and the screens. A
// position is kept while enough of the title bar lies on a screen; for example (1800, 900) puts
// the bar at rows 900–924, inside the first screen's 1050.
TEST(WindowPlace, PositionsWithTheTitleBarInReachAreKept) {
  EXPECT_EQ(reachable_frame_position({10, 10}, kFrame, 24, kTwoScreens), QPoint(10, 10));
  EXPECT_EQ(reachable_frame_position({-5, 10}, kFrame, 24, kTwoScreens), QPoint(-5, 10)) << "left edge off, as stored";
  EXPECT_EQ(reachable_frame_position({2500, 300}, kFrame, 24, kTwoScreens), QPoint(2500, 300)) << "second screen";
  EXPECT_EQ(reachable_frame_position({1800, 900}, kFrame, 24, kTwoScreens), QPoint(1800, 900))
      << "partly below the panel, the title bar still on the screen";
}

TEST(WindowPlace, UnreachablePositionsComeWhollyOntoTheNearestScreen) {
  EXPECT_EQ(reachable_frame_position({9, -10}, kFrame, 24, kTwoScreens), QPoint(9, 0)) << "title bar above the top";
  // x = 1920 + 1280 − 640 = 2560 puts the frame against the second screen's right edge.
  EXPECT_EQ(reachable_frame_position({4000, 300}, kFrame, 24, kTwoScreens), QPoint(2560, 300))
      << "a monitor taken away on the right";
  // y = 1050 − 520 = 530 on the first screen.
  EXPECT_EQ(reachable_frame_position({300, 5000}, kFrame, 24, kTwoScreens), QPoint(300, 530)) << "below everything";
  EXPECT_EQ(reachable_frame_position({-2000, -2000}, kFrame, 24, kTwoScreens), QPoint(0, 0));
  // The second screen's area is 994 high: 994 − 520 = 474.
  EXPECT_EQ(reachable_frame_position({2000, 1020}, kFrame, 24, kTwoScreens), QPoint(2000, 474))
      << "title bar under the second screen's panel";
  // A bar from x = −630 to 10 leaves too little on the screen, so the frame comes to x = 0.
  EXPECT_EQ(reachable_frame_position({-630, 10}, kFrame, 24, kTwoScreens), QPoint(0, 10))
      << "only 10 pixels of the title bar left to grab";
  // Hand-edited numbers at the ends of the range: the far edge must not wrap round.
  EXPECT_EQ(reachable_frame_position({2147483647, 2147483647}, kFrame, 24, kTwoScreens), QPoint(2560, 474));
  EXPECT_EQ(reachable_frame_position({2147483647, 10}, kFrame, 24, kTwoScreens), QPoint(2560, 10));
  EXPECT_EQ(reachable_frame_position({-2147483647 - 1, -2147483647 - 1}, kFrame, 24, kTwoScreens), QPoint(0, 0));
  // A frame as wide as the int range must still keep its valid y.
  EXPECT_EQ(reachable_frame_position({2147483000, 300}, QSize(2147483647, 520), 24, kTwoScreens).y(), 300);
}

// A path tens of kilobytes long keeps its ends around "…": the box stays the size of a screen.
TEST(MessageText, LongPathsAndLinesAreShortenedInTheMiddle) {
  const QString path = QStringLiteral("/") + QString(200, QLatin1Char('a')) + QStringLiteral(".t12");
  // A 205-character path is cut to 58 a's, an ellipsis and 55 a's, 119 characters in all, and each
  // "\r" becomes "\n".
  EXPECT_EQ(bounded_text(QStringLiteral("Не удалось открыть файл параметров\r") + path + QStringLiteral("\r\rФайл не найден")),
            QStringLiteral("Не удалось открыть файл параметров\n/") + QString(58, QLatin1Char('a')) + QChar(0x2026) +
                QString(55, QLatin1Char('a')) + QStringLiteral(".t12\n\nФайл не найден"));
  // 60000 b's and 3000 spaces shrink to at most 1000 characters while both ends are kept.
  const QString huge = bounded_text(QStringLiteral("/home/") + QString(60000, QLatin1Char('b')) + QStringLiteral(" x") +
                                    QString(3000, QLatin1Char(' ')) + QStringLiteral("y"));
  EXPECT_LE(huge.size(), 1000);
  EXPECT_TRUE(huge.startsWith(QStringLiteral("/home/bbb")));
  EXPECT_TRUE(huge.endsWith(QStringLiteral(" y")));
  EXPECT_EQ(bounded_text(QStringLiteral("Короткий текст\rв две строки")), QStringLiteral("Короткий текст\nв две строки"));
}

TEST_F(DeskFaults, PreviewSizedWindowFitsTheAvailableAreaWithItsFrame) {
  TForm1& w = open_window();
  w.show();
  QDialog preview(&w);
  // Asks for 900x1000; with its frame the dialog must fit inside the screen's available area.
  fit_on_screen(&preview, QSize(900, 1000));
  const QRect area = w.screen()->availableGeometry();
  const QMargins frame = expected_frame_margins(&preview);
  const QRect outer = QRect(preview.pos(), preview.size().grownBy(frame));
  EXPECT_TRUE(area.contains(outer)) << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                    << outer.height() << " on " << area.width() << "x" << area.height();
  // The height is 1000 plus the frame, or the whole available height when that is less.
  EXPECT_EQ(preview.height() + frame.top() + frame.bottom(), std::min(1000 + frame.top() + frame.bottom(), area.height()));
}

TEST_F(DeskFaults, CloseTimeWarningSaysWhatWasNotSaved) {
  TForm1& w = open_window();
  // config.ini a folder: nothing can replace it.
  ASSERT_TRUE(QFile::remove(path("config.ini")));
  ASSERT_TRUE(QDir().mkdir(path("config.ini")));
  // With config.ini a folder, writing at close fails.
  w.close();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Внимание"));
  EXPECT_TRUE(prompter.messages[0].text.endsWith(QString::fromUtf8("\r\rВыбор программатора и положение окна не сохранены.")))
      << prompter.messages[0].text.toStdString();
  // The start-time sentence about defaults does not appear in a close-time warning.
  EXPECT_FALSE(prompter.messages[0].text.contains(QString::fromUtf8("Программа работает")));
}

TEST(SaveErrors, APlaceThatMakesNoFilesIsNotCalledAMissingFolder) {
  // /proc exists but takes no new files, so its error differs from the one for a missing folder.
  const FileResult proc = write_file_atomically("/proc/x.t12", "x");
  EXPECT_FALSE(proc.ok);
  EXPECT_EQ(proc.error, "В этой папке нельзя создать файл: /proc/x.t12");
  const FileResult gone = write_file_atomically("/nowhere-at-all/x.t12", "x");
  EXPECT_EQ(gone.error, "Папка не найдена: /nowhere-at-all/x.t12");
}

}  // namespace
}  // namespace tirel::test
