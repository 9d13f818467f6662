// CHIRP channel lists in the window: the choice of rows before an import.
#include <QDir>

#include "files/chirp_csv.h"
#include "prompt/prompter.h"
#include "ui/chirp_rows_dialog.h"
#include "ui/listed_lines.h"
#include "ui/main_window.h"
#include "ui/qs.h"
#include "ui/texts.h"

using tirel::qs;

void TForm1::chirp_import(const QString& name, const std::string& text) {
  const tirel::chirp::List list = tirel::chirp::read_list(text, set_.blok());
  if (!list.error.empty()) {
    tirel::prompter().message(this, QMessageBox::Warning, qs(tirel::text::kCsvImportCaption),
                              qs(tirel::text::kChirpImportFailed).arg(QDir::toNativeSeparators(name), qs(list.error)),
                              QMessageBox::Ok);
    return;
  }
  ChirpRowsDialog dialog(list, name, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The whole new set is made first and then put in place at once.
  const tirel::ListImport applied = tirel::chirp::apply_rows(set_.blok(), list, dialog.chosen(), dialog.first_channel());
  if (!applied.ok) {
    tirel::prompter().message(
        this, QMessageBox::Warning, qs(tirel::text::kCsvImportCaption),
        qs(tirel::text::kChirpImportFailed).arg(QDir::toNativeSeparators(name), tirel::listed_problems(applied.errors)),
        QMessageBox::Ok);
    return;
  }
  set_.edit(qs(tirel::text::kStepCsvImport), [&](tirel::Blok& b) { b = applied.blok; });
}
