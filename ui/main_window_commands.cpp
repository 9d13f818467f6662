// The main window's commands: the menu, tool bar and keys built from the actions table, and the
// handlers of their items, each handing its work to the file, radio, channel-list, several-channel
// or compare commands.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <string_view>

#include "blok/layout.h"
#include "files/journal.h"
#include "files/param_file.h"
#include "print/sheet_command.h"
#include "prompt/prompter.h"
#include "ui/bulk_edits.h"
#include "ui/channel_table_model.h"
#include "ui/compare_view.h"
#include "ui/file_path.h"
#include "ui/help_window.h"
#include "ui/journal_dialog.h"
#include "ui/main_window.h"
#include "ui/menu_keys.h"
#include "ui/o_progr.h"
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/recent_files_menu.h"
#include "ui/texts.h"
#include "ui/tool_icons.h"
#include "ui/window_actions.h"

using tirel::marked;
using tirel::qs;

// Walks the actions table once, in its order: each row becomes one item on the menu bar or in its
// menu, gets its icon, keys and handler, and is stored by name; rows with a tool hint also get a
// tool bar button. The recent files, the "Правка" state and the extra keys are added only after
// every action exists.
void TForm1::build_menu_and_tools() {
  using tirel::WindowMenu;
  QMenuBar* bar = menuBar();
  std::map<WindowMenu, QMenu*> menus;
  // Creates a menu the first time a row names it, so the menus appear on the bar in the order
  // their first rows come in the table.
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
  // A fixed-width empty widget used as a spacer on the tool bar.
  auto add_gap = [&](int width) {
    auto* gap = new QWidget(tools);
    gap->setFixedWidth(width);
    tools->addWidget(gap);
  };
  add_gap(4);
  int tool_group = 0;
  // The separator just before "Выход" in the file menu, where the recent files are inserted; it
  // stays null when that row has no separator before it.
  QAction* before_exit = nullptr;

  for (const tirel::WindowAction& row : tirel::window_actions()) {
    QAction* action = nullptr;
    // Rows of WindowMenu::bar sit directly on the menu bar, with no menu and no separator.
    if (row.menu == WindowMenu::bar) {
      action = bar->addAction(marked(row.text, row.letter));
    } else {
      QMenu* menu = menu_of(row.menu);
      QAction* separator = row.separator_before ? menu->addSeparator() : nullptr;
      if (row.menu == WindowMenu::file && row.name == std::string_view("N10")) before_exit = separator;
      action = new QAction(marked(row.text, row.letter), menu);
      menu->addAction(action);
    }
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.icon) action->setIcon(tirel::tool_icon(*row.icon));
    QList<QKeySequence> keys;
    for (const QKeyCombination k : row.keys) keys << QKeySequence(k);
    action->setShortcuts(keys);
    // The row's run function is copied into the lambda, so the handler does not refer back to the
    // table row.
    connect(action, &QAction::triggered, this, [this, run = row.run] { run(*this); });
    // Keyed by the row's name; a second row with the same name would replace the first one here,
    // and edit_action() would find only the later action.
    actions_[row.name] = action;
    if (row.tool_hint) {
      // A separator with a gap goes between buttons only when the group changes from the previous
      // button's, never before the first button: groups 1, 1, 2 give one separator, between the
      // second and third buttons.
      if (tool_group != 0 && row.tool_group != tool_group) {
        add_gap(4);
        tools->addSeparator();
      }
      tool_group = row.tool_group;
      // The button is a separate action that only triggers the menu action, so a click runs the
      // same single handler and follows the menu action's enabled state through trigger().
      auto* button = new QAction(action->icon(), qs(row.tool_hint), tools);
      button->setToolTip(qs(row.tool_hint));
      connect(button, &QAction::triggered, action, &QAction::trigger);
      tools->addAction(button);
    }
  }
  // The recent files go into the file menu above the separator kept in before_exit, and are read
  // from and written to config.ini.
  recent_ = new RecentFilesMenu(menus[WindowMenu::file], before_exit, config_path(), this);
  connect(recent_, &RecentFilesMenu::chosen, this, &TForm1::open_recent);
  // Run once here so the enabled states and the undo and redo texts are right before the first
  // edit.
  refresh_edit_items();

  tirel::add_menu_bar_keys(this);
  add_page_keys();
}

QAction* TForm1::edit_action(const char* name) const {
  const auto it = actions_.find(name);
  return it != actions_.end() ? it->second : nullptr;
}

// The items whose use depends on the set or the compare view; "Отменить" and "Повторить" also
// name the step they would act on.
void TForm1::refresh_edit_items() {
  // Only rows with an enabled predicate are updated; every other action keeps the state it has.
  for (const tirel::WindowAction& row : tirel::window_actions())
    if (QAction* a = row.enabled ? edit_action(row.name) : nullptr) a->setEnabled(row.enabled(*this));
  QAction* undo = edit_action("Undo");
  QAction* redo = edit_action("Redo");
  // Without both actions there is no text to update.
  if (!undo || !redo) return;
  // The item's text, marked with letter 0, followed by the separator and the name of the step; an
  // empty step name leaves just the item text.
  const auto named = [](const char* item, const std::string& step) {
    const QString shown = tirel::marked(item, 0);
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
    // Adding the page count keeps the left side of % from going negative: with two pages, going
    // back from page 0 gives (0 - 1 + 2) % 2 = 1.
    const int page = (PageControl1->currentIndex() + by + PageControl1->count()) % PageControl1->count();
    PageControl1->setCurrentIndex(page);
    if (page == 0) StringGrid101->setFocus(Qt::TabFocusReason);
  };
  // Ctrl+Shift+Tab is listed both as Backtab and as Tab, since Qt may report the shifted Tab key
  // as Backtab.
  const std::pair<QKeySequence, int> keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                               {Qt::CTRL | Qt::Key_PageDown, 1},
                                               {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                               {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
                                               {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& [key, by] : keys) {
    auto* shortcut = new QShortcut(key, this);
    // The step is copied into the lambda, so each shortcut keeps its own +1 or -1.
    connect(shortcut, &QShortcut::activated, this, [turn, by = by] { turn(by); });
  }
}

void TForm1::N10Click() { close(); }

void TForm1::N15Click() { PageControl1->setCurrentIndex(0); }

void TForm1::N16Click() { PageControl1->setCurrentIndex(1); }

void TForm1::N20Click() {
  // The help window is made on the first request and reused after that.
  if (!help_window_) help_window_ = new HelpWindow(this);
  help_window_->show_contents(working_folder_);
}

void TForm1::N21Click() {
  // The about dialog is made here if create_dialogs() has not made it yet.
  if (!Form11) Form11 = new TForm11(this);
  Form11->exec();
}

namespace {

// How soon a file handed over during a dialog or a radio exchange is tried again.
constexpr int kRetryMs = 250;

}  // namespace

// Each of these handlers hands its work to the file commands in files_.
void TForm1::N2Click() { files_->new_set(); }
void TForm1::N3Click() { files_->open(); }
TForm1::SaveOutcome TForm1::N5Click() { return files_->save(); }
TForm1::SaveOutcome TForm1::N6Click() { return files_->save_as(); }
bool TForm1::save_izm() { return files_->may_replace(); }
bool TForm1::open_set(const QString& name) { return files_->open_file(name); }

void TForm1::open_from_outside(const QString& name) {
  // Names handed over are queued in order and opened later from the event loop, never inside the
  // caller.
  pending_opens_ << name;
  QTimer::singleShot(0, this, &TForm1::open_pending);
}

// A dialog or an exchange in progress owns the blok until it ends: the file waits for it.
void TForm1::open_pending() {
  if (pending_opens_.isEmpty()) return;
  // While the window is disabled by a radio exchange, or a modal dialog or popup is open, the
  // queue is tried again every kRetryMs milliseconds.
  if (!isEnabled() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    QTimer::singleShot(kRetryMs, this, &TForm1::open_pending);
    return;
  }
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  // One file per pass: each gets its own save question, and the rest are scheduled again below.
  const QString name = pending_opens_.takeFirst();
  // Отмена in the save question keeps the set shown: the file handed over is not opened.
  if (save_izm()) open_set(name);
  if (!pending_opens_.isEmpty()) QTimer::singleShot(0, this, &TForm1::open_pending);
}

void TForm1::remember_file(const QString& name) {
  // The absolute path lets the same file reached by different relative paths make a single entry;
  // nothing happens before the recent menu exists.
  if (recent_) recent_->add(QFileInfo(name).absoluteFilePath());
}

void TForm1::open_recent(const QString& name) {
  // Ignored while the window is disabled by a radio exchange.
  if (!isEnabled()) return;
  if (!QFileInfo::exists(name)) {
    tirel::prompter().message(this, QMessageBox::Warning, QString::fromUtf8(tirel::text::kRecentCaption),
                              QString::fromUtf8(tirel::text::kRecentMissing).arg(QDir::toNativeSeparators(name)),
                              QMessageBox::Ok);
    // A missing file is dropped from the list after the warning, so it is not offered again.
    recent_->remove(name);
    return;
  }
  if (save_izm()) open_set(name);
}

void TForm1::N12Click() {
  if (radio_commands_) radio_commands_->read();
}

void TForm1::N13Click() {
  if (radio_commands_) radio_commands_->write();
}

void TForm1::N18Click() {
  if (radio_) radio_->choose_programmer();
}

void TForm1::Timer1Timer() {
  if (Timer1) Timer1->start();  // the next tick a second after this one began
  // The current status text is passed in, so the tick works out the next text from it; whatever it
  // returns becomes the shown status.
  set_programmer_status(programmer_tick_.tick(programmer_mode, port_index, stop_usb_polling != 0, status_blink,
                                              programmer_status()));
}

void TForm1::VerifyClick() {
  if (radio_commands_) radio_commands_->verify();
}

void TForm1::WriteVerifyClick() {
  if (radio_commands_) radio_commands_->write_verify();
}

void TForm1::CsvExportClick() { lists_->export_list(); }
void TForm1::CsvImportClick() { lists_->import_list(); }

void TForm1::LintClick() { tirel::show_set_findings(this, set_.blok()); }

void TForm1::SeriesClick() {
  if (radio_commands_) radio_commands_->series();
}

void TForm1::JournalClick() {
  // The journal is read from its file in the Save folder.
  tirel::JournalDialog dialog(tirel::to_path(save_folder()) / tirel::kJournalName, this);
  dialog.exec();
}

const tirel::WindowView& TForm1::view() const { return channels_->view(); }

// The sheet prints the window's view (cells, ticks, list selections, band), not the bytes of the
// set.
void TForm1::N8Click() { tirel::print::print_sheet(RvProject1, view(), this); }

void TForm1::UndoClick() {
  if (isEnabled()) set_.undo();  // not while a radio exchange is running
}

void TForm1::RedoClick() {
  if (isEnabled()) set_.redo();
}

void TForm1::CopyChannelClick() {
  // The row is -1 when the table has no current cell; rows are 0-based while channel numbers start
  // at 1.
  const int row = StringGrid101->currentIndex().row();
  if (isEnabled() && row >= 0 && row < tirel::kChannelCount) lists_->copy_channel(row + 1);
}

void TForm1::PasteChannelClick() {
  const int row = StringGrid101->currentIndex().row();
  if (isEnabled() && row >= 0 && row < tirel::kChannelCount) lists_->paste_channel(row + 1);
}

void TForm1::build_selection_commands() {
  // Reading, editing and the band limits all go through set_, so edits made by the several-channel
  // commands and the compare view enter the undo history like any other.
  const tirel::SetAccess set{
      [this]() -> const tirel::Blok& { return set_.blok(); },
      [this](const QString& label, const std::function<void(tirel::Blok&)>& change) { set_.edit(label, change); },
      [this] { return set_.band_limits(); },
  };
  // Form3 and Form4 are dereferenced, so this must run after create_dialogs() has made them.
  bulk_ = new tirel::BulkEdits(this, StringGrid101, set, *Form3, *Form4);
  // For a difference, the widget that shows it outside the table: the band list, a setting's list,
  // or a channel's off or inhibit box; other cells give nullptr.
  compare_ = new tirel::CompareView(this, StringGrid101, set, [this](const tirel::DiffPlace& p) -> QWidget* {
    using Kind = tirel::DiffPlace::Kind;
    if (p.kind == Kind::band) return ComboBox1;
    if (p.kind == Kind::setting) return setting_list(p.combo);
    if (p.column == tirel::ColumnId::channel_off) return channel_off_box(p.channel);
    if (p.column == tirel::ColumnId::tx_inhibit) return tx_inhibit_box(p.channel);
    return nullptr;
  });
  // The table asks the compare view for each cell's tip, and repaints its marks whenever the
  // compare view reports that they changed.
  channels_->show_marks_of([this](int n, tirel::ColumnId id) { return compare_->cell_tip(n, id); });
  connect(compare_, &tirel::CompareView::marks_changed, channels_, &tirel::ChannelTableModel::marks_changed);
  // Items whose use depends on the compare view are re-evaluated whenever it turns on or off.
  connect(compare_, &tirel::CompareView::active_changed, this, [this] { refresh_edit_items(); });
}

void TForm1::FillClick() {
  if (isEnabled() && bulk_) bulk_->fill();
}

void TForm1::TxFrqFollowsClick() {
  if (isEnabled() && bulk_) bulk_->tx_frequency_follows();
}

void TForm1::TxToneFollowsClick() {
  if (isEnabled() && bulk_) bulk_->tx_tone_follows();
}

void TForm1::CompareFileClick() {
  if (!isEnabled() || !compare_) return;
  // The dialog starts in the Save folder; an empty name means it was cancelled.
  const QString name = tirel::prompter().open_file_name(this, save_folder(), qs(tirel::text::kFileFilter));
  if (name.isEmpty()) return;
  // Starts value-initialised, then is filled by the file load.
  tirel::Blok other{};
  const tirel::FileResult r = tirel::load_param_file(tirel::to_path(name), other);
  if (!r.ok) {
    tirel::prompter().message(this, QMessageBox::Warning, qs(tirel::text::kCompareCaption),
                              qs(tirel::text::kCompareOpenFailed).arg(qs(r.error)), QMessageBox::Ok);
    return;
  }
  // The label names only the file, not its folder.
  compare_->compare_with(other, qs(tirel::text::kCompareWithFile).arg(QFileInfo(name).fileName()));
}

void TForm1::CompareRadioClick() {
  if (!radio_commands_ || !compare_) return;
  // An empty result from the radio read leaves the compare view as it was.
  if (const std::optional<tirel::Blok> radio = radio_commands_->read_for_compare())
    compare_->compare_with(*radio, qs(tirel::text::kCompareWithRadio));
}

void TForm1::TakeValueClick() {
  if (isEnabled() && compare_) compare_->take_values();
}

void TForm1::ClearMarksClick() {
  // Removes the compare marks from the table.
  if (compare_) compare_->clear();
}
