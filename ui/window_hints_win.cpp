// On Windows the toolkit passes the window's buttons straight to the system: the maximise
// button is left out by leaving out its flag.
#include <QWidget>

#include "ui/window_hints.h"

namespace tirel {

void offer_no_maximise(QWidget* window) {
  window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                         ~Qt::WindowMaximizeButtonHint);
}

}  // namespace tirel
