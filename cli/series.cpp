/*
 * Writes one set into radio after radio. For each radio it waits for a line on the standard input,
 * writes the set with write_once, and reads it back with read_and_check only when the write
 * succeeded. It then prints one verdict line, records a journal entry, and shows a running count.
 * The counters `radios` and `took` carry across the loop and decide the exit code.
 */
#include "cli/series.h"

#include <iostream>

#include "cli/journal_note.h"
#include "cli/radio_check.h"
#include "cli/radio_write.h"
#include "cli/texts.h"
#include "link/texts.h"

namespace tirel::cli {
namespace {

// Cuts spaces, tabs, CR and LF from both ends, so "  A12\r" from a scanner gives "A12"; a blank
// line gives "".
std::string trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The next radio's label, "" for none; nothing when the technician ends the series.
std::optional<std::string> next_radio(Invocation& inv, bool label_each) {
  // This only loops when `label_each` is set and the line is blank; the prompt is then asked
  // again.
  for (;;) {
    inv.out << (label_each ? text::kSeriesPromptLabel : text::kSeriesPrompt) << std::flush;
    std::string line;
    // End of input ends the series like "q"; the newline moves past the unanswered prompt.
    if (!std::getline(std::cin, line)) {
      inv.out << '\n';
      return std::nullopt;
    }
    line = trimmed(line);
    // "й" sits on the "q" key of a Russian layout.
    if (line == "q" || line == "Q" || line == "й" || line == "Й") return std::nullopt;
    if (!label_each || !line.empty()) return line;
    inv.out << text::kSeriesNoLabel << '\n';
  }
}

}  // namespace

int write_series(Invocation& inv, const SetForRadio& job, const std::string& file, bool label_each) {
  int radios = 0, took = 0;
  inv.out << text::fill(text::kSeriesStart, {file}) << '\n';
  while (const auto label = next_radio(inv, label_each)) {
    ++radios;
    const std::string who =
        label->empty() ? text::fill(text::kSeriesRadio, {std::to_string(radios)})
                       : text::fill(text::kSeriesLabelledRadio, {std::to_string(radios), *label});
    const WriteOutcome w = write_once(inv, job.device, job.set);
    std::string result = write_result_word(w);
    // The write's answer is kept for the journal even when the check replaces the result word.
    QByteArray answer = w.report.answer;
    if (w.result == ExchangeResult::ok) {
      const CheckOutcome c = read_and_check(inv, job.device, job.set, job.decimal_sep);
      result = check_result_word(c);
      if (c.read == ExchangeResult::ok) {
        if (c.identical) {
          ++took;
          inv.out << who << text::kSeriesTook << '\n';
        } else {
          inv.out << who << text::kSeriesDiffers << '\n';
          for (const std::string& line : c.report) inv.out << "  " << line << '\n';
        }
      } else if (c.read) {
        inv.out << who << text::kSeriesNotChecked << exchange_failure_text(Operation::read, *c.read, job.device) << '\n';
      } else {
        inv.out << who << text::kSeriesNotChecked << text::kSeriesNoPort << '\n';
      }
    } else {
      inv.out << who << text::kSeriesFailed
              << (w.result ? write_failure_text(w, job.device, job.set) : std::string(text::kSeriesNoPort)) << '\n';
    }
    note_exchange(inv, exchange_entry(link_text::kJournalSeries, result, answer, file, &job.set, *label));
    inv.out << text::fill(text::kSeriesCount, {std::to_string(took), std::to_string(radios)}) << '\n';
    if (result != link_text::kJournalDone) inv.out << text::kSeriesRetry << '\n';
  }
  inv.out << text::fill(text::kSeriesEnd, {std::to_string(took), std::to_string(radios - took)}) << '\n';
  // No radio tried gives 0 == 0, so the exit is kExitOk.
  return took == radios ? kExitOk : kExitFailed;
}

}  // namespace tirel::cli
