// tirel12-cli read: reads the radio through the programming cable into a parameter file.
#include "blok/bands.h"
#include "blok/default_blok.h"
#include "cli/commands.h"
#include "cli/journal_note.h"
#include "cli/outputs.h"
#include "cli/radio_port.h"
#include "cli/texts.h"
#include "files/param_file.h"
#include "files/path_text.h"
#include "link/exchanges.h"
#include "link/texts.h"

namespace tirel::cli {

// Checks the options, reads the radio into a buffer, and journals the exchange whatever its
// outcome. Only after an ok read does it build the set and save it to --output.
int cmd_read(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--port", nullptr, true}, {"--output", "-o", true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  if (!p.positional.empty()) return fail(inv, text::fill(text::kExtraArgument, {p.positional.front()}), kExitUsage);
  if (!p.has("--output")) return fail(inv, text::kNoOutput, kExitUsage);
  const auto device = port_device_argument(inv, p);
  if (!device) return kExitUsage;
  const std::string& output = p.options.at("--output");
  // The port's device path is counted as an input, so an -o that names the device itself is
  // refused before the port is opened.
  if (output_is_an_input(inv, output, {device->toStdString()})) return kExitUsage;

  const auto app = ensure_event_loop();
  ReadBuffer rb;
  const auto r = run_exchange(inv, *device, [&](Port& port, Waits& waits, ProgressSink& bar) {
    return read_radio(port, waits, bar, rb);
  });
  if (!r) {
    // An empty result means the port never opened; the journal still gets a line, with no radio
    // answer and no set hash.
    note_exchange(inv, exchange_entry(link_text::kJournalRead, link_text::kJournalNoPort, {}, output, nullptr));
    return kExitFailed;
  }
  if (*r != ExchangeResult::ok) {
    note_exchange(inv, exchange_entry(link_text::kJournalRead, link_text::journal_result(*r), rb.answer, output, nullptr));
    return exchange_failed(inv, Operation::read, *r, *device);
  }

  // What the program holds after the same read, started afresh.
  Blok b = new_blok(kStartupBand);
  // take_read lays the buffer over the fresh set, and the journal line below hashes this same set,
  // the one that is then saved.
  take_read(rb, b);
  note_exchange(inv, exchange_entry(link_text::kJournalRead, link_text::kJournalDone, rb.answer, output, &b));
  const FileResult saved = save_param_file(path_from_text(output), b);
  // A failed save ends with the failure code, although the read itself was journaled as done.
  if (!saved.ok) return fail(inv, saved.error, kExitFailed);
  inv.out << link_text::kReadDone.text << '\n';
  return kExitOk;
}

}  // namespace tirel::cli
