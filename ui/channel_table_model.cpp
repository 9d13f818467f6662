/*
 * Presents the set's blok as a Qt table model. refresh rebuilds the cached WindowView from the
 * blok, using the locale's decimal point, and announces every cell; data then answers each role
 * from that cache, the column table and the optional mark-tip callback. The constructor connects
 * the set's changed signal before its first refresh, so the view holds the blok's state from the
 * start. Comparison marks come in through show_marks_of and are redrawn by marks_changed without
 * rebuilding the view.
 */
#include "ui/channel_table_model.h"

#include <QColor>
#include <QLocale>

#include "blok/bands.h"
#include "blok/layout.h"
#include "ui/diff_marks.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

ChannelTableModel::ChannelTableModel(const ParamSet& set, const QColor& fixed, QObject* parent)
    : QAbstractTableModel(parent), set_(set), fixed_(fixed) {
  connect(&set, &ParamSet::changed, this, &ChannelTableModel::refresh);
  refresh();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kChannelCount; }

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumnCount;
}

QModelIndex ChannelTableModel::cell(int n, ColumnId id) const {
  const int c = grid_index(id);
  return c >= 0 ? index(n - 1, c) : QModelIndex();
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int n = index.row() + 1;
  const ChannelColumn& column = grid_column(index.column());
  // Cells are read from view_, so they show the blok as it stood at the last refresh.
  const ChannelRow& row = view_.rows[static_cast<std::size_t>(index.row())];
  const bool frequency = column.kind == ColumnKind::frequency;
  const bool outside = frequency && row.out_of_band[static_cast<std::size_t>(column.dir)];
  // The number column and a model with no tip callback never yield a tip, so those cells never
  // count as marked.
  const auto mark = [&] { return mark_tip_ && column.kind != ColumnKind::number ? mark_tip_(n, column.id) : QString(); };
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(column.kind == ColumnKind::number ? channel_number_text(n) : row.cell(column));
    case Qt::ForegroundRole:
      if (outside) return QColor(Qt::red);
      return frequency ? QVariant() : QVariant(QBrush(Qt::black));
    case Qt::BackgroundRole:
      if (column.kind == ColumnKind::number) return fixed_;
      return mark().isEmpty() ? QVariant() : QVariant(kMarkedGround);
    case Qt::ToolTipRole:
      if (const QString tip = mark(); !tip.isEmpty()) return tip;
      if (!frequency) return {};
      return outside ? qs(text::kOutOfBandTip).arg(QString::fromStdString(band_name(band_code(set_.blok()))))
                     : QString();
    case ChannelRole: return n;
    case ColumnRole: return static_cast<int>(column.id);
    case OutOfBandRole: return outside;
    case kDiffersRole: return !mark().isEmpty();
    default: return {};
  }
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (grid_column(index.column()).kind == ColumnKind::number) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ChannelTableModel::refresh() {
  refresh_view(view_, set_.blok(), QLocale().decimalPoint().toStdString());
  // band_index is taken from the set's remembered band, not from the blok.
  view_.band_index = set_.remembered_band();
  emit dataChanged(index(0, 0), index(kChannelCount - 1, kGridColumnCount - 1));
}

void ChannelTableModel::marks_changed() {
  // Column 0 is left out because mark() never marks the number column, and only the roles a mark
  // changes are named.
  emit dataChanged(index(0, 1), index(kChannelCount - 1, kGridColumnCount - 1),
                   {kDiffersRole, Qt::BackgroundRole, Qt::ToolTipRole});
}

}  // namespace tirel
