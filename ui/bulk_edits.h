#pragma once
// Edits of the channels selected in the table, each one undo step named after the column and
// the channels: a click or Enter on a selection of several channels, a box ticked beside one of
// them, the fill dialog, and transmit following receive.
#include <QObject>
#include <vector>

#include "blok/channel_columns.h"
#include "ui/fill_dialog.h"
#include "ui/set_access.h"

class QAbstractItemView;
class QWidget;
class TForm3;
class TForm4;

namespace tirel {

class BulkEdits : public QObject {
  Q_OBJECT

 public:
  BulkEdits(QWidget* window, QAbstractItemView* table, SetAccess set, TForm3& frq_dialog, TForm4& tone_dialog);

  // The channels with a selected cell, in order; the current cell's channel when none is selected.
  std::vector<int> selected_channels() const;
  // The channels with a selected cell in the table's column `grid_col`.
  std::vector<int> channels_in_column(int grid_col) const;

  // A click on column `grid_col` of the table: when several channels are selected in it, the column
  // changes for all of them and true comes back; false leaves the click to the single channel.
  bool click(int grid_col);
  // Channel n's box of `box` (channel off or transmit inhibit) now shows `ticked`: when n is one of
  // several selected channels, the box of each follows and true comes back.
  bool box_clicked(ColumnId box, int n, bool ticked);

  void fill();
  void tx_frequency_follows();
  void tx_tone_follows();

  FillDialog& fill_dialog() { return *fill_dialog_; }

 private:
  void set_flag(const ChannelColumn& col, const std::vector<int>& channels, bool value);

  QWidget* window_;
  QAbstractItemView* table_;
  SetAccess set_;
  TForm3& frq_dialog_;
  TForm4& tone_dialog_;
  FillDialog* fill_dialog_;
};

// The undo step of a change of `column` on several channels: "ширина канала, каналы 1–16".
QString many_step(ColumnId column, bool ticked, const std::vector<int>& channels);

}  // namespace tirel
