// Printing the parameter sheet: what the window shows, as the channel table's model holds it.
#include "print/sheet_command.h"
#include "ui/channel_table_model.h"
#include "ui/main_window.h"

const tirel::WindowView& TForm1::view() const { return channels_->view(); }

void TForm1::N8Click() { tirel::print::print_sheet(RvProject1, view(), this); }
