/*
 * Draws a layout page's labels, parameter fields, date and lines at millimetre positions. It
 * converts millimetres to device pixels with the device's logical resolution. Text that would run
 * past the page's right edge is shifted left. The painter's state is restored once the page is
 * drawn.
 */
#include "print/sheet_painter.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace tirel::print {
namespace {

class MmScale {
 public:
  // Pixels per millimetre on each axis: a 1200 dpi device gives 1200 / 25.4 ≈ 47.24.
  explicit MmScale(const QPaintDevice& d) : x_(d.logicalDpiX() / 25.4), y_(d.logicalDpiY() / 25.4) {}
  double x(double mm) const { return mm * x_; }
  double y(double mm) const { return mm * y_; }
  double to_mm_x(double px) const { return px / x_; }

 private:
  double x_, y_;
};

QFont font_for(const TextStyle& style) {
  QFont f(style.family);
  f.setPointSizeF(style.size_pt);
  f.setBold(style.bold);
  return f;
}

void draw_text(QPainter& p, const MmScale& mm, const LayoutPage& page, const LayoutItem& item, const QString& text) {
  if (text.isEmpty()) return;
  p.setFont(font_for(item.style));
  const QFontMetricsF fm(p.font(), p.device());
  double x = item.x;
  // The text's measured width in device pixels, turned back into millimetres so it can be compared
  // with the page's right edge.
  const double width_mm = mm.to_mm_x(fm.horizontalAdvance(text));
  // Text that would cross the right edge is moved left to end on it, but never past 0: at x 180
  // with width 30 and edge 200 it starts at 170.
  if (x + width_mm > page.right_edge_mm) x = std::max(0.0, page.right_edge_mm - width_mm);
  // The layout gives the top of the text line; Qt draws from the baseline.
  p.drawText(QPointF(mm.x(x), mm.y(item.y) + fm.ascent()), text);
}

void draw_line(QPainter& p, const MmScale& mm, const LayoutItem& item) {
  QPen pen(Qt::black);
  // The line width is stored in millimetres and is scaled on the horizontal axis.
  pen.setWidthF(mm.x(item.width));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  QPolygonF line;
  for (const auto& [x, y] : item.points) line << QPointF(mm.x(x), mm.y(y));
  p.drawPolyline(line);
}

}  // namespace

void paint_page(QPainter& p, const LayoutPage& page, const ReportValues& values, const QString& date_text) {
  const MmScale mm(*p.device());
  // Saving the painter here and restoring it at the end keeps this page's fonts, pens and
  // antialiasing from reaching later drawing on the same painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (const LayoutItem& item : page.items) {
    // A line item leaves a wide pen behind, so the pen is reset before each item.
    p.setPen(Qt::black);
    switch (item.kind) {
      case ItemKind::label: draw_text(p, mm, page, item, item.text); break;
      case ItemKind::field: draw_text(p, mm, page, item, values.value(item.text)); break;
      case ItemKind::date: draw_text(p, mm, page, item, date_text); break;
      case ItemKind::line: draw_line(p, mm, item); break;
    }
  }
  p.restore();
}

// The sheet is Russian, so is its date, whatever language the system speaks.
QString print_date_text() {
  return QLocale(QLocale::Russian, QLocale::Russia).toString(QDate::currentDate(), QLocale::LongFormat);
}

}  // namespace tirel::print
