// The main window as the user first sees it in a fresh working folder.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QDir>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "blok/default_blok.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

using FirstStart = WindowTest;

// path() resolves inside the fixture's fresh working folder, so the folder and the config are both
// created by the window itself.
TEST_F(FirstStart, CreatesSaveFolderAndConfigWithDefaultsAndOpensAtTenTen) {
  TForm1& w = open_window();
  EXPECT_TRUE(QDir(path("Save")).exists());
  const QByteArray expected = QByteArray::fromHex(
      "5bcee1f9e8e55d0d0a"          // [Общие]
      "d1cecc2f5553423d310d0a"      // СОМ/USB=1
      "d1cecc2defeef0f23d300d0a"    // СОМ-порт=0
      "d53d31300d0a"                // Х=10
      "d33d31300d0a");              // У=10
  // Both sides are compared as hex, so a failure prints two readable byte strings.
  EXPECT_EQ(read_file(path("config.ini")).toHex(), expected.toHex());
  EXPECT_EQ(w.pos(), QPoint(10, 10));
  // The mode and the port take the values that the new config was just written with.
  EXPECT_EQ(w.programmer_mode, 1);
  EXPECT_EQ(w.port_index, 0);
  EXPECT_TRUE(prompter.messages.empty());
}

// The config is written before the window opens, so start-up reads these values instead of writing
// defaults.
TEST_F(FirstStart, ReadsTheFourValuesOfAnExistingConfig) {
  const QByteArray config = QByteArray::fromHex(
      "5bcee1f9e8e55d0d0a"
      "d1cecc2f5553423d300d0a"          // СОМ/USB=0
      "d1cecc2defeef0f23d320d0a"        // СОМ-порт=2
      "d53d2d350d0a"                    // Х=-5
      "d33d3132330d0a");                // У=123
  ASSERT_TRUE(write_file(path("config.ini"), config));
  TForm1& w = open_window();
  EXPECT_EQ(w.programmer_mode, 0);
  EXPECT_EQ(w.port_index, 2);
  EXPECT_EQ(w.pos(), QPoint(-5, 123));
  // A byte-for-byte equal file shows that an existing config is only read at start.
  EXPECT_EQ(read_file(path("config.ini")), config);  // read, not rewritten, at start
}

TEST_F(FirstStart, ShowsDefaultBlokOfBandOneWithStartupLimitsAndNoFile) {
  TForm1& w = open_window();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Новый набор[*] — ПО Тирель-12   Версия 1.1"));
  // The window starts on the default set of band 1 and counts it as unmodified, so the "[*]" in
  // the title stays hidden.
  EXPECT_EQ(w.blok(), new_blok(1));
  EXPECT_FALSE(w.modified());
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 1);
  EXPECT_EQ(w.for_tests().ComboBox1->currentText(), QString::fromUtf8("146МГц - 174МГц (Р17)"));
  // At start the limits are 146..174 MHz, as the band list's text says; the undo test below
  // expects 136..175 MHz for band 1 once a step is undone.
  EXPECT_EQ(w.band_limits().lower, 146000000);
  EXPECT_EQ(w.band_limits().upper, 174000000);
  EXPECT_EQ(w.remembered_band(), 1);
  // With no file name, the title shows the new-set caption seen above.
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 0);
  EXPECT_EQ(w.for_tests().PageControl1->tabText(0), QString::fromUtf8("Параметры каналов"));
  EXPECT_EQ(w.for_tests().PageControl1->tabText(1), QString::fromUtf8("Основные настройки"));
}

TEST_F(FirstStart, ChannelTableShowsNumbersAndDefaultChannels) {
  TForm1& w = open_window();
  QTableView* t = w.for_tests().StringGrid101;
  // Null entries (columns 2 and 4) are checked only against the view's own rows, not against a
  // fixed text.
  const char* expected[8] = {"  150,000000", nullptr, "  150,000000", nullptr,
                             "  Выключен",   "   25 кГц", "   Включен",   "  Выключен"};
  for (int r = 0; r < 16; ++r) {
    // Rows 1 to 9 get a leading blank, so " 9" and "10" take the same width.
    const QString number = r < 9 ? QStringLiteral(" %1").arg(r + 1) : QString::number(r + 1);
    EXPECT_EQ(t->model()->index(r, 0).data().toString(), number);
    for (int c = 1; c <= 8; ++c) {
      // Grid column c shows view cell c-1, because column 0 holds the row number.
      EXPECT_EQ(t->model()->index(r, c).data().toString().toStdString(), w.view().rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c - 1)]);
      if (expected[c - 1]) {
        EXPECT_EQ(t->model()->index(r, c).data().toString(), QString::fromUtf8(expected[c - 1])) << r << "," << c;
      }
    }
    EXPECT_FALSE(w.for_tests().channel_off_box(r + 1)->isChecked());
    EXPECT_FALSE(w.for_tests().tx_inhibit_box(r + 1)->isChecked());
    // An inhibit box stays enabled while its channel is not switched off.
    EXPECT_TRUE(w.for_tests().tx_inhibit_box(r + 1)->isEnabled());
  }
}

TEST_F(FirstStart, ChannelTableHasTheFixedShape) {
  TForm1& w = open_window();
  QTableView* t = w.for_tests().StringGrid101;
  EXPECT_EQ(t->objectName(), QStringLiteral("StringGrid101"));
  // The grid keeps this exact place and size; the check boxes beside it are laid out against it
  // below.
  EXPECT_EQ(t->geometry(), QRect(54, 78, 571, 292));
  EXPECT_EQ(t->model()->rowCount(), 16);
  EXPECT_EQ(t->model()->columnCount(), 9);
  EXPECT_FALSE(t->horizontalHeader()->isVisible() && t->isVisible());
  EXPECT_TRUE(t->horizontalHeader()->isHidden());
  EXPECT_TRUE(t->verticalHeader()->isHidden());
  EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(t->font().bold());
  // Every cell lies inside the visible area, so nothing needs a scroll bar.
  const QRect last = t->visualRect(t->model()->index(15, 8));
  EXPECT_LE(last.right(), t->viewport()->width());
  EXPECT_LE(last.bottom(), t->viewport()->height());
  EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Column 0 is fixed: it cannot be selected.
  EXPECT_FALSE(t->model()->index(3, 0).flags() & Qt::ItemIsSelectable);
  EXPECT_TRUE(t->model()->index(3, 1).flags() & Qt::ItemIsSelectable);
  // Each row stands beside its pair of boxes.
  for (int n = 1; n <= 16; ++n) {
    // A cell's rectangle is in viewport coordinates, so the table's y and the viewport's offset
    // within the table are added to bring it into the parent's coordinates.
    const int row_top = t->y() + t->viewport()->y() + t->visualRect(t->model()->index(n - 1, 1)).top();
    // Rows are 18 px apart starting at 80: row 1 at 80, row 16 at 80 + 18 * 15 = 350, with 17 px
    // boxes beside each.
    EXPECT_EQ(w.for_tests().channel_off_box(n)->geometry(), QRect(8, 80 + 18 * (n - 1), 17, 17));
    EXPECT_EQ(w.for_tests().tx_inhibit_box(n)->geometry(), QRect(32, 80 + 18 * (n - 1), 17, 17));
    EXPECT_EQ(row_top, 80 + 18 * (n - 1)) << n;
    EXPECT_EQ(w.for_tests().channel_off_box(n)->objectName(), QStringLiteral("CheckBox%1").arg(n));
    // Inhibit boxes are named from CheckBox21 to CheckBox36, 20 above their channel.
    EXPECT_EQ(w.for_tests().tx_inhibit_box(n)->objectName(), QStringLiteral("CheckBox%1").arg(20 + n));
  }
}

TEST_F(FirstStart, TabGoesDownTheOffBoxesThenUpTheInhibitBoxesThenToTheTable) {
  TForm1& w = open_window();
  std::vector<QWidget*> expected;
  // The expected order is 33 widgets: off boxes 1..16 going down, inhibit boxes 16..1 going up,
  // then the grid.
  for (int n = 1; n <= 16; ++n) expected.push_back(w.for_tests().channel_off_box(n));
  for (int n = 16; n >= 1; --n) expected.push_back(w.for_tests().tx_inhibit_box(n));
  expected.push_back(w.for_tests().StringGrid101);
  std::vector<QWidget*> met;
  QWidget* next = expected.front();
  // The walk follows the focus chain from the first box and records only the expected widgets; it
  // stops once 33 are met, and the 2000-step cap ends a chain that never reaches them all.
  for (int steps = 0; steps < 2000 && met.size() < expected.size(); ++steps) {
    if (std::find(expected.begin(), expected.end(), next) != expected.end()) met.push_back(next);
    next = next->nextInFocusChain();
  }
  // Exact equality makes both the order and the absence of repeats part of the check.
  EXPECT_EQ(met, expected);
}

TEST_F(FirstStart, MenuAndToolBarOfferEveryCommand) {
  TForm1& w = open_window();
  QStringList menus;
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  // The underlined letters of the top-level menus sit on the keys F, G, J, W, U, V.
  EXPECT_EQ(menus, (QStringList{QString::fromUtf8("Ф&айл"), QString::fromUtf8("&Правка"), QString::fromUtf8("&Операции"),
                                QString::fromUtf8("Оп&ции"), QString::fromUtf8("Про&грамматор"),
                                QString::fromUtf8("По&мощь")}));
  // A separator becomes "-"; any other item becomes its text, a tab and its shortcut, so an item
  // without a shortcut ends with a bare tab.
  const auto items_of = [&](int menu) {
    QStringList items;
    for (QAction* a : w.menuBar()->actions()[menu]->menu()->actions())
      items << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('\t') + a->shortcut().toString());
    return items;
  };
  EXPECT_EQ(items_of(0), (QStringList{QString::fromUtf8("&Новый\tCtrl+N"), QString::fromUtf8("&Открыть\tCtrl+O"), "-",
                                      QString::fromUtf8("&Сохранить\tCtrl+S"),
                                      QString::fromUtf8("Сохранить &как ...\tCtrl+Shift+S"), "-",
                                      QString::fromUtf8("&Экспорт в CSV…\tCtrl+E"),
                                      QString::fromUtf8("&Импорт из CSV…\tCtrl+I"), "-",
                                      QString::fromUtf8("&Печать\tCtrl+P"), "-", QString::fromUtf8("&Выход\tCtrl+Q")}));
  EXPECT_EQ(items_of(2), (QStringList{QString::fromUtf8("&Чтение\tCtrl+R"), QString::fromUtf8("&Запись\tCtrl+W"), "-",
                                      QString::fromUtf8("&Сверка с радиостанцией\tCtrl+K"),
                                      QString::fromUtf8("Запись с&о сверкой\tCtrl+Shift+W"), "-",
                                      QString::fromUtf8("С&ерийная запись\tF9"),
                                      QString::fromUtf8("&Проверить набор\tCtrl+L"),
                                      QString::fromUtf8("&Журнал\tCtrl+J")}));
  EXPECT_EQ(items_of(3), (QStringList{QString::fromUtf8("&Параметры каналов\t"), QString::fromUtf8("&Основные настройки\t"),
                                      "-", QString::fromUtf8("Про&грамматор\tCtrl+M")}));
  EXPECT_EQ(items_of(5), (QStringList{QString::fromUtf8("&Справка\tF1"), QString::fromUtf8("&О программе\t")}));
  EXPECT_EQ(w.menuBar()->actions()[4]->menu(), nullptr);  // "Программатор" runs at once
  // The help action is found by its object name, N20, as well as through the menu.
  QAction* help = w.findChild<QAction*>(QStringLiteral("N20"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(items_of(1), (QStringList{QString::fromUtf8("&Отменить\tCtrl+Z"), QString::fromUtf8("&Повторить\tCtrl+Y"), "-",
                                      QString::fromUtf8("&Копировать канал\tCtrl+C"),
                                      QString::fromUtf8("&Вставить канал\tCtrl+V"), "-",
                                      QString::fromUtf8("&Заполнить частоты…\t"),
                                      QString::fromUtf8("&Частота ПРД = частоте ПРМ\t"),
                                      QString::fromUtf8("&Субтон ПРД = субтону ПРМ\t"), "-",
                                      QString::fromUtf8("Сравнить с &файлом…\t"),
                                      QString::fromUtf8("Сравнить с ра&диостанцией\t"),
                                      QString::fromUtf8("Вз&ять значение\t"),
                                      QString::fromUtf8("С&нять отметки различий\t")}));
  // value(1) gives an empty sequence when Redo has only one shortcut, so a missing second shortcut
  // fails the check instead of crashing.
  EXPECT_EQ(w.edit_action("Redo")->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));

  QStringList hints;
  // Only actions with a tool tip and an icon count, which leaves out separators and any action
  // that has no picture.
  for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions())
    if (!a->toolTip().isEmpty() && !a->isSeparator() && !a->icon().isNull()) hints << a->toolTip();
  EXPECT_EQ(hints, (QStringList{QString::fromUtf8("Новый файл"), QString::fromUtf8("Открыть файл"),
                                QString::fromUtf8("Сохранить файл"), QString::fromUtf8("Печать параметров"),
                                QString::fromUtf8("Чтение параметров"), QString::fromUtf8("Запись параметров")}));
}

TEST_F(FirstStart, ToolBarButtonRunsTheSameCommandAsTheMenu) {
  TForm1& w = open_window();
  QAction* tool_new = nullptr;
  for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions())
    if (a->toolTip() == QString::fromUtf8("Новый файл")) tool_new = a;
  ASSERT_NE(tool_new, nullptr);
  // Triggering the tool-bar action must reach the same handler as the menu, shown by the one
  // prompt it raises with that command's caption.
  tool_new->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Новый файл"));
}

TEST_F(FirstStart, OptionsMenuSwitchesPagesAndSettingsPageFocusesItsFirstFrame) {
  TForm1& w = open_window();
  // The window is shown and exposed first, because focus can only land in a visible window.
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.N16Click();
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 1);
  EXPECT_TRUE(w.for_tests().settings_page()->GroupBox201->hasFocus());
  w.N15Click();
  EXPECT_EQ(w.for_tests().PageControl1->currentIndex(), 0);
}

TEST_F(FirstStart, WindowHasTheFixedClientSize) {
  TForm1& w = open_window();
  w.show();
  EXPECT_EQ(w.centralWidget()->size(), QSize(636, 479));
  // Equal minimum and maximum sizes fix the window's size, and no maximize button is offered.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Both pages have room for their 628 x 370 panel.
  EXPECT_GE(w.for_tests().PageControl1->widget(0)->width(), 628);
  EXPECT_GE(w.for_tests().PageControl1->widget(0)->height(), 370);
}

}  // namespace
}  // namespace tirel::test
