// Radio commands and the programmer status: read, write, programmer choice, status tick.
#include <QTimer>

#include "ui/texts.h"
#include "ui/main_window.h"
#include "ui/radio_link.h"

void TForm1::N12Click() {
  if (!radio_) return;
  radio_->read([this](const tirel::ReadBuffer& rb) {
    // One step, shown before the user is told the read worked.
    set_.edit(QString::fromUtf8(tirel::text::kStepRead), [&](tirel::Blok& b) {
      tirel::take_read(rb, b);
      // The radio's set is no longer the file that was open: Save must ask for a name.
      set_.rename({QString(), tirel::SetName::Origin::radio});
      set_.take_band(tirel::answered_band(rb).value_or(set_.remembered_band()));
    });
    // The copy is on disk before the user is told the read worked.
    back_up(true);
  });
}

void TForm1::N13Click() {
  if (!radio_ || !set_may_go_out()) return;
  back_up(false);
  radio_->write(set_.blok());
}

void TForm1::N18Click() {
  if (radio_) radio_->choose_programmer();
}

void TForm1::Timer1Timer() {
  if (Timer1) Timer1->start();  // the next tick a second after this one began
  set_programmer_status(programmer_tick_.tick(programmer_mode, port_index, stop_usb_polling != 0, status_blink,
                                              programmer_status()));
}
