// tirel12-cli write: writes a parameter file into the radio through the programming cable,
// and with --verify reads it back to check what the radio took; with --series, one radio after
// another.
#include "blok/bands.h"
#include "blok/layout.h"
#include "cli/commands.h"
#include "cli/journal_note.h"
#include "cli/radio_check.h"
#include "cli/radio_port.h"
#include "cli/radio_write.h"
#include "cli/series.h"
#include "cli/texts.h"
#include "link/exchanges.h"
#include "link/texts.h"

namespace tirel::cli {

WriteOutcome write_once(Invocation& inv, const QString& device, const Blok& b) {
  WriteOutcome w;
  w.result = run_exchange(inv, device, [&](Port& port, Waits& waits, ProgressSink& bar) {
    // write_radio fills w.report through the pointer, so the records sent and the radio's answer
    // are kept whether or not the write succeeds.
    return write_radio(port, waits, bar, b, &w.report);
  });
  return w;
}

std::string write_result_word(const WriteOutcome& w) {
  // An empty result means the port never opened.
  return w.result ? link_text::journal_result(*w.result) : link_text::kJournalNoPort;
}

std::string write_failure_text(const WriteOutcome& w, const QString& device, const Blok& b) {
  // An empty result falls back to no_answer only for the wording here.
  const ExchangeResult r = w.result.value_or(ExchangeResult::no_answer);
  // For a wrong band, the first answer byte is the radio's band code. The message names both
  // bands, the file's and the radio's, but only when the radio answered at least one byte.
  if (r == ExchangeResult::wrong_band && w.report.answer.size() >= 1)
    return exchange_failure_text(Operation::write, r, device,
                                 text::fill(text::kWrongBandDetail,
                                            {band_name(band_code(b)),
                                             band_name(static_cast<std::uint8_t>(w.report.answer.at(0)))}));
  // Other failures may report how many records went out before the write stopped.
  return exchange_failure_text(Operation::write, r, device, {}, w.report.records_sent);
}

int cmd_write(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--port", nullptr, true},
                                             {"--verify", nullptr, false},
                                             {"--force", nullptr, false},
                                             {"--series", nullptr, false},
                                             {"--label-each", nullptr, false},
                                             {"--decimal-separator", nullptr, true}});
  int code = kExitOk;
  const auto job = set_for_radio(inv, p, code);
  if (!job) return code;
  // --label-each only has meaning with --series, so using it alone is a usage error.
  if (p.has("--label-each") && !p.has("--series")) return fail(inv, text::kLabelEachWithoutSeries, kExitUsage);
  const Blok& b = job->set;
  const std::string& file = p.positional.front();
  // Findings are checked before any event loop or port exists, so a refused write never touches
  // the radio; --force lets the write go ahead.
  if (findings_stop_write(inv, b, p.has("--force"))) return kExitFailed;

  const auto app = ensure_event_loop();
  // With --series, write_series takes the job, the file name and the labelling choice, and the
  // rest of this function is skipped.
  if (p.has("--series")) return write_series(inv, *job, file, p.has("--label-each"));
  const WriteOutcome w = write_once(inv, job->device, b);
  // The journal line is written before the result is judged, so a failed write is journaled too,
  // with the set's hash.
  note_exchange(inv, exchange_entry(link_text::kJournalWrite, write_result_word(w), w.report.answer, file, &b));
  if (!w.result) return kExitFailed;
  if (*w.result != ExchangeResult::ok) return fail(inv, write_failure_text(w, job->device, b), kExitFailed);
  inv.out << link_text::kWriteDone.text << '\n';
  // --verify runs only after an ok write, and the verify's exit code becomes the command's.
  return p.has("--verify") ? check_radio(inv, job->device, b, job->decimal_sep, file) : kExitOk;
}

}  // namespace tirel::cli
