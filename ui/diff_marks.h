#pragma once
// How a cell or a setting that differs from the compared set is marked: a light orange ground,
// which keeps black text readable and stands apart from white for every kind of colour vision,
// and a dark frame with a corner tick, which shows on a grey print preview or screenshot too.
#include <QColor>
#include <QStyledItemDelegate>

namespace tirel {

// The model role that says a cell differs from the compared set (bool).
inline constexpr int kDiffersRole = Qt::UserRole + 24;
inline const QColor kMarkedGround{255, 204, 128};
inline const QColor kMarkedFrame{40, 40, 40};

// Draws the table's cells as the style does, then the frame and the tick of a marked cell.
class MarkedCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The frame and tick of a marked cell or box inside `rect`.
void draw_mark(QPainter& painter, const QRect& rect);

}  // namespace tirel
