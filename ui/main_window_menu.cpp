// The main window's menu, tool bar and keys: every command under its menu item with its
// underlined letter and shortcut, and the keys that move between the pages.
#include <QAction>
#include <map>
#include <string_view>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include "ui/main_window.h"
#include "ui/menu_keys.h"
#include "ui/qs.h"
#include "ui/recent_files_menu.h"
#include "ui/texts.h"
#include "ui/tool_icons.h"
#include "ui/window_actions.h"

using tirel::marked;
using tirel::qs;

// Builds the menu bar and the tool bar from the rows of window_actions(), in the table's order. A
// row fills its menu, its shortcut list, its object name and, if it has a tool hint, a tool
// button.
void TForm1::build_menu_and_tools() {
  using tirel::WindowMenu;
  QMenuBar* bar = menuBar();
  std::map<WindowMenu, QMenu*> menus;
  // A menu is made the first time a row names it, so menus appear on the bar in the order of their
  // first rows. menus[m] inserts a null entry, which marks a menu not yet made.
  const auto menu_of = [&](WindowMenu m) {
    QMenu*& menu = menus[m];
    if (!menu) {
      const tirel::MenuTitle& title = tirel::menu_title(m);
      menu = bar->addMenu(marked(title.text, title.letter));
    }
    return menu;
  };
  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("ToolBar1"));
  tools->setMovable(false);
  tools->setFloatable(false);
  tools->setFixedHeight(28);
  tools->setIconSize(QSize(16, 16));
  tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto add_gap = [&](int width) {
    auto* gap = new QWidget(tools);
    gap->setFixedWidth(width);
    tools->addWidget(gap);
  };
  add_gap(4);
  int tool_group = 0;
  QAction* before_exit = nullptr;

  for (const tirel::WindowAction& row : tirel::window_actions()) {
    QAction* action = nullptr;
    // Rows of WindowMenu::bar become items on the bar itself, with no menu under them.
    if (row.menu == WindowMenu::bar) {
      action = bar->addAction(marked(row.text, row.letter));
    } else {
      QMenu* menu = menu_of(row.menu);
      QAction* separator = row.separator_before ? menu->addSeparator() : nullptr;
      // The recent-files list is put in before this separator, so it comes just above N10. Without
      // a separator on that row, before_exit stays null.
      if (row.menu == WindowMenu::file && row.name == std::string_view("N10")) before_exit = separator;
      action = new QAction(marked(row.text, row.letter), menu);
      menu->addAction(action);
    }
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.icon) action->setIcon(tirel::tool_icon(*row.icon));
    QList<QKeySequence> keys;
    for (const QKeyCombination k : row.keys) keys << QKeySequence(k);
    action->setShortcuts(keys);
    // run is copied into the lambda, so the action does not depend on the table row after the loop
    // ends.
    connect(action, &QAction::triggered, this, [this, run = row.run] { run(*this); });
    // Keyed by name for edit_action, refresh_edit_items and the channel table's context menu.
    actions_[row.name] = action;
    if (row.tool_hint) {
      // A gap and a separator go in whenever the group number differs from the previous tool
      // row's. The first tool row gets none, since tool_group is still 0. Example: groups 1, 1, 2
      // give one separator, before the third button.
      if (tool_group != 0 && row.tool_group != tool_group) {
        add_gap(4);
        tools->addSeparator();
      }
      tool_group = row.tool_group;
      auto* button = new QAction(action->icon(), qs(row.tool_hint), tools);
      button->setToolTip(qs(row.tool_hint));
      // The button only triggers the menu action, so each command runs through one connection
      // whichever way it is started.
      connect(button, &QAction::triggered, action, &QAction::trigger);
      tools->addAction(button);
    }
  }
  recent_ = new RecentFilesMenu(menus[WindowMenu::file], before_exit, config_path(), this);
  connect(recent_, &RecentFilesMenu::chosen, this, &TForm1::open_recent);
  // Must come after the loop: it finds the actions by name in actions_.
  refresh_edit_items();

  tirel::add_menu_bar_keys(this);
  add_page_keys();
}

// Null for a name no row built.
QAction* TForm1::edit_action(const char* name) const {
  const auto it = actions_.find(name);
  return it != actions_.end() ? it->second : nullptr;
}

// The items whose use depends on the set or the compare view; "Отменить" and "Повторить" also
// name the step they would act on.
void TForm1::refresh_edit_items() {
  for (const tirel::WindowAction& row : tirel::window_actions())
    if (QAction* a = row.enabled ? edit_action(row.name) : nullptr) a->setEnabled(row.enabled(*this));
  QAction* undo = edit_action("Undo");
  QAction* redo = edit_action("Redo");
  if (!undo || !redo) return;
  const auto named = [](const char* item, const std::string& step) {
    const QString shown = tirel::marked(item, 0);
    // With no step to name, only the item's text is shown, its first letter underlined.
    return step.empty() ? shown : shown + qs(tirel::text::kStepSeparator) + QString::fromStdString(step);
  };
  undo->setText(named(tirel::text::kUndo, history().undo_label()));
  redo->setText(named(tirel::text::kRedo, history().redo_label()));
}

// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one,
// from wherever the focus is; the page shown gets the focus on its first control.
void TForm1::add_page_keys() {
  const auto turn = [this](int by) {
    if (!isEnabled()) return;
    // Adding count keeps the sum non-negative before the modulo. With 3 pages, going back from
    // page 0 gives (0 - 1 + 3) % 3 = 2, the last page.
    const int page = (PageControl1->currentIndex() + by + PageControl1->count()) % PageControl1->count();
    PageControl1->setCurrentIndex(page);
    if (page == 0) StringGrid101->setFocus(Qt::TabFocusReason);
  };
  // Ctrl+Shift+Tab is listed both as Backtab and as Tab, since Shift+Tab may reach Qt as
  // Key_Backtab.
  const std::pair<QKeySequence, int> keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                               {Qt::CTRL | Qt::Key_PageDown, 1},
                                               {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                               {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
                                               {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& [key, by] : keys) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [turn, by = by] { turn(by); });
  }
}
