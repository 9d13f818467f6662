#pragma once
// The file commands on the window's set: a new set, opening, saving under its name or another,
// and the question whether to save a modified set before it is replaced. They take the set and
// the few things of the window they need; the window's menu items call them.
#include <QString>
#include <functional>

class QWidget;

namespace tirel {

class ParamSet;

enum class SaveOutcome { saved, cancelled, failed };

class SetFiles {
 public:
  struct Window {
    QWidget* parent;                                   // owner of the boxes and dialogs
    QString save_folder;                               // where the file dialogs open
    std::function<int()> band_index;                   // the band list's selection
    std::function<void(const QString&)> remember;      // a file opened or saved: to the recent files
    std::function<void()> focus_pages;                 // after an open: the pages take the focus
  };

  SetFiles(ParamSet& set, Window window) : set_(set), window_(std::move(window)) {}

  // "Новый": after the save question, asks whether to build the default set of the band shown.
  void new_set();
  // "Открыть": after the save question, the open dialog; cancelled, the set keeps its bytes and
  // band but no longer its file.
  void open();
  // Opens a parameter file once it is named: the checks, the messages, the band, a new undo
  // history and the list of recent files. False when it failed; then nothing changed.
  bool open_file(const QString& name);
  // "Сохранить": under the set's file, or as "Сохранить как ..." when it has none.
  SaveOutcome save();
  SaveOutcome save_as();
  // Before the set is replaced or the window closes: asks whether to save a modified set, with
  // Да, Нет and Отмена. True when the caller may go on: nothing was modified, the set was saved,
  // or the user chose not to save. False for Отмена (Escape, the box's close button) and for a
  // save that was cancelled or failed: then nothing may change.
  [[nodiscard]] bool may_replace();

 private:
  ParamSet& set_;
  Window window_;
};

}  // namespace tirel
