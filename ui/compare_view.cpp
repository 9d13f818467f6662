/*
 * Runs a comparison between the set on screen and another blok. compare_with starts CompareMarks;
 * show_marks then puts a MarkOverlay frame over each differing widget that widget_of_ resolves,
 * fills the panel and asks the table to redraw. follow_set drops marks as edits change values, and
 * clear ends the comparison and hides the panel. Panel rows and table selections lead back to
 * marks_.places() by index, and take_values writes the other set's values for those places as one
 * edit.
 */
#include "ui/compare_view.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QTabWidget>
#include <set>

#include "blok/bulk_edit.h"
#include "prompt/prompter.h"
#include "ui/compare_panel.h"
#include "ui/diff_marks.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

// A frame around a box or a list that differs, drawn over it without taking its clicks.
class MarkOverlay : public QWidget {
 public:
  // The overlay is a sibling of the target, widened by kRing on each side and raised above it, and
  // the attribute lets clicks fall through to the target.
  explicit MarkOverlay(QWidget* target) : QWidget(target->parentWidget()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("Mark_") + target->objectName());
    setGeometry(target->geometry().adjusted(-kRing, -kRing, kRing, kRing));
    raise();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(kMarkedGround, kRing));
    // A kRing-wide pen is centred on its path, so insetting by half keeps the ring inside the
    // overlay; with kRing 4 that is 2 pixels at the left and top and 3 at the right and bottom.
    p.drawRect(rect().adjusted(kRing / 2, kRing / 2, -kRing / 2 - 1, -kRing / 2 - 1));
    draw_mark(p, rect());
  }

 private:
  static constexpr int kRing = 4;
};

namespace {

// The page of the window's tabs that holds `w` comes to the front.
void reveal(QWidget* w) {
  for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget()) {
    // A tab page's parent is the QTabWidget's inner stacked widget, so the tab widget is the
    // grandparent; walking to the top brings forward each enclosing page of nested tabs.
    if (auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget())) {
      const int i = tabs->indexOf(child);
      if (i >= 0) tabs->setCurrentIndex(i);
    }
  }
}


}  // namespace

CompareView::CompareView(QMainWindow* window, QAbstractItemView* table, SetAccess set,
                         std::function<QWidget*(const DiffPlace&)> widget_of)
    : QObject(window),
      window_(window),
      table_(table),
      set_(std::move(set)),
      widget_of_(std::move(widget_of)),
      panel_(new ComparePanel(window)) {
  // Draws as the table's own delegate does, with the frame and tick of a marked cell on top.
  table_->setItemDelegate(new MarkedCellDelegate(table_));
  window_->addDockWidget(Qt::RightDockWidgetArea, panel_);
  // The panel stays hidden until compare_with shows it.
  panel_->hide();
  connect(panel_, &ComparePanel::line_chosen, this, &CompareView::choose_line);
  connect(panel_, &ComparePanel::closed, this, &CompareView::clear);
}

void CompareView::compare_with(const Blok& other, const QString& heading) {
  heading_ = heading;
  marks_.start(set_.blok(), other, QLocale().decimalPoint().toStdString());
  show_marks();
  panel_->show();
  emit active_changed(true);
}

void CompareView::clear() {
  if (!marks_.active()) return;
  marks_.clear();
  show_marks();
  panel_->hide();
  emit active_changed(false);
}

void CompareView::follow_set() {
  if (!marks_.active()) return;
  const std::size_t before = marks_.places().size();
  marks_.follow_edit(set_.blok());
  // Called from the window's redraw, which draws the table's marks itself.
  if (marks_.places().size() != before) show_marks(false);
}

QString CompareView::cell_tip(int n, ColumnId id) const {
  if (!marks_.marked(cell_place(n, id))) return {};
  const std::string sep = QLocale().decimalPoint().toStdString();
  return qs(text::kMarkedTip).arg(qs(diff_text(channel_column(id), read_channel(*marks_.other(), n), sep)));
}

void CompareView::show_marks(bool redraw_table) {
  // Boxes, settings and the band list: a frame over each that differs.
  std::set<QWidget*> wanted;
  // Places with no widget, such as table cells, get no overlay; the table marks those itself.
  for (const DiffPlace& p : marks_.places())
    if (QWidget* w = widget_of_ ? widget_of_(p) : nullptr) wanted.insert(w);
  // Overlays over widgets that no longer differ are deleted, and frames that are still wanted are
  // kept rather than rebuilt.
  for (auto it = overlays_.begin(); it != overlays_.end();) {
    if (wanted.count(it->first)) {
      ++it;
      continue;
    }
    delete it->second;
    it = overlays_.erase(it);
  }
  for (QWidget* w : wanted) {
    if (overlays_.count(w)) continue;
    auto* overlay = new MarkOverlay(w);
    overlay->show();
    overlays_[w] = overlay;
  }
  panel_->show_lines(heading_, marks_.lines(), marks_.hidden());
  if (redraw_table) emit marks_changed();
}

void CompareView::choose_line(int i) {
  // i is a panel row; the hidden-bytes note and any row past the marks are ignored.
  if (i < 0 || i >= static_cast<int>(marks_.places().size())) return;
  const DiffPlace& p = marks_.places()[static_cast<std::size_t>(i)];
  if (QWidget* w = widget_of_ ? widget_of_(p) : nullptr) {
    reveal(w);
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (p.kind != DiffPlace::Kind::channel) return;
  // A channel place maps to row channel-1 and to its column's grid index; the table's tab comes
  // forward before the cell is selected and scrolled into view.
  const QModelIndex at = table_->model()->index(p.channel - 1, grid_index(p.column));
  reveal(table_);
  table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
  table_->scrollTo(at);
}

std::vector<DiffPlace> CompareView::places_to_take() const {
  std::vector<DiffPlace> places;
  // While the panel has focus, its selected lines are taken by row; rows past the marks, such as
  // the hidden-bytes note, are skipped.
  if (panel_->list->hasFocus()) {
    for (const QListWidgetItem* item : panel_->list->selectedItems()) {
      const int row = panel_->list->row(item);
      if (row >= 0 && row < static_cast<int>(marks_.places().size()))
        places.push_back(marks_.places()[static_cast<std::size_t>(row)]);
    }
    return places;
  }
  for (const QModelIndex& at : table_->selectionModel()->selectedIndexes()) {
    const DiffPlace p = cell_place(at.row() + 1, grid_column(at.column()).id);
    // Only marked cells of the table selection are taken; unmarked selected cells are ignored.
    if (marks_.marked(p)) places.push_back(p);
  }
  return places;
}

void CompareView::take_values() {
  if (!marks_.active()) return;
  const std::vector<DiffPlace> places = places_to_take();
  if (places.empty()) return;
  std::vector<int> channels;
  bool settings = false;
  for (const DiffPlace& p : places) {
    if (p.kind == DiffPlace::Kind::channel) channels.push_back(p.channel);
    settings = settings || p.kind == DiffPlace::Kind::setting;
  }
  // The step name lists the channels, followed by ", " and the settings text when settings are
  // taken too; settings alone give only the settings text.
  QString what = channels.empty() ? QString() : qs(text::kStepTakenChannels).arg(qs(channel_list_text(channels)));
  if (settings) what += (what.isEmpty() ? QString() : QStringLiteral(", ")) + qs(text::kStepTakenSettings);
  Result r = Result::done();
  const Blok other = *marks_.other();
  set_.edit(qs(text::kStepTakeValues).arg(what),
            [&](Blok& b) { r = tirel::take_values(b, other, places, set_.limits()); });
  if (!r.ok)
    prompter().message(window_, QMessageBox::Warning, qs(text::kCompareCaption), qs(text::kTakeRefused).arg(qs(r.error)),
                       QMessageBox::Ok);
}

}  // namespace tirel
