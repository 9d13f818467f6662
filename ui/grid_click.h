#pragma once
// Turns mouse clicks on the channel table into one click action each: on the button's release,
// also on the cell already selected, never for column 0, for keyboard moves of the selection or
// for the second press of a double click. Enter or Space act on the selected cell, so the table
// can be edited without a mouse. With Shift or Ctrl a click only selects; a plain click on a cell
// of a selection that spans several channels keeps the selection, for an edit of them all.
#include <QObject>
#include <QModelIndex>
#include <functional>

class QTableView;

namespace tirel {

class GridClickFilter : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the table and its viewport; `on_click` gets the selected row and column.
  GridClickFilter(QTableView* table, std::function<void(int row, int col)> on_click);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Runs the action once the table has finished with the event, so that a dialog it opens
  // does not interrupt the table's own handling of the mouse.
  void fire_on_selected();
  // The cell is selected together with other channels' cells of its column.
  bool in_wide_selection(const QModelIndex& at) const;

  QTableView* table_;
  QObject* viewport_;
  std::function<void(int, int)> on_click_;
  bool pressed_on_cell_ = false;
  bool kept_selection_ = false;
  QPersistentModelIndex pressed_at_;  // the press went past the table to keep a wide selection
};

}  // namespace tirel
