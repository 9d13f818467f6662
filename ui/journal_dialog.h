#pragma once
// "Журнал": the exchange journal as a table, newest first, filtered by label, result and day.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "files/journal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tirel {

class JournalDialog : public QDialog {
  Q_OBJECT

 public:
  JournalDialog(const std::filesystem::path& file, QWidget* parent);

  QTableWidget* table() const { return table_; }
  QLineEdit* label_filter() const { return label_; }
  QComboBox* result_filter() const { return result_; }
  QLineEdit* since_filter() const { return since_; }
  QLabel* note() const { return note_; }

 private:
  void fill();

  std::vector<JournalEntry> entries_;  // newest first
  QTableWidget* table_;
  QLineEdit* label_;
  QComboBox* result_;
  QLineEdit* since_;
  QLabel* note_;
};

}  // namespace tirel
