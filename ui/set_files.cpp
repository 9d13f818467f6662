#include "ui/set_files.h"

#include <QDir>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "files/param_file.h"
#include "prompt/prompter.h"
#include "ui/file_path.h"
#include "ui/param_set.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {
namespace {

void report_file_error(QWidget* parent, const char* what, const QString& path, const std::string& cause) {
  prompter().message(parent, QMessageBox::Warning, qs(text::kFileErrorCaption),
                            qs(what).arg(QDir::toNativeSeparators(path), QString::fromStdString(cause)),
                            QMessageBox::Ok);
}

}  // namespace

void SetFiles::new_set() {
  if (!may_replace()) return;
  const auto answer = prompter().message(window_.parent, QMessageBox::Warning, qs(text::kNewQuestionCaption),
                                         qs(text::kNewQuestion), QMessageBox::Yes | QMessageBox::No);
  // The old set was saved or given up in the save question: the new one starts a new history.
  if (answer == QMessageBox::Yes) set_.start(new_blok(window_.band_index()), {});
}

void SetFiles::open() {
  if (!may_replace()) return;
  const QString name = prompter().open_file_name(window_.parent, window_.save_folder, qs(text::kFileFilter));
  if (!name.isEmpty()) {
    open_file(name);
    return;
  }
  set_.take_band(band_code(set_.blok()));
  set_.rename(SetName::of_file(name));
  window_.focus_pages();
}

bool SetFiles::open_file(const QString& name) {
  // The file is read into a copy: a failed read leaves the blok, the band and the name as they were.
  Blok loaded = set_.blok();
  const FileResult r = load_param_file(to_path(name), loaded);
  if (!r.ok) {
    report_file_error(window_.parent, text::kOpenFailed, name, r.error);
    return false;
  }
  set_.start(loaded, SetName::of_file(name));
  set_.take_band(band_code(loaded));
  window_.remember(name);
  window_.focus_pages();
  return true;
}

SaveOutcome SetFiles::save() {
  const QString name = set_.name().file;
  if (name.isEmpty()) return save_as();
  const FileResult r = save_param_file(to_path(name), set_.blok());
  if (!r.ok) {
    report_file_error(window_.parent, text::kSaveFailed, name, r.error);
    return SaveOutcome::failed;
  }
  set_.mark_saved();
  window_.remember(name);
  return SaveOutcome::saved;
}

SaveOutcome SetFiles::save_as() {
  const QString name = prompter().save_file_name(window_.parent, window_.save_folder, qs(text::kFileFilter),
                                                 qs(text::kFileSuffix));
  if (name.isEmpty()) return SaveOutcome::cancelled;
  const FileResult r = save_param_file(to_path(name), set_.blok());
  if (!r.ok) {
    report_file_error(window_.parent, text::kSaveFailed, name, r.error);
    return SaveOutcome::failed;
  }
  set_.rename(SetName::of_file(name));
  set_.mark_saved();
  window_.remember(name);
  return SaveOutcome::saved;
}

// Only Да and Нет go on. A save dialog cancelled or a save that failed (already told) keeps the
// set and the window as they were, so nothing is lost and the user may save elsewhere.
bool SetFiles::may_replace() {
  if (!set_.modified()) return true;
  const auto answer =
      prompter().message(window_.parent, QMessageBox::Question, qs(text::kSaveQuestionCaption),
                         qs(text::kSaveQuestion), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::No) return true;
  if (answer != QMessageBox::Yes) return false;  // Отмена, Escape or the box's close button
  return save() == SaveOutcome::saved;
}

}  // namespace tirel
