/*
 * Draws the comparison mark. The delegate paints each cell as the style does and then adds the
 * frame and corner tick to any cell whose kDiffersRole is true; draw_mark is also used by the
 * overlays over boxes and lists.
 */
#include "ui/diff_marks.h"

#include <QPainter>
#include <QPainterPath>

namespace tirel {

void MarkedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (index.data(kDiffersRole).toBool()) draw_mark(*painter, option.rect);
}

void draw_mark(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kMarkedFrame, 2));
  painter.setBrush(Qt::NoBrush);
  // With a 2-pixel pen, the inset of 1 keeps the frame inside the rect.
  painter.drawRect(rect.adjusted(1, 1, -1, -1));
  // The tick is at most 7 pixels and at most half the height, so a 20-pixel row gets 7 and a
  // 10-pixel row gets 5.
  const int tick = std::min(7, rect.height() / 2);
  QPainterPath corner;
  corner.moveTo(rect.right() - tick, rect.top());
  corner.lineTo(rect.right(), rect.top());
  corner.lineTo(rect.right(), rect.top() + tick);
  corner.closeSubpath();
  painter.fillPath(corner, kMarkedFrame);
  painter.restore();
}

}  // namespace tirel
