// tirel12-cli journal: the exchange journal of the folder it runs in, a line per exchange.
#include <filesystem>

#include "cli/commands.h"
#include "cli/texts.h"
#include "files/journal.h"
#include "files/texts.h"

namespace tirel::cli {
namespace {

// Checks only the shape: length 10, dashes at positions 4 and 7, and digits at every other
// position.
bool is_date(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

int cmd_journal(Invocation& inv) {
  const ParsedArgs p = parse_args(inv.args, {{"--since", nullptr, true}, {"--label", nullptr, true}});
  if (!p.error.empty()) return fail(inv, p.error, kExitUsage);
  if (!p.positional.empty()) return fail(inv, text::fill(text::kExtraArgument, {p.positional.front()}), kExitUsage);
  JournalFilter filter;
  if (p.has("--since")) {
    filter.since = p.options.at("--since");
    if (!is_date(filter.since)) return fail(inv, text::fill(text::kBadSince, {filter.since}), kExitUsage);
  }
  if (p.has("--label")) filter.label = p.options.at("--label");

  std::error_code ec;
  // The journal is read from the Save folder under the current directory. The error_code overload
  // keeps current_path from throwing.
  const JournalRead read = read_journal(std::filesystem::current_path(ec) / "Save" / kJournalName);
  if (!read.result.ok) return fail(inv, read.result.error, kExitFailed);
  bool any = false;
  for (const JournalEntry& e : read.entries) {
    if (!journal_matches(e, filter)) continue;
    // The tab-separated heading line is printed once, just before the first matching entry. The
    // first heading is found by comparing pointers to it.
    if (!any) {
      for (const char* h : files_text::kJournalHeadings) inv.out << (h == files_text::kJournalHeadings[0] ? "" : "\t") << h;
      inv.out << '\n';
    }
    any = true;
    inv.out << e.time << '\t' << e.command << '\t' << e.result << '\t' << e.band << '\t' << e.model << '\t' << e.file
            << '\t' << e.hash << '\t' << e.label << '\t' << e.backup << '\n';
  }
  // When no entry matches, a note goes to stderr, but the exit code is still success.
  if (!any) inv.err << text::kToolPrefix << text::kJournalEmpty << '\n';
  return kExitOk;
}

}  // namespace tirel::cli
