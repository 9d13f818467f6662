/*
 * Builds journal entries for radio exchanges and appends them to a single journal that the whole
 * process shares, under Save in the current folder. Every entry is stamped with the time; the
 * radio answer and the set are added when they are given.
 */
#include "cli/journal_note.h"

#include <filesystem>
#include <memory>

#include "cli/texts.h"

namespace tirel::cli {

JournalEntry exchange_entry(const char* command, const std::string& result, const QByteArray& answer,
                            const std::string& file, const Blok* set, const std::string& label) {
  JournalEntry e;
  e.time = journal_time();
  e.command = command;
  e.result = result;
  if (answer.size() >= 2) {
    // The first two answer bytes are written as decimal numbers: the band code, then the model
    // code.
    e.band = std::to_string(static_cast<std::uint8_t>(answer.at(0)));
    e.model = std::to_string(static_cast<std::uint8_t>(answer.at(1)));
  }
  e.file = file.empty() ? kUnsavedSet : file;
  if (set) e.hash = set_hash(*set);
  e.label = label;
  return e;
}

void note_exchange(Invocation& inv, const JournalEntry& e) {
  // One journal for the whole run, so that a series on a full disk is told once.
  static Journal journal = [] {
    std::error_code ec;
    return Journal(std::filesystem::current_path(ec) / "Save" / kJournalName);
  }();
  // failure_to_tell decides whether this failure is printed; either way the command's exit code is
  // not touched.
  if (const FileResult r = journal.append(e); !r.ok && journal.failure_to_tell())
    inv.err << text::kToolPrefix << text::fill(text::kJournalNotWritten, {r.error}) << '\n';
}

}  // namespace tirel::cli
