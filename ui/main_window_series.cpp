// The workshop's commands: the checks of the set before it goes out, the series of radios and the
// exchange journal.
#include "files/journal.h"
#include "ui/file_path.h"
#include "ui/journal_dialog.h"
#include "ui/main_window.h"

void TForm1::LintClick() { tirel::show_set_findings(this, set_.blok()); }

void TForm1::SeriesClick() {
  if (radio_commands_) radio_commands_->series();
}

void TForm1::JournalClick() {
  tirel::JournalDialog dialog(tirel::to_path(save_folder()) / tirel::kJournalName, this);
  dialog.exec();
}
