/*
 * Writes and reads the exchange journal as CSV. journal_line passes each field through
 * csv::written_cell, and Journal::append puts the mark and header before the first line. It writes
 * each line in one flushed write and cuts the file back to its old size when that fails.
 * read_journal parses the file with csv::read_csv, skips the header and empty lines, and removes
 * the marking apostrophe with cell_as_written. The failed_ and told_ flags let failure_to_tell
 * report a failure once.
 */
#include "files/journal.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "files/csv_reader.h"
#include "files/atomic_write.h"
#include "files/csv_text.h"
#include "files/io_error.h"
#include "files/sha256.h"
#include "files/texts.h"

namespace tirel {
namespace {

using files_text::kJournalHeadings;

std::FILE* open_for_append(const std::filesystem::path& p) {
#ifdef _WIN32
  // Binary append mode writes "\r\n" unchanged; Windows uses the wide path.
  return ::_wfopen(p.c_str(), L"ab");
#else
  return std::fopen(p.c_str(), "ab");
#endif
}

// Minutes east of UTC of a local time, from the two broken-down times of one moment.
long utc_offset_minutes(const std::tm& local, const std::tm& utc) {
  // Local 00:30 on 1 January and UTC 21:30 on 31 December: the years differ, so days = 1, and 1440
  // − 21·60 + 0 = 180, giving +03:00.
  int days = local.tm_yday - utc.tm_yday;
  // Across a year boundary tm_yday jumps by 364 or 365, so the day difference is replaced by ±1.
  if (local.tm_year != utc.tm_year) days = local.tm_year > utc.tm_year ? 1 : -1;
  return days * 1440L + (local.tm_hour - utc.tm_hour) * 60L + (local.tm_min - utc.tm_min);
}

std::string field(const std::vector<std::string>& cells, std::size_t i) {
  // A missing trailing cell reads as empty; a leading apostrophe is removed.
  return i < cells.size() ? csv::cell_as_written(cells[i]) : std::string();
}

}  // namespace

std::string journal_time(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{}, utc{};
#ifdef _WIN32
  localtime_s(&local, &t);
  gmtime_s(&utc, &t);
#else
  localtime_r(&t, &local);
  gmtime_r(&t, &utc);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
  const long off = utc_offset_minutes(local, utc);
  // Offsets on Earth stay within ±14 hours; the clamp keeps the text "+hh:mm" whatever the clock says.
  const int a = static_cast<int>(std::clamp(off < 0 ? -off : off, 0L, 24L * 60 - 1));
  char zone[32];  // room for any int, as the compiler counts it
  // An offset of −330 gives a = 330 and the text "-05:30".
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
  return std::string(stamp) + zone;
}

std::string set_hash(const Blok& b) { return sha256_hex(b, 16); }

std::string journal_header() {
  std::string line;
  for (const char* h : kJournalHeadings) line += (line.empty() ? "" : ",") + std::string(h);
  return line + "\r\n";
}

std::string journal_line(const JournalEntry& e) {
  std::string line;
  // The order here must match kJournalHeadings and read_journal's indices 0 to 8.
  for (const std::string* f : {&e.time, &e.command, &e.result, &e.band, &e.model, &e.file, &e.hash, &e.label, &e.backup})
    line += (f == &e.time ? "" : ",") + csv::written_cell(*f);
  return line + "\r\n";
}

FileResult Journal::append(const JournalEntry& e) {
  std::error_code ec;
  // An error here is ignored; a failing open then reports the cause.
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::FILE* f = open_for_append(file_);
  if (!f) {
    const int err = errno;
    failed_ = true;
    return io_failure(err, file_);
  }
  // Where the file ended: a line the disk took only in part is cut back to it.
  const bool regular = std::filesystem::is_regular_file(file_, ec);
  // The size before writing is the length to cut back to. A file that is not regular, or whose
  // size cannot be read, counts as new and gets the header.
  const std::uintmax_t before = regular ? std::filesystem::file_size(file_, ec) : 0;
  std::string bytes;
  if (before == 0 || ec) bytes = std::string(csv::kUtf8Bom) + journal_header();
  bytes += journal_line(e);
  // errno is cleared so no stale value is blamed; EIO stands in when a failing fwrite or fflush
  // sets none.
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  int err = written ? 0 : (errno ? errno : EIO);
  // Closing can still fail after the flush, and that failure counts too.
  if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
  if (err == 0) return Result::done();
  // Only a regular file is cut back, and an error while cutting is ignored.
  if (regular) std::filesystem::resize_file(file_, before, ec);
  failed_ = true;
  return io_failure(err, file_);
}

bool Journal::failure_to_tell() {
  if (!failed_ || told_) return false;
  told_ = true;
  return true;
}

bool journal_matches(const JournalEntry& e, const JournalFilter& f) {
  // The first ten characters, "YYYY-MM-DD", compare as dates because the format has fixed width.
  if (!f.since.empty() && e.time.substr(0, 10) < f.since) return false;
  if (!f.label.empty() && e.label.find(f.label) == std::string::npos) return false;
  if (!f.result.empty() && e.result != f.result) return false;
  return true;
}

JournalRead read_journal(const std::filesystem::path& file) {
  JournalRead out{Result::done(), {}};
  std::error_code ec;
  // A missing path reads as an empty journal with a done result.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return out;
  std::string bytes;
  // Years of exchanges fit in far less; a file past this is not our journal.
  constexpr std::size_t kLimit = std::size_t{64} << 20;
  if (FileResult r = read_file_prefix(file, kLimit, bytes); !r.ok) {
    out.result = r;
    return out;
  }
  const csv::ReadResult rows = csv::read_csv(bytes);
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    const auto& c = rows.rows[i].cells;
    // Only the first row is checked for the header, by its first heading.
    if (i == 0 && !c.empty() && c[0] == kJournalHeadings[0]) continue;
    // A blank line reads as one empty cell and is skipped.
    if (c.size() == 1 && c[0].empty()) continue;
    out.entries.push_back({field(c, 0), field(c, 1), field(c, 2), field(c, 3), field(c, 4), field(c, 5), field(c, 6),
                           field(c, 7), field(c, 8)});
  }
  return out;
}

}  // namespace tirel
