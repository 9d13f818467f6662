// The main window's menu, tool bar and keys: every command under its menu item with its
// underlined letter and shortcut, and the keys that move between the pages.
#include <QAction>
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

using tirel::marked;
using tirel::qs;

void TForm1::build_menu_and_tools() {
  using tirel::ToolIcon;
  using tirel::tool_icon;
  namespace text = tirel::text;
  QMenuBar* bar = menuBar();

  // The underlined letters of the top-level menus lie on the keys F, G, J, W, U and V, so that
  // Alt and the same key opens a menu whichever layout is on.
  QMenu* file = bar->addMenu(marked(text::kMenuFile, 1));
  QAction* n2 = file->addAction(tool_icon(ToolIcon::new_file), marked(text::kMenuNew, 0), this, &TForm1::N2Click);
  QAction* n3 = file->addAction(tool_icon(ToolIcon::open), marked(text::kMenuOpen, 0), this, &TForm1::N3Click);
  file->addSeparator();
  QAction* n5 = file->addAction(tool_icon(ToolIcon::save), marked(text::kMenuSave, 0), this, [this] { N5Click(); });
  QAction* n6 = file->addAction(marked(text::kMenuSaveAs, 10), this, [this] { N6Click(); });
  file->addSeparator();
  QAction* csv_export = file->addAction(marked(text::kMenuCsvExport, 0), this, &TForm1::CsvExportClick);
  QAction* csv_import = file->addAction(marked(text::kMenuCsvImport, 0), this, &TForm1::CsvImportClick);
  file->addSeparator();
  QAction* n8 = file->addAction(tool_icon(ToolIcon::print), marked(text::kMenuPrint, 0), this, &TForm1::N8Click);
  QAction* before_exit = file->addSeparator();
  QAction* n10 = file->addAction(tool_icon(ToolIcon::exit), marked(text::kMenuExit, 0), this, &TForm1::N10Click);
  recent_ = new RecentFilesMenu(file, before_exit, config_path(), this);
  connect(recent_, &RecentFilesMenu::chosen, this, &TForm1::open_recent);

  bar->addMenu(build_edit_menu());

  QMenu* ops = bar->addMenu(marked(text::kMenuOperations, 0));
  QAction* n12 = ops->addAction(tool_icon(ToolIcon::read_radio), marked(text::kMenuRead, 0), this, &TForm1::N12Click);
  QAction* n13 = ops->addAction(tool_icon(ToolIcon::write_radio), marked(text::kMenuWrite, 0), this, &TForm1::N13Click);
  ops->addSeparator();
  QAction* verify = ops->addAction(marked(text::kMenuVerify, 0), this, &TForm1::VerifyClick);
  QAction* write_verify = ops->addAction(marked(text::kMenuWriteVerify, 8), this, &TForm1::WriteVerifyClick);
  ops->addSeparator();
  QAction* series = ops->addAction(marked(text::kMenuSeries, 1), this, &TForm1::SeriesClick);
  QAction* lint = ops->addAction(marked(text::kMenuLintSet, 0), this, &TForm1::LintClick);
  QAction* journal = ops->addAction(marked(text::kMenuJournal, 0), this, &TForm1::JournalClick);
  series->setShortcut(Qt::Key_F9);
  lint->setShortcut(Qt::CTRL | Qt::Key_L);
  journal->setShortcut(Qt::CTRL | Qt::Key_J);
  series->setObjectName(QStringLiteral("NSeries"));
  lint->setObjectName(QStringLiteral("NLintSet"));
  journal->setObjectName(QStringLiteral("NJournal"));

  QMenu* options = bar->addMenu(marked(text::kMenuOptions, 2));
  options->addAction(marked(text::kMenuChannels, 0), this, &TForm1::N15Click);
  options->addAction(marked(text::kMenuSettings, 0), this, &TForm1::N16Click);
  options->addSeparator();
  // The top-level item runs at once and cannot show its key: the same command with its key here.
  QAction* programmer = options->addAction(marked(text::kMenuProgrammer, 3), this, &TForm1::N18Click);

  // "Программатор" is a top-level item without a submenu: a click runs it at once.
  QAction* n18 = bar->addAction(marked(text::kMenuProgrammer, 3));
  connect(n18, &QAction::triggered, this, &TForm1::N18Click);

  QMenu* help = bar->addMenu(marked(text::kMenuHelp, 2));
  QAction* n20 = help->addAction(marked(text::kMenuHelpContents, 0), this, &TForm1::N20Click);
  n20->setShortcutContext(Qt::WindowShortcut);
  help->addAction(marked(text::kMenuAbout, 0), this, &TForm1::N21Click);

  const std::pair<QAction*, QKeySequence> keys[] = {
      {n2, Qt::CTRL | Qt::Key_N},         {n3, Qt::CTRL | Qt::Key_O},  {n5, Qt::CTRL | Qt::Key_S},
      {n6, Qt::CTRL | Qt::SHIFT | Qt::Key_S}, {n8, Qt::CTRL | Qt::Key_P}, {n10, Qt::CTRL | Qt::Key_Q},
      {csv_export, Qt::CTRL | Qt::Key_E}, {csv_import, Qt::CTRL | Qt::Key_I},
      {n12, Qt::CTRL | Qt::Key_R},        {n13, Qt::CTRL | Qt::Key_W}, {verify, Qt::CTRL | Qt::Key_K},
      {write_verify, Qt::CTRL | Qt::SHIFT | Qt::Key_W},
      {programmer, Qt::CTRL | Qt::Key_M}, {n20, Qt::Key_F1}};
  for (const auto& [action, key] : keys) action->setShortcut(key);

  const std::pair<QAction*, const char*> names[] = {
      {n2, "N2"},   {n3, "N3"},   {n5, "N5"},   {n6, "N6"},   {n8, "N8"},
      {n10, "N10"}, {n12, "N12"}, {n13, "N13"}, {n18, "N18"}, {n20, "N20"},
      {csv_export, "NCsvExport"}, {csv_import, "NCsvImport"}, {verify, "NVerify"}, {write_verify, "NWriteVerify"},
      {programmer, "NProgrammer"}};
  for (const auto& [action, name] : names) action->setObjectName(QString::fromLatin1(name));

  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("ToolBar1"));
  tools->setMovable(false);
  tools->setFloatable(false);
  tools->setFixedHeight(28);
  tools->setIconSize(QSize(16, 16));
  tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto add_tool = [&](QAction* menu_item, const char* hint) {
    auto* button = new QAction(menu_item->icon(), qs(hint), tools);
    button->setToolTip(qs(hint));
    connect(button, &QAction::triggered, menu_item, &QAction::trigger);
    tools->addAction(button);
  };
  auto add_gap = [&](int width) {
    auto* gap = new QWidget(tools);
    gap->setFixedWidth(width);
    tools->addWidget(gap);
  };
  add_gap(4);
  add_tool(n2, text::kToolNewFile);
  add_tool(n3, text::kToolOpenFile);
  add_tool(n5, text::kToolSaveFile);
  add_gap(4);
  tools->addSeparator();
  add_tool(n8, text::kToolPrint);
  add_gap(4);
  tools->addSeparator();
  add_tool(n12, text::kToolRead);
  add_tool(n13, text::kToolWrite);

  tirel::add_menu_bar_keys(this);
  add_page_keys();
}

// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one,
// from wherever the focus is; the page shown gets the focus on its first control.
void TForm1::add_page_keys() {
  const auto turn = [this](int by) {
    if (!isEnabled()) return;
    const int page = (PageControl1->currentIndex() + by + PageControl1->count()) % PageControl1->count();
    PageControl1->setCurrentIndex(page);
    if (page == 0) StringGrid101->setFocus(Qt::TabFocusReason);
  };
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
