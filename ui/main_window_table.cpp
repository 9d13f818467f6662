// The channel page: headings with leader lines, the table and the two columns of boxes, their
// edits by click and tick, and the window's redraw from the set.
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include "blok/bands.h"
#include "blok/channel_columns.h"
#include "blok/layout.h"
#include "ui/bulk_edits.h"
#include "ui/channel_edit.h"
#include "ui/channel_table.h"
#include "ui/channel_table_model.h"
#include "ui/column_look.h"
#include "ui/compare_view.h"
#include "ui/grid_click.h"
#include "ui/grid_font.h"
#include "ui/main_window.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace {

constexpr int kRowHeight = 17;
constexpr int kBoxTop = 80;
constexpr int kRowPitch = kRowHeight + 1;

struct Heading {
  tirel::ColumnId column;
  int left, top;            // the label
  int h_left, h_top;        // the 10-pixel horizontal stroke; h_left < 0 for none
  int v_left, v_top, v_len; // the vertical stroke down to the table or the boxes
};

constexpr Heading kHeadings[] = {
    {tirel::ColumnId::channel_off, 28, 8, 14, 14, 13, 14, 60},
    {tirel::ColumnId::tx_inhibit, 52, 24, 38, 30, 38, 30, 44},
    {tirel::ColumnId::number, 62, 47, -1, 0, 65, 63, 12},
    {tirel::ColumnId::rx_frq, 110, 40, 96, 46, 96, 47, 27},
    {tirel::ColumnId::rx_tone, 116, 56, 182, 63, 191, 63, 12},
    {tirel::ColumnId::tx_frq, 252, 40, 238, 46, 238, 47, 27},
    {tirel::ColumnId::tx_tone, 257, 56, 322, 63, 331, 63, 12},
    {tirel::ColumnId::shift, 406, 24, 391, 31, 391, 32, 43},
    {tirel::ColumnId::width, 469, 40, 454, 47, 454, 48, 27},
    {tirel::ColumnId::scan, 514, 56, 500, 62, 500, 63, 12},
    {tirel::ColumnId::busy_lock, 405, 8, 597, 15, 606, 16, 59},
};

void stroke(QWidget* parent, int left, int top, int width, int height) {
  auto* line = new QFrame(parent);
  line->setGeometry(left, top, width, height);
  line->setAutoFillBackground(true);
  QPalette pal = line->palette();
  pal.setColor(QPalette::Window, Qt::black);
  line->setPalette(pal);
}

}  // namespace

QWidget* TForm1::build_channel_page() {
  auto* page = new QWidget(this);
  auto* panel = new QFrame(page);
  panel->setObjectName(QStringLiteral("Panel101"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(0, 0, 628, 370);

  for (const Heading& h : kHeadings) {
    auto* label = new QLabel(QString::fromUtf8(tirel::channel_column(h.column).heading), panel);
    label->adjustSize();
    label->move(h.left, h.top);
    if (h.h_left >= 0) stroke(panel, h.h_left, h.h_top, 10, 1);
    stroke(panel, h.v_left, h.v_top, 1, h.v_len);
  }

  channels_ = new tirel::ChannelTableModel(set_, palette().color(QPalette::Button), this);
  StringGrid101 = new QTableView(panel);
  StringGrid101->setModel(channels_);
  StringGrid101->setObjectName(QStringLiteral("StringGrid101"));
  StringGrid101->setGeometry(54, 78, 571, 292);
  StringGrid101->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StringGrid101->setLineWidth(2);
  StringGrid101->horizontalHeader()->hide();
  StringGrid101->verticalHeader()->hide();
  StringGrid101->verticalHeader()->setMinimumSectionSize(1);
  StringGrid101->horizontalHeader()->setMinimumSectionSize(1);
  StringGrid101->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid101->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid101->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Shift and Ctrl with a click or the arrows, and Ctrl+A, choose several channels at once.
  StringGrid101->setSelectionMode(QAbstractItemView::ExtendedSelection);
  StringGrid101->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGrid101->setAutoScroll(false);
  // Tab and Shift+Tab leave the table for the next control; the arrows move inside it.
  StringGrid101->setTabKeyNavigation(false);
  StringGrid101->setTextElideMode(Qt::ElideNone);
  StringGrid101->setWordWrap(false);
  // The cell's text keeps the style's focus margin on either side.
  const int text_margin = 2 * (StringGrid101->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid101) + 1);
  std::array<int, tirel::kGridColumns> room{};
  // Qt counts the 1-pixel grid line inside the section, so each section is one pixel wider than
  // its content and the table is filled exactly, without scroll bars.
  for (int c = 0; c < tirel::kGridColumnCount; ++c) {
    const int width = tirel::column_look(tirel::grid_column(c).id).width;
    StringGrid101->setColumnWidth(c, width + 1);
    room[static_cast<std::size_t>(c)] = width - text_margin;
  }
  StringGrid101->setFont(tirel::grid_font(font(), room));
  for (int r = 0; r < tirel::kChannelCount; ++r) StringGrid101->setRowHeight(r, kRowPitch);
  StringGrid101->setCurrentIndex(channels_->index(0, 1));

  for (int n = 1; n <= tirel::kChannelCount; ++n) {
    const int top = kBoxTop + kRowPitch * (n - 1);
    auto* off = new QCheckBox(panel);
    off->setObjectName(QStringLiteral("CheckBox%1").arg(n));
    off->setGeometry(8, top, 17, 17);
    off->setChecked(true);
    auto* inhibit = new QCheckBox(panel);
    inhibit->setObjectName(QStringLiteral("CheckBox%1").arg(20 + n));
    inhibit->setGeometry(32, top, 17, 17);
    inhibit->setChecked(true);
    off_boxes_[static_cast<std::size_t>(n - 1)] = off;
    inhibit_boxes_[static_cast<std::size_t>(n - 1)] = inhibit;
  }
  // Tab order: the channel-off boxes down, the transmit-inhibit boxes up, then the table.
  QWidget* previous = off_boxes_[0];
  auto chain = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (int n = 2; n <= tirel::kChannelCount; ++n) chain(channel_off_box(n));
  for (int n = tirel::kChannelCount; n >= 1; --n) chain(tx_inhibit_box(n));
  chain(StringGrid101);
  return page;
}

// The table follows the set through its model; the boxes beside it are drawn here from the
// model's view, which has already taken the change.
void TForm1::refresh_channel_page() {
  for (int n = 1; n <= tirel::kChannelCount; ++n) {
    const tirel::ChannelRow& row = view().rows[static_cast<std::size_t>(n - 1)];
    QCheckBox* off = channel_off_box(n);
    QCheckBox* inhibit = tx_inhibit_box(n);
    const QSignalBlocker quiet_off(off);
    const QSignalBlocker quiet_inhibit(inhibit);
    off->setChecked(row.off_ticked);
    inhibit->setChecked(row.inhibit_ticked);
    inhibit->setEnabled(row.inhibit_enabled);
  }
}

void TForm1::print_wind_blok() {
  {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(set_.remembered_band());
  }
  // The marks first: an edit that changed a marked value takes its mark away in this redraw.
  if (compare_) compare_->follow_set();
  refresh_channel_page();
  settings_->refresh();
  status_panel1_->setText(QDir::toNativeSeparators(set_.name().file));
  setWindowTitle(tirel::window_title(set_.name()));
  setWindowModified(set_.modified());
  refresh_edit_items();
}

void TForm1::connect_channel_actions() {
  new tirel::GridClickFilter(StringGrid101, [this](int, int) { StringGrid101Click(); });
  for (int n = 1; n <= tirel::kChannelCount; ++n) {
    for (int number : {n, 20 + n}) {
      QCheckBox* box = number == n ? channel_off_box(n) : tx_inhibit_box(n);
      // clicked comes from the user only (mouse or Space), never from the refresh's ticks.
      connect(box, &QCheckBox::clicked, this, [this, number] { CheckBoxClick(number); });
    }
  }
  // A right click selects the cell under it (the table does that) and offers what acts on the
  // chosen channels: copy and paste, the fill and transmit-follows-receive, and the compare
  // view's taking of values; it toggles nothing.
  StringGrid101->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid101, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(StringGrid101);
    menu.setObjectName(QStringLiteral("ChannelMenu"));
    for (const char* name : {"CopyChannel", "PasteChannel", "", "Fill", "TxFrqFollows", "TxToneFollows", "",
                             "TakeValue", "ClearMarks"}) {
      if (!*name) menu.addSeparator();
      else if (QAction* a = edit_action(name)) menu.addAction(a);
    }
    menu.exec(StringGrid101->viewport()->mapToGlobal(at));
  });
}

void TForm1::StringGrid101Click() {
  if (bulk_ && bulk_->click(StringGrid101->currentIndex().column())) return;
  const tirel::ChannelTableActions actions{
      [this](int n, tirel::Dir d) { in_frq(n, static_cast<int>(d)); },
      [this](int n, tirel::Dir d) { in_tone(n, static_cast<int>(d)); },
      [] {},  // the set announces the step when it ends, and the window is redrawn then
  };
  const QModelIndex current = StringGrid101->currentIndex();
  const int row = current.row();  // -1 for none
  const int col = current.column();
  // The undo step is named after the column clicked, as the table's headings name it.
  const char* step = col >= 0 && col < tirel::kGridColumnCount ? tirel::column_look(tirel::grid_column(col).id).step
                                                                : nullptr;
  const QString label = step ? QString::fromUtf8(step).arg(row + 1) : QString();
  set_.edit(label, [&](tirel::Blok& b) { tirel::table_click(b, row, col, actions); });
}

void TForm1::CheckBoxClick(int number) {
  const bool off_box = number <= tirel::kChannelCount;
  const int n = off_box ? number : number - 20;
  const bool ticked = (off_box ? channel_off_box(n) : tx_inhibit_box(n))->isChecked();
  if (bulk_ && bulk_->box_clicked(off_box ? tirel::ColumnId::channel_off : tirel::ColumnId::tx_inhibit, n, ticked))
    return;
  const char* step = off_box ? (ticked ? tirel::text::kStepChannelOff : tirel::text::kStepChannelOn)
                             : (ticked ? tirel::text::kStepTxInhibit : tirel::text::kStepTxAllow);
  set_.edit(QString::fromUtf8(step).arg(n), [&](tirel::Blok& b) {
    if (off_box)
      tirel::channel_off_box_changed(b, n, ticked);
    else
      tirel::tx_inhibit_box_changed(b, n, ticked);
  });
}

void TForm1::in_frq(int n, int direction) {
  if (!Form3) return;
  const tirel::Dir d = tirel::dir_from_int(direction);
  const char* step = d == tirel::Dir::rx ? tirel::text::kStepRxFrq : tirel::text::kStepTxFrq;
  set_.edit(QString::fromUtf8(step).arg(n), [&](tirel::Blok& b) { tirel::in_frq(b, n, d, set_.band_limits(), *Form3); });
}

void TForm1::in_tone(int n, int direction) {
  if (!Form4) return;
  const tirel::Dir d = tirel::dir_from_int(direction);
  const char* step = d == tirel::Dir::rx ? tirel::text::kStepRxTone : tirel::text::kStepTxTone;
  set_.edit(QString::fromUtf8(step).arg(n), [&](tirel::Blok& b) { tirel::in_tone(b, n, d, *Form4); });
}
