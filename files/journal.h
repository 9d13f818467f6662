#pragma once
// The journal of exchanges with radios: Save/journal.csv in the working folder, one line per
// read, write, check or series step, from the window and from tirel12-cli alike. It says which
// radio got which set, when, and whether it took. A spreadsheet opens it as a table.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "blok/blok.h"
#include "files/file_result.h"

namespace tirel {

struct JournalEntry {
  std::string time;     // local time with its offset from UTC: "2026-12-13T09:40:12+03:00"
  std::string command;  // "read", "write", "verify", "series"
  std::string result;   // "done", or the kind of failure: "no answer", "differs", ...
  std::string band;     // the band code the radio announced; empty when it did not answer
  std::string model;    // the model code the radio announced
  std::string file;     // the set's file as the user named it, or "unsaved"
  std::string hash;     // the first 16 hex digits of the SHA-256 of the set's 1536 bytes
  std::string label;    // the radio's label (its serial number) if it was given one
  std::string backup;   // the backup copy made for the exchange, if any

  bool operator==(const JournalEntry&) const = default;
};

inline constexpr const char* kJournalName = "journal.csv";
inline constexpr const char* kUnsavedSet = "unsaved";

// "2026-12-13T09:40:12+03:00".
std::string journal_time(std::chrono::system_clock::time_point when = std::chrono::system_clock::now());
// The first 16 hex digits of the SHA-256 of the set's bytes.
std::string set_hash(const Blok& b);

// The first line of a new journal (after the byte-order mark), and an entry's line, CR LF ended.
std::string journal_header();
std::string journal_line(const JournalEntry& e);

// Appends to the journal, a line at a time, each written and flushed whole before the call
// returns; a line the disk took only in part is cut off again, so the lines before it stay whole.
// A new or empty file gets the byte-order mark and the header first.
class Journal {
 public:
  explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}

  // Not ok, with the cause and the file, when the line could not be written.
  [[nodiscard]] FileResult append(const JournalEntry& e);
  // True once, after the first failure: the user hears of a journal that cannot be written once,
  // not at every exchange.
  [[nodiscard]] bool failure_to_tell();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool failed_ = false;
  bool told_ = false;
};

struct JournalFilter {
  std::string since;   // "2026-12-13": entries of that local day and later; empty for all
  std::string label;   // entries whose label holds this text; empty for all
  std::string result;  // entries with this result; empty for all
};
bool journal_matches(const JournalEntry& e, const JournalFilter& f);

struct JournalRead {
  FileResult result;
  std::vector<JournalEntry> entries;  // in the file's order, the header left out
};
// A journal that does not exist yet reads as an empty one.
[[nodiscard]] JournalRead read_journal(const std::filesystem::path& file);

}  // namespace tirel
