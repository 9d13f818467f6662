/*
 * Opens the serial port for the selected port index. After each failure it warns the user and
 * offers to choose another port, and it tries again only when the choice changed the index.
 */
#include "ui/com_open.h"

#include "link/texts.h"
#include "prompt/prompter.h"

namespace tirel {
namespace {

// Refusal takes precedence, then a missing device; any other failure counts as busy.
link_text::PortTrouble trouble(const SerialPort& port) {
  if (port.refused()) return link_text::PortTrouble::refused;
  return port.missing() ? link_text::PortTrouble::missing : link_text::PortTrouble::busy;
}

}  // namespace

bool com_open(SerialPort& port, const std::int32_t& port_index, const PortResolver& resolve,
              const std::function<void()>& choose_port) {
  for (;;) {
    // The index is zero-based and the resolver and the message take the one-based number, so index
    // 0 opens port 1.
    const std::int64_t tried = static_cast<std::int64_t>(port_index) + 1;
    port.close();
    port.set_device(resolve(static_cast<int>(tried)));
    if (port.open()) return true;
    const auto answer =
        prompter().message(nullptr, QMessageBox::Warning, QString::fromUtf8(link_text::kPortWarningCaption),
                           link_text::port_warning_text(static_cast<int>(tried), port.device(), trouble(port)),
                           QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) choose_port();
    // port_index is read through a reference, so choose_port may move it. When it is unchanged,
    // because the user answered No or chose the same port, the loop ends with false; otherwise the
    // new port is tried.
    if (static_cast<std::int64_t>(port_index) + 1 == tried) return false;
  }
}

}  // namespace tirel
