/*
 * A dock widget that shows the comparison's heading, a summary and the list of difference lines. A
 * user's selection of a selectable line emits line_chosen, and closing the panel emits closed. The
 * selecting_ flag keeps the code's own filling and selecting from emitting line_chosen.
 */
#include "ui/compare_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

ComparePanel::ComparePanel(QWidget* parent)
    : QDockWidget(qs(text::kComparePanel), parent),
      list(new QListWidget),
      heading_(new QLabel),
      summary_(new QLabel) {
  setObjectName(QStringLiteral("ComparePanel"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  list->setObjectName(QStringLiteral("CompareLines"));
  list->setWordWrap(true);
  heading_->setWordWrap(true);
  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  column->setContentsMargins(4, 4, 4, 4);
  column->addWidget(heading_);
  column->addWidget(summary_);
  column->addWidget(list, 1);
  setWidget(inside);
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    // Rows reached while the code fills or selects, and the non-selectable note on hidden bytes,
    // never emit line_chosen.
    if (!selecting_ && row >= 0 && list->item(row)->flags().testFlag(Qt::ItemIsSelectable)) emit line_chosen(row);
  });
}

void ComparePanel::show_lines(const QString& heading, const std::vector<std::string>& lines,
                              const std::string& hidden) {
  selecting_ = true;
  heading_->setText(heading);
  // The count covers only the mark lines; a hidden-bytes note alone still keeps the panel from
  // saying the sets are the same.
  summary_->setText(lines.empty() && hidden.empty() ? qs(text::kCompareSame)
                                                    : qs(text::kCompareLeft).arg(lines.size()));
  list->clear();
  for (const std::string& line : lines) list->addItem(qs(line));
  // Bytes the window never shows have no cell to select.
  if (!hidden.empty()) {
    // The note is added after the mark lines, so their row numbers are not shifted.
    auto* note = new QListWidgetItem(qs(hidden), list);
    note->setFlags(Qt::ItemIsEnabled);
  }
  selecting_ = false;
}

void ComparePanel::select_line(int i) {
  selecting_ = true;
  list->setCurrentRow(i);
  selecting_ = false;
}

void ComparePanel::closeEvent(QCloseEvent* e) {
  QDockWidget::closeEvent(e);
  emit closed();
}

}  // namespace tirel
