// The channel table's edits: table clicks and the two columns of check boxes.
#include <QCheckBox>
#include <QMenu>
#include <QTableView>

#include "ui/bulk_edits.h"
#include "ui/channel_edit.h"
#include "ui/channel_table.h"
#include "ui/column_look.h"
#include "ui/texts.h"
#include "ui/grid_click.h"
#include "ui/main_window.h"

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
