#pragma once
// The list of differences beside the table: which set the one on screen was compared with, then
// one line a marked cell or setting, in the words of the check and of tirel12-cli diff. Choosing
// a line asks the window to select its cell; closing the panel clears the marks.
#include <QDockWidget>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace tirel {

class ComparePanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit ComparePanel(QWidget* parent = nullptr);

  // The heading, the lines of the marks and the note on bytes the window never shows.
  void show_lines(const QString& heading, const std::vector<std::string>& lines, const std::string& hidden);
  // Selects line i without asking for its cell again.
  void select_line(int i);

  QListWidget* list;

 signals:
  void line_chosen(int i);
  void closed();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QLabel* heading_;
  QLabel* summary_;
  bool selecting_ = false;
};

}  // namespace tirel
