/*
 * Applies one change to several selected channels of the channel table as a single undo step
 * through SetAccess::edit, labelled by many_step from the column and the channel list. Channels
 * come from the table's selection model as 1-based numbers. click and box_clicked return false for
 * fewer than two channels, so the caller goes on with its single-channel path. Frequency and tone
 * columns first ask through the window's frequency and tone dialogs. The fill dialog tries each
 * plan on a copy of the set before the accepted plan is applied to the real one.
 */
#include "ui/bulk_edits.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>
#include <set>

#include "blok/bulk_edit.h"
#include "blok/subtone.h"
#include "prompt/prompter.h"
#include "ui/qs.h"
#include "ui/texts.h"
#include "ui/vvod.h"
#include "ui/vvod_tona.h"

namespace tirel {

namespace {

// Picks the step template for a column. For the two box columns the tick chooses between the
// off/on or inhibit/allow wording.
const char* many_step_text(ColumnId column, bool ticked) {
  switch (column) {
    case ColumnId::rx_frq: return text::kStepManyRxFrq;
    case ColumnId::rx_tone: return text::kStepManyRxTone;
    case ColumnId::tx_frq: return text::kStepManyTxFrq;
    case ColumnId::tx_tone: return text::kStepManyTxTone;
    case ColumnId::shift: return text::kStepManyShift;
    case ColumnId::width: return text::kStepManyWidth;
    case ColumnId::scan: return text::kStepManyScan;
    case ColumnId::busy_lock: return text::kStepManyBusyLock;
    case ColumnId::channel_off: return ticked ? text::kStepManyChannelOff : text::kStepManyChannelOn;
    case ColumnId::tx_inhibit: return ticked ? text::kStepManyTxInhibit : text::kStepManyTxAllow;
    case ColumnId::number: break;
  }
  // A column without its own wording (the number column) gives a label that is just the channel
  // list.
  return "%1";
}

QString channels_text(const std::vector<int>& channels) { return qs(channel_list_text(channels)); }

}  // namespace

// The template's %1 receives the formatted channel list, as in the header's example for the width
// column.
QString many_step(ColumnId column, bool ticked, const std::vector<int>& channels) {
  return qs(many_step_text(column, ticked)).arg(channels_text(channels));
}

// Both this object and the fill dialog are parented to the window, so Qt deletes them with it.
BulkEdits::BulkEdits(QWidget* window, QAbstractItemView* table, SetAccess set, TForm3& frq_dialog,
                     TForm4& tone_dialog)
    : QObject(window),
      window_(window),
      table_(table),
      set_(std::move(set)),
      frq_dialog_(frq_dialog),
      tone_dialog_(tone_dialog),
      fill_dialog_(new FillDialog(window)) {}

// Rows are 0-based, so +1 turns them into channel numbers. The std::set orders them and keeps a
// row once however many of its cells are selected: cells (row 0, col 2), (row 0, col 3) and (row
// 4, col 2) give {1, 5}.
std::vector<int> BulkEdits::selected_channels() const {
  std::set<int> rows;
  for (const QModelIndex& i : table_->selectionModel()->selectedIndexes()) rows.insert(i.row() + 1);
  if (rows.empty() && table_->currentIndex().isValid()) rows.insert(table_->currentIndex().row() + 1);
  return {rows.begin(), rows.end()};
}

// This has no current-cell fallback; only selected cells in this very column count.
std::vector<int> BulkEdits::channels_in_column(int grid_col) const {
  std::set<int> rows;
  for (const QModelIndex& i : table_->selectionModel()->selectedIndexes())
    if (i.column() == grid_col) rows.insert(i.row() + 1);
  return {rows.begin(), rows.end()};
}

void BulkEdits::set_flag(const ChannelColumn& col, const std::vector<int>& channels, bool value) {
  set_.edit(many_step(col.id, value, channels),
            [&](Blok& b) { set_flag_column(b, col, channels, value); });
}

bool BulkEdits::click(int grid_col) {
  // Column 0 and columns past the grid return false, leaving the click to the single-channel
  // handling.
  if (grid_col < 1 || grid_col >= kGridColumnCount) return false;
  const std::vector<int> channels = channels_in_column(grid_col);
  // One selected channel is not a bulk edit.
  if (channels.size() < 2) return false;
  const ChannelColumn& col = grid_column(grid_col);
  const Blok& b = set_.blok();
  const std::vector<int> editable = editable_channels(b, col, channels);
  // As a click on one channel that is off: nothing to change.
  if (editable.empty()) return true;
  // The label uses ticked=false; only the two box columns read the tick, and a flag column goes
  // through set_flag, which labels with the real value.
  const QString label = many_step(col.id, false, channels);
  switch (col.kind) {
    // flag_after_click decides the one value the whole selection receives.
    case ColumnKind::flag: set_flag(col, channels, *flag_after_click(b, col, channels)); break;
    case ColumnKind::frequency: {
      frq_dialog_.setWindowTitle(qs(col.dir == Dir::rx ? text::kRxFrqCaption : text::kTxFrqCaption));
      // The dialog is modal, and its frq is read only after it closes. r starts as nothing_entered
      // and is overwritten inside the edit. Only out_of_range is reported afterwards.
      frq_dialog_.exec();
      const std::int64_t entered = frq_dialog_.frq;
      FrqResult r{FrqStore::nothing_entered, 0};
      set_.edit(label, [&](Blok& edited) { r = set_frequency_column(edited, col.dir, channels, entered, set_.limits()); });
      if (r.what == FrqStore::out_of_range)
        prompter().message(window_, QMessageBox::Warning, qs(text::kInputErrorCaption), qs(text::kFrqOutOfRange),
                           QMessageBox::Ok);
      break;
    }
    case ColumnKind::tone: {
      tone_dialog_.setWindowTitle(qs(col.dir == Dir::rx ? text::kRxToneCaption : text::kTxToneCaption));
      // The dialog opens showing the first editable channel's tone.
      tone_dialog_.preset(tone_type(b, editable.front(), col.dir), tone_value(b, editable.front(), col.dir));
      tone_dialog_.exec();
      // Any tone_ok other than 1 is a cancel: no edit and no undo step.
      if (tone_dialog_.tone_ok != 1) break;
      Result r = Result::done();
      set_.edit(label, [&](Blok& edited) { r = set_tone_column(edited, col.dir, channels, tone_dialog_.choice()); });
      // The refusal text gets the reason from set_tone_column inserted.
      if (!r.ok)
        prompter().message(window_, QMessageBox::Warning, qs(text::kInputErrorCaption),
                           qs(text::kToneRefused).arg(qs(r.error)), QMessageBox::Ok);
      break;
    }
    // The number column changes nothing, but the click is still taken.
    case ColumnKind::number: break;
  }
  return true;
}

bool BulkEdits::box_clicked(ColumnId box, int n, bool ticked) {
  const std::vector<int> channels = selected_channels();
  // n must be among the selected channels. A tick on an unselected box acts alone even while
  // others are selected.
  if (channels.size() < 2 || std::find(channels.begin(), channels.end(), n) == channels.end()) return false;
  set_flag(channel_column(box), channels, ticked);
  return true;
}

void BulkEdits::fill() {
  const std::vector<int> channels = selected_channels();
  if (channels.empty()) return;
  // The check runs on a copy (trial) each time the dialog tries a plan, returning an error text or
  // nullopt. The real set is untouched until a plan comes back.
  const auto plan = fill_dialog_->ask(channels, [&](const FillPlan& p) -> std::optional<QString> {
    Blok trial = set_.blok();
    const Result r = fill_frequencies(trial, channels, p, set_.limits());
    if (r.ok) return std::nullopt;
    return qs(text::kFillRefused).arg(qs(r.error));
  });
  if (!plan) return;
  set_.edit(qs(text::kStepFill).arg(channels_text(channels)),
            [&](Blok& b) { (void)fill_frequencies(b, channels, *plan, set_.limits()); });
}

void BulkEdits::tx_frequency_follows() {
  const std::vector<int> channels = selected_channels();
  // No selection and no current cell: nothing happens and no undo step is made.
  if (channels.empty()) return;
  set_.edit(qs(text::kStepTxFrqFollows).arg(channels_text(channels)),
            [&](Blok& b) { tx_frequency_follows_rx(b, channels); });
}

void BulkEdits::tx_tone_follows() {
  const std::vector<int> channels = selected_channels();
  // With no channels there is no step; otherwise one step covers all of them.
  if (channels.empty()) return;
  set_.edit(qs(text::kStepTxToneFollows).arg(channels_text(channels)),
            [&](Blok& b) { tx_tone_follows_rx(b, channels); });
}

}  // namespace tirel
