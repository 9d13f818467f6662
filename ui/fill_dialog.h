#pragma once
// The fill dialog: a start frequency and a step for the receive column, the transmit column or
// both (then with a transmit offset, for repeater pairs), for the channels selected in the table.
// It keeps what was typed from one use to the next, so a refused plan is corrected, not retyped.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "blok/fill.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tirel {

class FillDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FillDialog(QWidget* parent = nullptr);

  // Asks for a plan for `channels`. On "Да" the typed texts are read and `check` tries the plan:
  // a text that cannot be read or the refusal `check` returns is shown and the dialog stays open.
  // None after "Нет" or Escape.
  std::optional<FillPlan> ask(const std::vector<int>& channels,
                              const std::function<std::optional<QString>(const FillPlan&)>& check);

  QRadioButton* rx_button;
  QRadioButton* tx_button;
  QRadioButton* both_button;
  QLineEdit* start_edit;
  QLineEdit* step_edit;
  QLineEdit* offset_edit;
  QPushButton* yes_button;
  QPushButton* no_button;

 private:
  void accept_if_good();
  void follow_column();

  QLabel* channels_label_;
  std::function<std::optional<QString>(const FillPlan&)> check_;
  std::optional<FillPlan> plan_;
};

}  // namespace tirel
