// tirel12-cli verify: reads the radio and says whether it holds the parameter file's set.
#include "cli/commands.h"
#include "cli/journal_note.h"
#include "cli/radio_check.h"
#include "cli/radio_port.h"
#include "link/exchanges.h"
#include "link/texts.h"
#include "link/verify.h"

namespace tirel::cli {

// The answer bytes are kept even after a failed read, so the journal can still name band and
// model. Comparison and report happen only after an ok read; otherwise identical stays false and
// report stays empty.
CheckOutcome read_and_check(Invocation& inv, const QString& device, const Blok& set, const std::string& decimal_sep) {
  CheckOutcome c;
  ReadBuffer rb;
  c.read = run_exchange(inv, device, [&](Port& port, Waits& waits, ProgressSink& bar) {
    return read_radio(port, waits, bar, rb);
  });
  c.answer = rb.answer;
  if (c.read != ExchangeResult::ok) return c;
  const RadioCheck check = verify_read(rb, set, decimal_sep);
  c.identical = check.identical();
  c.report = verify_report(check);
  return c;
}

// The checks run in order: port not opened, read failed, and then identical or differs.
std::string check_result_word(const CheckOutcome& c) {
  if (!c.read) return link_text::kJournalNoPort;
  if (*c.read != ExchangeResult::ok) return link_text::journal_result(*c.read);
  return c.identical ? link_text::kJournalDone : link_text::kJournalDiffers;
}

int check_radio(Invocation& inv, const QString& device, const Blok& set, const std::string& decimal_sep,
                const std::string& file) {
  const CheckOutcome c = read_and_check(inv, device, set, decimal_sep);
  // The set the radio was checked against is the one the line names.
  note_exchange(inv, exchange_entry(link_text::kJournalVerify, check_result_word(c), c.answer, file, &set));
  // When the port did not open, run_exchange has already told why, so only the exit code is left
  // to return.
  if (!c.read) return kExitFailed;
  if (*c.read != ExchangeResult::ok) return exchange_failed(inv, Operation::read, *c.read, device);
  for (const std::string& line : c.report) inv.out << line << '\n';
  // A differing radio still gets its full report on standard output before the failure code.
  return c.identical ? kExitOk : kExitFailed;
}

int cmd_verify(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--port", nullptr, true}, {"--decimal-separator", nullptr, true}});
  int code = kExitOk;
  // set_for_radio sets code to the usage or failure code when it stops; after it succeeds there is
  // exactly one positional, so front() below has a file.
  const auto job = set_for_radio(inv, p, code);
  if (!job) return code;

  const auto app = ensure_event_loop();
  return check_radio(inv, job->device, job->set, job->decimal_sep, p.positional.front());
}

}  // namespace tirel::cli
