#pragma once
// The compare view: the set on screen against a file or what a radio holds. Every differing cell
// of the table is marked through the table model's role, every differing box and setting by a
// frame over it, and the panel beside the table lists the sentences; choosing one selects its cell.
// A mark goes when the marks are cleared or an edit changes its value; "take the value" copies the
// other set's value into the selected cells as one undo step.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "blok/compare_marks.h"
#include "ui/set_access.h"

class QAbstractItemView;
class QMainWindow;
class QWidget;

namespace tirel {

class ComparePanel;
class MarkOverlay;

class CompareView : public QObject {
  Q_OBJECT

 public:
  // `widget_of` gives the box, settings list or band list of a place that is no table cell.
  CompareView(QMainWindow* window, QAbstractItemView* table, SetAccess set,
              std::function<QWidget*(const DiffPlace&)> widget_of);

  // Marks what differs from `other`; `heading` says what it is ("Набор на экране → файл a.t12").
  void compare_with(const Blok& other, const QString& heading);
  void clear();
  // The set on screen has changed (an edit, an undo, another set): marks whose value changed go.
  void follow_set();
  // The other set's value into the marked cells selected in the table, or into the lines selected
  // in the panel while it has the focus.
  void take_values();

  // The tip of channel n's cell in column `id` when it is marked: "Отличается: 151,000000";
  // empty when it is not. The table's redraw gives marked cells the mark role, ground and tip.
  QString cell_tip(int n, ColumnId id) const;

  bool active() const { return marks_.active(); }
  const CompareMarks& marks() const { return marks_; }
  ComparePanel* panel() const { return panel_; }

 signals:
  void active_changed(bool active);
  // The marks changed other than by the set's redraw (a comparison, a clear): the table redraws.
  void marks_changed();

 private:
  // The frames over boxes and lists, and the panel's lines; the table too when `redraw_table`.
  void show_marks(bool redraw_table = true);
  void choose_line(int i);
  std::vector<DiffPlace> places_to_take() const;

  QMainWindow* window_;
  QAbstractItemView* table_;
  SetAccess set_;
  std::function<QWidget*(const DiffPlace&)> widget_of_;
  ComparePanel* panel_;
  CompareMarks marks_;
  QString heading_;
  std::map<QWidget*, MarkOverlay*> overlays_;
};

}  // namespace tirel
