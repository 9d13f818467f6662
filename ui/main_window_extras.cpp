// Commands beyond the original set: checking the radio against the window's set and the channel
// table in and out of CSV.
#include "ui/main_window.h"

void TForm1::VerifyClick() {
  if (radio_commands_) radio_commands_->verify();
}

void TForm1::WriteVerifyClick() {
  if (radio_commands_) radio_commands_->write_verify();
}

void TForm1::CsvExportClick() { lists_->export_list(); }
void TForm1::CsvImportClick() { lists_->import_list(); }
