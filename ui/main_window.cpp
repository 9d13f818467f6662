// The main window: start-up, frame, band bar, pages, status bar, config.ini and close.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "blok/default_blok.h"
#include "files/config_ini.h"
#include "files/journal.h"
#include "link/port_names.h"
#include "link/texts.h"
#include "prompt/prompter.h"
#include "prompt/window_place.h"
#include "ui/dialog_place.h"
#include "ui/file_path.h"
#include "ui/help_window.h"
#include "ui/o_progr.h"
#include "ui/qs.h"
#include "ui/radio_link.h"
#include "ui/recent_files_menu.h"
#include "ui/texts.h"
#include "ui/vvod.h"
#include "ui/vvod_tona.h"
#include "ui/window_hints.h"

using tirel::qs;

namespace {

// The client area is fixed at this size in build_frame, and the window's size follows from it.
constexpr int kClientWidth = 636;
constexpr int kClientHeight = 479;

// The programmer panel is 120 pixels wide, or as wide as its longest text needs, so that
// "USB-Программатор не подключен" is read whole.
int programmer_panel_width(const QLabel& panel) {
  const QFontMetrics metrics(panel.font());
  int text = 0;
  // The COM programmer text is measured with three digits after it, so the widest of the three
  // texts sets the width.
  for (const QString& s : {qs(tirel::link_text::kUsbMissingText), qs(tirel::link_text::kUsbConnectedText),
                           qs(tirel::link_text::kComProgrammerText) + QStringLiteral("256")})
    text = std::max(text, metrics.horizontalAdvance(s));
  // Both frame sides, both margins and 6 pixels more: a 150-pixel text with a 1-pixel frame and no
  // margin gives 150 + 2 + 0 + 6 = 158, above the 120 floor.
  const int margins = 2 * panel.frameWidth() + 2 * panel.margin() + 6;
  return std::max(120, text + margins);
}

}  // namespace

TForm1::TForm1(const QString& working_folder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      working_folder_(QDir::cleanPath(working_folder)) {
  // The window is laid out for MS Sans Serif 8; where it is missing, a face of the same width.
  tirel::install_font_stand_ins();
  setFont(tirel::dialog_font());
  tirel::set_owner_window(this);

  // A failing mkdir, as when the folder already exists, is ignored.
  QDir().mkdir(save_folder());
  // The config is read before anything uses programmer_mode or port_index, and before
  // place_at_start uses the position it sets.
  read_config();
  // The band lambda reads ComboBox1 only when called; ComboBox1 itself is made later, in
  // build_frame.
  files_ = std::make_unique<tirel::SetFiles>(
      set_, tirel::SetFiles::Window{this, save_folder(), [this] { return ComboBox1->currentIndex(); },
                                    [this](const QString& name) { remember_file(name); },
                                    [this] { PageControl1->setFocus(); }});
  lists_ = std::make_unique<tirel::ListCommands>(set_, tirel::ListCommands::Window{this, save_folder()});

  // The tool bar comes first because build_frame finds it by the name ToolBar1 and puts it at the
  // top of the client column.
  build_menu_and_tools();
  build_frame();
  connect_channel_actions();
  place_at_start();
  tirel::offer_no_maximise(this);

  // Every later change of the set reprints the window; the first print is done by hand just after.
  connect(&set_, &tirel::ParamSet::changed, this, &TForm1::print_wind_blok);
  print_wind_blok();
  PageControl1->setFocus();

  stop_usb_polling = 0;
  status_blink = 0;
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1->start();
  // The first tick runs at once, so the status is set without waiting a second.
  Timer1Timer();
}

TForm1::~TForm1() = default;

void TForm1::create_dialogs() {
  Form11 = new TForm11(this);
  radio_ = std::make_unique<tirel::RadioLink>(this, programmer_mode, port_index, stop_usb_polling);
  // The folder is captured by value, and each port number is resolved to a device whenever the
  // link asks.
  radio_->resolve_port = [folder = working_folder_](int n) { return tirel::port_device_from_config(n, folder); };
  Form2 = &radio_->dialog();
  Form10 = &radio_->progress();
  radio_commands_ = std::make_unique<tirel::RadioCommands>(set_, *radio_,
                                                            tirel::RadioCommands::Window{this, backup_folder()});
  radio_->keep_journal(tirel::to_path(save_folder()) / tirel::kJournalName);
  // The lambda uses radio_commands_, so it depends on that object being made just above.
  radio_->journal_names = [this] {
    // A line names the backup made for its exchange, and only that line.
    return tirel::RadioLink::JournalNames{set_.name().file.toStdString(), tirel::set_hash(set_.blok()), {},
                                          radio_commands_->take_last_backup()};
  };
  Form3 = new TForm3(this);
  Form4 = new TForm4(this);
  build_selection_commands();
}

void TForm1::build_frame() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  column->addWidget(findChild<QToolBar*>(QStringLiteral("ToolBar1")));
  column->addWidget(build_band_bar());

  PageControl1 = new QTabWidget(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  QFont bold = font();
  bold.setBold(true);
  PageControl1->tabBar()->setFont(bold);
  PageControl1->addTab(build_channel_page(), qs(tirel::text::kPageChannels));
  settings_ = new tirel::SettingsPage(set_, this);
  PageControl1->addTab(settings_, qs(tirel::text::kPageSettings));
  PageControl1->setCurrentIndex(0);
  // The settings page is refreshed through TabSheet2Show each time its tab, index 1, becomes
  // current.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 1) settings_->TabSheet2Show();
  });
  column->addWidget(PageControl1, 1);

  StatusBar1 = new QStatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  status_panel0_ = new QLabel(StatusBar1);
  status_panel0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The panel takes the window's font, so the width is measured in the face that will draw the
  // text.
  status_panel0_->setFixedWidth(programmer_panel_width(*status_panel0_));
  status_panel1_ = new QLabel(StatusBar1);
  status_panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_panel1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StatusBar1->addWidget(status_panel0_);
  // Stretch 1 gives the rest of the status bar to the second panel.
  StatusBar1->addWidget(status_panel1_, 1);
  column->addWidget(StatusBar1);

  setCentralWidget(client);
  // With the client at a fixed size and this constraint, the window cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm1::programmer_status() const { return status_panel0_->text(); }
void TForm1::set_programmer_status(const QString& text) { status_panel0_->setText(text); }
QString TForm1::current_file_name() const { return set_.name().file; }
void TForm1::set_current_file_name(const QString& path) { set_.rename(tirel::SetName::of_file(path)); }

void TForm1::closeEvent(QCloseEvent* event) {
  // closed_ lets a later close event pass without asking about changes or writing the config
  // again.
  if (!closed_) {
    if (!save_izm()) {
      event->ignore();  // Отмена: the window stays with the set as it was
      return;
    }
    FormClose();
  }
  closed_ = true;
  event->accept();
}

void TForm1::FormClose() {
  write_config_at_close();
  // The recent-file list is saved after the config, and its failure goes through the same
  // once-per-run warning.
  if (const tirel::FileResult r = recent_->save(); !r.ok) warn_config_not_saved(QString::fromStdString(r.error));
}

QWidget* TForm1::build_band_bar() {
  auto* bar = new QFrame(this);
  bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->setFixedHeight(34);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 2, 8, 2);
  auto* label = new QLabel(QString::fromUtf8(tirel::text::kBandLabel), bar);
  QFont bold = font();
  bold.setBold(true);
  label->setFont(bold);
  row->addWidget(label);

  ComboBox1 = new QComboBox(bar);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // Items follow the order of kBands, so an item's index is the band index that frq_set and
  // ComboBox1Change use.
  for (const tirel::Band& band : tirel::kBands) ComboBox1->addItem(QString::fromUtf8(band.text));
  ComboBox1->setCurrentIndex(tirel::kStartupBand);
  ComboBox1->setFixedWidth(200);
  label->setBuddy(ComboBox1);
  // activated: only the user's pick runs the change handler, never a selection made by the program.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  row->addWidget(ComboBox1);
  row->addStretch(1);
  return bar;
}

void TForm1::frq_set() { set_.take_band(ComboBox1->currentIndex()); }

void TForm1::ComboBox1Change() {
  const int index = ComboBox1->currentIndex();
  // Picking the band the set already keeps asks nothing.
  if (index == set_.remembered_band()) return;
  {
    const auto answer = tirel::prompter().message(
        this, QMessageBox::Warning, QString::fromUtf8(tirel::text::kBandQuestionCaption),
        QString::fromUtf8(tirel::text::kBandQuestion), QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
      // frq_set takes the new band first; the edit then replaces the whole blok with that band's
      // defaults as one undo step.
      frq_set();
      set_.edit(QString::fromUtf8(tirel::text::kStepBand), [&](tirel::Blok& b) {
        b = tirel::new_blok(index);
        set_.rename({});  // a new set of defaults, no longer the file's
      });
    } else {
      print_wind_blok();  // the list shows the band the set keeps
    }
  }
}

void TForm1::read_config() {
  // c is taken back whatever the result, so these starting values, including the position 10, 10,
  // are what the window uses for anything the read leaves as it was.
  tirel::Config c;
  c.programmer_mode = programmer_mode;
  c.port_index = port_index;
  c.x = 10;
  c.y = 10;
  tirel::FileResult r = tirel::read_or_create_config(tirel::to_path(config_path()), c);
  programmer_mode = c.programmer_mode;
  port_index = c.port_index;
  start_position_ = QPoint(c.x, c.y);
  if (r.ok) return;
  std::error_code ec;
  // symlink_status does not follow links, so even a broken link counts as present and the box says
  // unreadable; when nothing is at the path, it says not saved.
  const bool there = std::filesystem::symlink_status(tirel::to_path(config_path()), ec).type() !=
                     std::filesystem::file_type::not_found;
  warn_config(there ? tirel::text::kConfigNotRead : tirel::text::kConfigNotSaved, QString::fromStdString(r.error));
}

// "Х" and "У" are the frame's left and top. A position that would leave the title bar out of
// reach (a monitor taken away, a hand-edited file) brings the window wholly onto the nearest screen.
void TForm1::place_at_start() {
  // adjustSize runs first so that size() is the laid-out fixed size the screen check works with.
  adjustSize();
  const QMargins m = tirel::expected_frame_margins(this);
  // The frame's outer size is the client size grown by the expected margins, and the top margin is
  // also passed on its own.
  const QPoint p = tirel::reachable_frame_position(start_position_, size().grownBy(m), m.top(),
                                                   tirel::available_screen_areas());
  tirel::move_frame_to(this, p);
}

void TForm1::write_config_at_close() {
  tirel::Config c;
  c.programmer_mode = programmer_mode;
  c.port_index = port_index;
  // Where the frame is, title bar included: the next start puts the frame there again.
  const QPoint frame = frameGeometry().topLeft();
  c.x = frame.x();
  c.y = frame.y();
  tirel::FileResult r = tirel::write_config(tirel::to_path(config_path()), c);
  // Passing true picks the at-close text.
  if (!r.ok) warn_config_not_saved(QString::fromStdString(r.error), true);
}

// A folder or file without write access costs the user only the remembered settings; the
// program says so once per run and goes on.
void TForm1::warn_config_not_saved(const QString& error, bool closing) {
  warn_config(closing ? tirel::text::kConfigNotSavedAtClose : tirel::text::kConfigNotSaved, error);
}

void TForm1::warn_config(const char* text, const QString& error) {
  // Only the first of the three config texts in a run is shown; each later one is dropped.
  if (config_warned_) return;
  config_warned_ = true;
  // While the window is not yet visible, as during read_config in the constructor, the box gets no
  // parent.
  tirel::prompter().message(isVisible() ? this : nullptr, QMessageBox::Warning,
                            QString::fromUtf8(tirel::text::kConfigCaption),
                            QString::fromUtf8(text).arg(QDir::toNativeSeparators(config_path()), error), QMessageBox::Ok);
}
