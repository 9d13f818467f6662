/*
 * Lets the user pick which rows of a CHIRP list to import and the first channel they go to. The
 * constructor builds one table row per list row, with a tickable box in the first column preset
 * from chirp::default_choice, and dark red, untickable rows for entries that cannot be imported.
 * row_ticked refuses a tick that would not fit from the first channel. show_count keeps the spin
 * box's maximum, the import button and the summary text in step with the ticks. chosen and
 * first_channel report the result.
 */
#include "ui/chirp_rows_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "blok/frequency.h"
#include "ui/dialog_place.h"
#include "ui/qs.h"
#include "ui/texts.h"

using namespace tirel;

namespace {

// The column indexes of the table; kColumns is the count, and kLocation through kRemark follow the
// order of the per-row cells array.
enum Column { kTick, kLocation, kName, kRx, kTx, kRxTone, kTxTone, kWidth, kRemark, kColumns };

// Joins the texts with "; "; an empty list gives an empty string.
QString joined(const std::vector<std::string>& parts) {
  QStringList list;
  for (const std::string& p : parts) list << qs(p);
  return list.join(QStringLiteral("; "));
}

}  // namespace

ChirpRowsDialog::ChirpRowsDialog(const chirp::List& list, const QString& file_name, QWidget* parent)
    : QDialog(parent),
      table_(new QTableWidget(static_cast<int>(list.rows.size()), kColumns, this)),
      first_(new QSpinBox(this)),
      count_(new QLabel(this)),
      import_(new QPushButton(qs(text::kChirpImportButton), this)) {
  setObjectName(QStringLiteral("ChirpRows"));
  setWindowTitle(qs(text::kChirpRowsCaption));
  setFont(dialog_font());

  auto* intro = new QLabel(qs(text::kChirpRowsIntro).arg(QDir::toNativeSeparators(file_name)), this);
  intro->setWordWrap(true);

  QStringList headings;
  for (const char* h : text::kChirpRowsHeadings) headings << qs(h);
  table_->setHorizontalHeaderLabels(headings);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // The preset uses first channel 1, which is the spin box's value once its range is set to start
  // at 1.
  const auto initial = chirp::default_choice(list, 1);
  for (int r = 0; r < table_->rowCount(); ++r) {
    const chirp::Row& row = list.rows[static_cast<std::size_t>(r)];
    auto* tick = new QTableWidgetItem(QString::number(row.line));
    const bool ok = row.importable();
    // Without the user-checkable flag the box of an unimportable row cannot be ticked by the user.
    tick->setFlags(ok ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    const bool on = std::find(initial.begin(), initial.end(), static_cast<std::size_t>(r)) != initial.end();
    tick->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    table_->setItem(r, kTick, tick);
    // For an unimportable row only the location, the name and the refusals are shown; the remark
    // column holds notes for good rows and refusals for bad ones.
    const QString cells[] = {
        qs(row.location),
        qs(row.name),
        ok ? qs(mhz_text(row.rx_hz, '.')) : QString(),
        ok ? (row.tx_off ? qs(text::kChirpTxOff) : qs(mhz_text(row.tx_hz, '.'))) : QString(),
        ok ? qs(chirp::tone_text(row.rx_tone)) : QString(),
        ok ? qs(chirp::tone_text(row.tx_tone)) : QString(),
        ok ? qs(row.narrow ? text::kChirpNarrow : text::kChirpWide) : QString(),
        ok ? joined(row.notes) : joined(row.refusals),
    };
    for (int c = kLocation; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c - kLocation]);
      if (c == kRemark) item->setToolTip(cells[c - kLocation]);
      if (!ok) item->setForeground(QColor(0xA0, 0x00, 0x00));
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  // The signal is connected only after the table is filled, so setting up the items does not reach
  // row_ticked.
  connect(table_, &QTableWidget::itemChanged, this, &ChirpRowsDialog::row_ticked);

  first_->setRange(1, kChannelCount);
  first_->setObjectName(QStringLiteral("FirstChannel"));
  // show_count blocks first_'s signals while it lowers the maximum, so a value clamped there does
  // not come back here.
  connect(first_, &QSpinBox::valueChanged, this, [this] { show_count(); });
  auto* cancel = new QPushButton(qs(text::kChirpCancelButton), this);
  import_->setDefault(true);
  connect(import_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(qs(text::kChirpFirstChannel), this));
  bottom->addWidget(first_);
  bottom->addWidget(count_, 1);
  bottom->addWidget(import_);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(table_, 1);
  layout->addLayout(bottom);
  resize(900, 480);
  show_count();
}

std::vector<std::size_t> ChirpRowsDialog::chosen() const {
  std::vector<std::size_t> rows;
  for (int r = 0; r < table_->rowCount(); ++r)
    if (table_->item(r, kTick)->checkState() == Qt::Checked) rows.push_back(static_cast<std::size_t>(r));
  return rows;
}

int ChirpRowsDialog::first_channel() const { return first_->value(); }

void ChirpRowsDialog::row_ticked(QTableWidgetItem* item) {
  // An untick, or a change in any other column, only refreshes the summary.
  if (item->column() != kTick || item->checkState() != Qt::Checked) return show_count();
  const int room = channels_from(first_channel());
  // The tick stands when the ticked rows, this one included, fit in the room from the chosen first
  // channel.
  if (static_cast<int>(chosen().size()) <= room) return show_count();
  // Blocked so that the untick does not re-enter row_ticked; the refusal then replaces the count
  // text.
  const QSignalBlocker quiet(table_);
  item->setCheckState(Qt::Unchecked);
  show_count(qs(text::kChirpNoRoom).arg(room).arg(first_channel()));
}

void ChirpRowsDialog::show_count(const QString& refusal) {
  const int ticked = static_cast<int>(chosen().size());
  {
    // The first channel may go no further than leaves room for every ticked row.
    const QSignalBlocker quiet(first_);
    // With no row ticked, the maximum is worked out as for one row.
    first_->setMaximum(channels_from(ticked > 0 ? ticked : 1));
  }
  import_->setEnabled(ticked > 0);
  if (!refusal.isEmpty()) {
    count_->setText(refusal);
    return;
  }
  if (ticked == 0) {
    count_->setText(qs(text::kChirpNoneTicked));
    return;
  }
  // For example, with first 5 and 3 rows ticked, last is 7: the text names channels 5 to 7, and
  // because 7 < 16 it adds that channels 8 to 16 are off. With first 16 and one row, only "16" is
  // shown and nothing is added.
  const int first = first_channel(), last = first + ticked - 1;
  const auto range = [](int from, int to) {
    return from == to ? QString::number(from) : qs(text::kChannelRange).arg(from).arg(to);
  };
  QString t = qs(text::kChirpTicked).arg(ticked).arg(range(first, last));
  if (last < kChannelCount) t += qs(text::kChirpRestOff).arg(range(last + 1, kChannelCount));
  count_->setText(t);
}
