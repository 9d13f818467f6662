#pragma once
// The "Основные настройки" page: the ten pick-only lists of the radio's settings in two frames,
// each list writing its setting into the set as one undo step, all of them drawn from the set.
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;

namespace tirel {

class ParamSet;

class SettingsPage : public QWidget {
  Q_OBJECT

 public:
  // Made with the window as parent, so that the lists take the window's font and colours.
  SettingsPage(ParamSet& set, QWidget* window);

  // ComboBox201..205, 209..213 by their number; nullptr for another number.
  QComboBox* setting_list(int combo) const;
  QGroupBox* GroupBox201 = nullptr;  // " Параметры радиостанции "
  QGroupBox* GroupBox202 = nullptr;  // " Параметры сканирования "

  // Each list shows its setting's entry in the set, or no entry for a value it does not have.
  // Never an edit.
  void refresh();
  // The page is shown: the first frame takes the focus, so that no list holds it.
  void TabSheet2Show();

 private:
  // The user chose entry `i` of the list of setting `combo`.
  void chosen(int combo, int i);

  ParamSet& set_;
  std::array<QComboBox*, 10> lists_{};  // in the order of settings()
};

}  // namespace tirel
