#pragma once
// The main window: it owns the blok, the band limits, the flags and the programmer settings,
// shows the blok on its two pages and runs every command of the menu and the tool bar.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "blok/bands.h"
#include "blok/blok.h"
#include "blok/window_view.h"
#include "print/report_project.h"
#include "ui/channel_table_model.h"
#include "ui/edit_history.h"
#include "ui/list_commands.h"
#include "ui/param_set.h"
#include "ui/programmer_status.h"
#include "ui/radio_commands.h"
#include "ui/set_files.h"
#include "ui/set_name.h"
#include "ui/settings_page.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QMenu;
class QAction;

class TForm11;
class TForm2;
class TForm10;
class TForm3;
class TForm4;
class HelpWindow;
class RecentFilesMenu;
namespace tirel {
class RadioLink;
class BulkEdits;
class CompareView;
}

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window for the given working folder: creates its Save folder, reads or creates
  // config.ini there and shows the default blok of band 1.
  explicit TForm1(const QString& working_folder, QWidget* parent = nullptr);
  ~TForm1() override;

  // The dialogs the window shows, created once in the order TForm11, TForm2, TForm10, TForm3, TForm4.
  void create_dialogs();

  // The parameter set: every edit goes through it, and print_wind_blok() follows its announcements.
  tirel::ParamSet& set() { return set_; }
  const tirel::ParamSet& set() const { return set_; }
  const tirel::Blok& blok() const { return set_.blok(); }
  // What the window shows now (cells, ticks, list selections, band); the parameter sheet prints it.
  const tirel::WindowView& view() const;
  // The channel table's model: what the table shows of the set.
  const tirel::ChannelTableModel& channel_table() const { return *channels_; }

  // Modified: the set's bytes differ from those last opened, saved or built new (the baseline),
  // so undoing back to them makes the set unmodified again.
  bool modified() const { return set_.modified(); }

  // Entry limits of the selected band, and the band list index last accepted.
  tirel::BandLimits band_limits() const { return set_.band_limits(); }
  int remembered_band() const { return set_.remembered_band(); }

  // Programmer: mode 1 = COM programmer (any non-zero value), 0 = USB; 0-based COM port index.
  std::int32_t programmer_mode = 1;
  std::int32_t port_index = 0;
  // Programmer status tick: stops the USB search for the rest of the run; alternates the blink text.
  std::uint8_t stop_usb_polling = 0;
  std::uint8_t status_blink = 0;
  QString programmer_status() const;
  void set_programmer_status(const QString& text);

  // The current parameter file: the text of the status bar's second panel, empty for none.
  QString current_file_name() const;
  void set_current_file_name(const QString& path);

  QString working_folder() const { return working_folder_; }
  QString save_folder() const { return working_folder_ + QStringLiteral("/Save"); }
  QString config_path() const { return working_folder_ + QStringLiteral("/config.ini"); }
  // Where every read and write leaves a copy of the parameter set.
  QString backup_folder() const { return save_folder() + QStringLiteral("/backup"); }

  // The window's widgets and dialogs, for tests that click and read what only the window shows.
  // The program itself works through the set, the models and the commands.
  struct PartsForTests {
    const TForm1& window;
    TForm11* Form11;
    TForm2* Form2;
    TForm10* Form10;
    TForm3* Form3;
    TForm4* Form4;
    QTimer* Timer1;
    QComboBox* ComboBox1;
    QTabWidget* PageControl1;
    QTableView* StringGrid101;
    QStatusBar* StatusBar1;
    QCheckBox* channel_off_box(int n) const { return window.channel_off_box(n); }
    QCheckBox* tx_inhibit_box(int n) const { return window.tx_inhibit_box(n); }
    QComboBox* setting_list(int combo) const { return window.setting_list(combo); }
    tirel::SettingsPage* settings_page() const { return window.settings_; }
  };
  PartsForTests for_tests() const {
    return {*this, Form11, Form2, Form10, Form3, Form4, Timer1, ComboBox1, PageControl1, StringGrid101, StatusBar1};
  }

  // The report engine that prints the parameter sheet: the output system and the report project.
  tirel::print::ReportSystem RvSystem1;
  tirel::print::ReportProject RvProject1{RvSystem1};

  using SaveOutcome = tirel::SaveOutcome;

 public slots:
  // Redraws the window from the set (both pages, the band list, the title, the status bar's
  // file and the "Правка" items) with the widgets' signals blocked: never an edit.
  void print_wind_blok();
  // Sets the band limits and the remembered band from the band list's selection (0..5 only).
  void frq_set();
  void ComboBox1Change();

  void N2Click();         // Новый
  void N3Click();         // Открыть
  SaveOutcome N5Click();  // Сохранить
  SaveOutcome N6Click();  // Сохранить как ...
  void N8Click();         // Печать
  void N10Click();        // Выход
  void N12Click();        // Чтение
  void N13Click();        // Запись
  void N15Click();        // show the channel table
  void N16Click();        // show the settings page
  void N18Click();        // Программатор
  void N20Click();        // Справка
  void N21Click();        // О программе
  void VerifyClick();     // Сверка с радиостанцией
  void WriteVerifyClick();  // Запись со сверкой: the write, then the check of what the radio took
  void SeriesClick();       // Серийная запись: the set into one radio after another, each checked
  void JournalClick();      // Журнал: the exchange journal as a table
  void LintClick();         // Проверить набор
  void CsvExportClick();  // Экспорт в CSV…
  void CsvImportClick();  // Импорт из CSV…
  void Timer1Timer();

  // The "Правка" menu: undo and redo of the user's changes, and a channel through the clipboard.
  void UndoClick();
  void RedoClick();
  void CopyChannelClick();
  void PasteChannelClick();
  // The channels selected in the table at once, and the compare view.
  void FillClick();
  void TxFrqFollowsClick();
  void TxToneFollowsClick();
  void CompareFileClick();
  void CompareRadioClick();
  void TakeValueClick();
  void ClearMarksClick();

  // The channel table: a click on a cell, and the channel-off (1..16) and transmit-inhibit
  // (21..36) boxes' change actions, CheckBox1Click .. CheckBox36Click by the box's number.
  void StringGrid101Click();
  void CheckBoxClick(int number);
  // Frequency and sub-tone entry of channel n; direction 0 is receive, any other transmit.
  void in_frq(int n, int direction);
  void in_tone(int n, int direction);


 public:
  // Before the set is replaced or the window closes: asks whether to save a modified set, with
  // Да, Нет and Отмена. True when the caller may go on: nothing was modified, the set was saved,
  // or the user chose not to save. False for Отмена (Escape, the box's close button) and for a
  // save that was cancelled or failed: then nothing may change.
  [[nodiscard]] bool save_izm();

  // Opens a parameter file as "Открыть" does once its dialog has named it: the checks, the
  // messages, the band, a new undo history and the list of recent files. False when it failed.
  bool open_set(const QString& name);
  // A file named from outside (the command line, another copy of the program): the window
  // comes to the front, asks to save a modified set, then opens it (not after Отмена), once
  // no dialog is open and no radio exchange runs.
  void open_from_outside(const QString& name);
  const tirel::EditHistory& history() const { return set_.history(); }
  // A command of the menus by its name in the window's actions table: "N2", "Undo", "Fill", …
  QAction* edit_action(const char* name) const;
  tirel::BulkEdits* bulk_edits() const { return bulk_; }
  tirel::CompareView* compare_view() const { return compare_; }
  RecentFilesMenu* recent_files() const { return recent_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm11* Form11 = nullptr;
  TForm2* Form2 = nullptr;
  TForm10* Form10 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  QTimer* Timer1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QTableView* StringGrid101 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QCheckBox* channel_off_box(int n) const { return off_boxes_[static_cast<std::size_t>(n - 1)]; }      // CheckBox1..16
  QCheckBox* tx_inhibit_box(int n) const { return inhibit_boxes_[static_cast<std::size_t>(n - 1)]; }  // CheckBox21..36
  QComboBox* setting_list(int combo) const { return settings_->setting_list(combo); }  // ComboBox201..213

  void build_frame();
  void build_menu_and_tools();
  void add_page_keys();
  QWidget* build_band_bar();
  QWidget* build_channel_page();
  void connect_channel_actions();
  void refresh_channel_page();
  void read_config();
  void place_at_start();
  void write_config_at_close();
  void FormClose();
  void warn_config_not_saved(const QString& error, bool closing = false);
  void warn_config(const char* text, const QString& error);  // once per run, whatever the text
  void refresh_edit_items();
  // The commands on several channels and the compare view, once the table and the dialogs exist.
  void build_selection_commands();
  void open_pending();
  // The set under `name` was opened or saved: it goes to the top of the recent files.
  void remember_file(const QString& name);
  // A file picked from the recent list; one that has gone away is reported and dropped.
  void open_recent(const QString& name);

  QString working_folder_;
  tirel::ParamSet set_;
  tirel::ChannelTableModel* channels_ = nullptr;
  tirel::SettingsPage* settings_ = nullptr;
  std::unique_ptr<tirel::SetFiles> files_;  // new, open, save, save as and the save question
  std::unique_ptr<tirel::ListCommands> lists_;  // the channel list in and out, copy and paste
  bool config_warned_ = false;
  bool closed_ = false;
  QPoint start_position_{10, 10};  // the frame's top-left from config.ini

  std::array<QCheckBox*, tirel::kChannelCount> off_boxes_{};
  std::array<QCheckBox*, tirel::kChannelCount> inhibit_boxes_{};
  QLabel* status_panel0_ = nullptr;
  QLabel* status_panel1_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  // The radio commands with their dialogs (TForm2, TForm10); made in create_dialogs().
  std::unique_ptr<tirel::RadioLink> radio_;
  std::unique_ptr<tirel::RadioCommands> radio_commands_;
  tirel::ProgrammerStatus programmer_tick_;

  std::map<std::string, QAction*> actions_;  // by name, as the actions table builds them
  RecentFilesMenu* recent_ = nullptr;
  QStringList pending_opens_;
  tirel::BulkEdits* bulk_ = nullptr;
  tirel::CompareView* compare_ = nullptr;
};
