// The main window's frame: start-up, menu, tool bar, band bar, pages, status bar and close.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "blok/default_blok.h"
#include "files/config_ini.h"
#include "files/journal.h"
#include "link/port_names.h"
#include "link/texts.h"
#include "prompt/prompter.h"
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

constexpr int kClientWidth = 636;
constexpr int kClientHeight = 479;

// The programmer panel is 120 pixels wide, or as wide as its longest text needs, so that
// "USB-Программатор не подключен" is read whole.
int programmer_panel_width(const QLabel& panel) {
  const QFontMetrics metrics(panel.font());
  int text = 0;
  for (const QString& s : {qs(tirel::link_text::kUsbMissingText), qs(tirel::link_text::kUsbConnectedText),
                           qs(tirel::link_text::kComProgrammerText) + QStringLiteral("256")})
    text = std::max(text, metrics.horizontalAdvance(s));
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

  QDir().mkdir(save_folder());
  read_config();
  files_ = std::make_unique<tirel::SetFiles>(
      set_, tirel::SetFiles::Window{this, save_folder(), [this] { return ComboBox1->currentIndex(); },
                                    [this](const QString& name) { remember_file(name); },
                                    [this] { PageControl1->setFocus(); }});
  lists_ = std::make_unique<tirel::ListCommands>(set_, tirel::ListCommands::Window{this, save_folder()});

  build_menu_and_tools();
  build_frame();
  connect_channel_actions();
  place_at_start();
  tirel::offer_no_maximise(this);

  connect(&set_, &tirel::ParamSet::changed, this, &TForm1::print_wind_blok);
  print_wind_blok();
  PageControl1->setFocus();

  stop_usb_polling = 0;
  status_blink = 0;
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1->start();
  Timer1Timer();
}

TForm1::~TForm1() = default;

void TForm1::create_dialogs() {
  Form11 = new TForm11(this);
  radio_ = std::make_unique<tirel::RadioLink>(this, programmer_mode, port_index, stop_usb_polling);
  radio_->resolve_port = [folder = working_folder_](int n) { return tirel::port_device_from_config(n, folder); };
  Form2 = &radio_->dialog();
  Form10 = &radio_->progress();
  radio_commands_ = std::make_unique<tirel::RadioCommands>(set_, *radio_,
                                                            tirel::RadioCommands::Window{this, backup_folder()});
  radio_->keep_journal(tirel::to_path(save_folder()) / tirel::kJournalName);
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
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 1) settings_->TabSheet2Show();
  });
  column->addWidget(PageControl1, 1);

  StatusBar1 = new QStatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  status_panel0_ = new QLabel(StatusBar1);
  status_panel0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_panel0_->setFixedWidth(programmer_panel_width(*status_panel0_));
  status_panel1_ = new QLabel(StatusBar1);
  status_panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_panel1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StatusBar1->addWidget(status_panel0_);
  StatusBar1->addWidget(status_panel1_, 1);
  column->addWidget(StatusBar1);

  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm1::programmer_status() const { return status_panel0_->text(); }
void TForm1::set_programmer_status(const QString& text) { status_panel0_->setText(text); }
QString TForm1::current_file_name() const { return set_.name().file; }
void TForm1::set_current_file_name(const QString& path) { set_.rename(tirel::SetName::of_file(path)); }

void TForm1::N10Click() { close(); }

void TForm1::N15Click() { PageControl1->setCurrentIndex(0); }

void TForm1::N16Click() { PageControl1->setCurrentIndex(1); }

void TForm1::N20Click() {
  if (!help_window_) help_window_ = new HelpWindow(this);
  help_window_->show_contents(working_folder_);
}

void TForm1::N21Click() {
  if (!Form11) Form11 = new TForm11(this);
  Form11->exec();
}

void TForm1::closeEvent(QCloseEvent* event) {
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
  if (const tirel::FileResult r = recent_->save(); !r.ok) warn_config_not_saved(QString::fromStdString(r.error));
}
