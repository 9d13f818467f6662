// Radio commands and the programmer status: read, write, programmer choice, status tick.
#include <QTimer>

#include "ui/main_window.h"
#include "ui/radio_link.h"

void TForm1::N12Click() {
  if (radio_commands_) radio_commands_->read();
}

void TForm1::N13Click() {
  if (radio_commands_) radio_commands_->write();
}

void TForm1::N18Click() {
  if (radio_) radio_->choose_programmer();
}

void TForm1::Timer1Timer() {
  if (Timer1) Timer1->start();  // the next tick a second after this one began
  set_programmer_status(programmer_tick_.tick(programmer_mode, port_index, stop_usb_polling != 0, status_blink,
                                              programmer_status()));
}
