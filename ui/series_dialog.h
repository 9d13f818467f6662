#pragma once
// The window's series: one set written into radio after radio, each read back and checked. A
// small modal box between radios says how many took the set, how the last one ended and what to
// do next; Enter or "Записать" starts the next radio, Escape or "Закончить" ends the series.
#include <QDialog>
#include <functional>
#include <string>

#include "blok/blok.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tirel {

class SeriesDialog : public QDialog {
  Q_OBJECT

 public:
  // `write_one` writes and checks one radio with the label typed (empty for none) and returns
  // whether it took the set and, in words, how it ended.
  using WriteOne = std::function<std::pair<bool, QString>(const QString& label)>;
  SeriesDialog(WriteOne write_one, QWidget* parent);

  int radios() const { return radios_; }
  int took() const { return took_; }

  QLabel* count_label() const { return count_; }
  QLabel* last_label() const { return last_; }
  QLabel* next_label() const { return next_; }
  QLineEdit* label_edit() const { return label_; }
  QPushButton* write_button() const { return write_; }
  QPushButton* end_button() const { return end_; }

  // Escape and the close button end the series, but never in the middle of a radio.
  void reject() override;

 private:
  void next_radio();
  void show_state(const QString& last);

  WriteOne write_one_;
  int radios_ = 0;
  int took_ = 0;
  bool busy_ = false;
  QLabel* count_;
  QLabel* last_;
  QLabel* next_;
  QLineEdit* label_;
  QPushButton* write_;
  QPushButton* end_;
};

class RadioLink;

// The series of `set` through `link`, each radio checked against the set with `decimal_sep` in
// its sub-tone texts, every journal line naming `backup`; returns when the technician ends it.
void run_series(QWidget* parent, RadioLink& link, const Blok& set, const std::string& decimal_sep,
                const std::string& backup);

}  // namespace tirel
