// The file commands: new, open, save, save as, and the save question before a set is replaced.
#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "files/param_file.h"
#include "prompt/prompter.h"
#include "ui/file_path.h"
#include "ui/main_window.h"
#include "ui/qs.h"
#include "ui/texts.h"

using tirel::qs;

namespace {

void report_file_error(QWidget* parent, const char* what, const QString& path, const std::string& cause) {
  tirel::prompter().message(parent, QMessageBox::Warning, qs(tirel::text::kFileErrorCaption),
                            qs(what).arg(QDir::toNativeSeparators(path), QString::fromStdString(cause)),
                            QMessageBox::Ok);
}

}  // namespace

void TForm1::N2Click() {
  if (!save_izm()) return;
  const auto answer = tirel::prompter().message(this, QMessageBox::Warning, qs(tirel::text::kNewQuestionCaption),
                                                qs(tirel::text::kNewQuestion), QMessageBox::Yes | QMessageBox::No);
  // The old set was saved or given up in the save question: the new one starts a new history.
  if (answer == QMessageBox::Yes) set_.start(tirel::new_blok(ComboBox1->currentIndex()), {});
}

void TForm1::N3Click() {
  if (!save_izm()) return;
  const QString name = tirel::prompter().open_file_name(this, save_folder(), qs(tirel::text::kFileFilter));
  if (!name.isEmpty()) {
    open_set(name);
    return;
  }
  set_.take_band(tirel::band_code(set_.blok()));
  set_current_file_name(name);
  PageControl1->setFocus();
}

bool TForm1::open_set(const QString& name) {
  // The file is read into a copy: a failed read leaves the blok, the band and the name as they were.
  tirel::Blok loaded = set_.blok();
  const tirel::FileResult r = tirel::load_param_file(tirel::to_path(name), loaded);
  if (!r.ok) {
    report_file_error(this, tirel::text::kOpenFailed, name, r.error);
    return false;
  }
  set_.start(loaded, tirel::SetName::of_file(name));
  set_.take_band(tirel::band_code(loaded));
  remember_file(name);
  PageControl1->setFocus();
  return true;
}

TForm1::SaveOutcome TForm1::N5Click() {
  const QString name = current_file_name();
  if (name.isEmpty()) return N6Click();
  const tirel::FileResult r = tirel::save_param_file(tirel::to_path(name), set_.blok());
  if (!r.ok) {
    report_file_error(this, tirel::text::kSaveFailed, name, r.error);
    return SaveOutcome::failed;
  }
  set_.mark_saved();
  remember_file(name);
  return SaveOutcome::saved;
}

TForm1::SaveOutcome TForm1::N6Click() {
  const QString name = tirel::prompter().save_file_name(this, save_folder(), qs(tirel::text::kFileFilter),
                                                        qs(tirel::text::kFileSuffix));
  if (name.isEmpty()) return SaveOutcome::cancelled;
  const tirel::FileResult r = tirel::save_param_file(tirel::to_path(name), set_.blok());
  if (!r.ok) {
    report_file_error(this, tirel::text::kSaveFailed, name, r.error);
    return SaveOutcome::failed;
  }
  set_current_file_name(name);
  set_.mark_saved();
  remember_file(name);
  return SaveOutcome::saved;
}

// Only Да and Нет go on. A save dialog cancelled or a save that failed (already told) keeps the
// set and the window as they were, so nothing is lost and the user may save elsewhere.
bool TForm1::save_izm() {
  if (!modified()) return true;
  const auto answer =
      tirel::prompter().message(this, QMessageBox::Question, qs(tirel::text::kSaveQuestionCaption),
                                qs(tirel::text::kSaveQuestion), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::No) return true;
  if (answer != QMessageBox::Yes) return false;  // Отмена, Escape or the box's close button
  return N5Click() == SaveOutcome::saved;
}
