#include "ui/grid_click.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <utility>

namespace tirel {

GridClickFilter::GridClickFilter(QTableView* table, std::function<void(int, int)> on_click)
    : QObject(table), table_(table), viewport_(table->viewport()), on_click_(std::move(on_click)) {
  viewport_->installEventFilter(this);
  table_->installEventFilter(this);
}

bool GridClickFilter::eventFilter(QObject* watched, QEvent* e) {
  // Compared with the viewport kept from the start: while the table is being destroyed its
  // viewport still sends events here, and the table is no longer a table to ask.
  if (watched == viewport_) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex at = table_->indexAt(m->position().toPoint());
        // Shift and Ctrl with a click only choose the cells a later click or Enter acts on.
        const bool plain = (m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
        pressed_on_cell_ = m->button() == Qt::LeftButton && plain && at.isValid() && at.column() >= 1;
        pressed_at_ = at;
        // A click inside a selection of several channels acts on all of them: the selection stays.
        if (pressed_on_cell_ && in_wide_selection(at)) {
          table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
          table_->setFocus(Qt::MouseFocusReason);
          kept_selection_ = true;
          return true;
        }
        break;
      }
      case QEvent::MouseButtonDblClick:
        // The second press of a double click: its release must not count as a click.
        pressed_on_cell_ = false;
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && pressed_on_cell_) {
          pressed_on_cell_ = false;
          // A drag over several channels chooses them; it changes nothing.
          const QModelIndex now = table_->currentIndex();
          const bool dragged = !kept_selection_ && now != pressed_at_ && in_wide_selection(now);
          if (!dragged) fire_on_selected();
          // The table never saw the press; its release must not select anything either.
          if (std::exchange(kept_selection_, false)) return true;
        }
        break;
      default: break;
    }
  } else if (watched == table_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool activate = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
    if (activate && k->modifiers() == Qt::NoModifier && !k->isAutoRepeat()) {
      fire_on_selected();
      return true;
    }
  }
  return QObject::eventFilter(watched, e);
}

bool GridClickFilter::in_wide_selection(const QModelIndex& at) const {
  const QItemSelectionModel* chosen = table_->selectionModel();
  if (!chosen->isSelected(at)) return false;
  for (const QModelIndex& i : chosen->selectedIndexes())
    if (i.column() == at.column() && i.row() != at.row()) return true;
  return false;
}

void GridClickFilter::fire_on_selected() {
  const QModelIndex current = table_->currentIndex();
  const int row = current.row();  // -1 for none
  const int col = current.column();
  if (row < 0 || col < 1) return;
  QMetaObject::invokeMethod(this, [this, row, col] { on_click_(row, col); }, Qt::QueuedConnection);
}

}  // namespace tirel
