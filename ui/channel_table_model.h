#pragma once
// The channel table as a model over the set: a row per channel, the columns the channel column
// table gives the grid, each cell's text, colours and tip as the window shows them. It follows
// the set's announcements by itself, before the window's redraw runs, so that the redraw and the
// parameter sheet find the boxes' ticks in view().
#include <QAbstractTableModel>
#include <QBrush>
#include <functional>

#include "blok/window_view.h"
#include "ui/param_set.h"

namespace tirel {

class ChannelTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `fixed` is the colour of the number column, the window's button face.
  ChannelTableModel(const ParamSet& set, const QColor& fixed, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Display: the cell's text. Foreground: black, red for a frequency outside the set's band
  // (none for a frequency inside it). Background: the number column's grey, the marked ground
  // of a cell that differs from the compared set. Tool tip: what the compared set holds there,
  // else which band a red frequency is outside of. kDiffersRole: the cell is marked. A row's
  // channel and a column's table entry come with the roles below.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The number column is neither enabled nor selectable, so the arrow keys pass it by.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  enum Role {
    ChannelRole = Qt::UserRole + 1,  // 1..16
    ColumnRole,                      // the ColumnId of the column, as an int
    OutOfBandRole,                   // a frequency cell outside the set's band: true
  };

  // What the window shows of the set: the cells, the boxes' ticks, the settings' entries and the band.
  const WindowView& view() const { return view_; }
  // Index of channel n (1..16) in the column of `id`; invalid for a column the grid does not show.
  QModelIndex cell(int n, ColumnId id) const;

  // Where the marks of a comparison come from: the tip of channel n's cell in column `id`
  // ("Отличается: 151,000000"), empty for a cell that is not marked.
  using MarkTip = std::function<QString(int n, ColumnId id)>;
  void show_marks_of(MarkTip tip) { mark_tip_ = std::move(tip); }

 public slots:
  // Draws the rows again from the set; every cell is told to the views.
  void refresh();
  // The marks changed without the set: the views draw every cell's mark again.
  void marks_changed();

 private:
  const ParamSet& set_;
  WindowView view_;
  QBrush fixed_;
  MarkTip mark_tip_;
};

}  // namespace tirel
