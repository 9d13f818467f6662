#include "files/csv.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "blok/bands.h"
#include "blok/channel.h"
#include "blok/channel_columns.h"
#include "blok/digits.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/texts.h"
#include "files/atomic_write.h"
#include "files/csv_cells.h"
#include "files/csv_reader.h"
#include "files/csv_text.h"
#include "files/path_text.h"
#include "files/texts.h"

namespace tirel {

namespace {

constexpr int kColumns = static_cast<int>(kCsvColumnCount);

const char* heading(int c) { return kChannelColumns[static_cast<std::size_t>(c)].heading; }

// After this many the list stops: the file is plainly not what was meant.
constexpr std::size_t kMaxErrors = 100;

// A flag as our file spells it, and how a cell of that spelling reads and is asked for.
struct FlagWords {
  const char* on;
  const char* off;
  std::optional<bool> (*parse)(std::string_view);
  const char* expected;
};

FlagWords flag_words(CsvWords w) {
  switch (w) {
    case CsvWords::yes_no: return {"yes", "no", csv::parse_yes_no, files_text::kCsvYesNo};
    case CsvWords::width: return {"12.5", "25", csv::parse_narrow, files_text::kCsvWidth};
    case CsvWords::on_off:
    case CsvWords::none: break;
  }
  return {"on", "off", csv::parse_on_off, files_text::kCsvOnOff};
}

// A cell as it may be quoted in a message: control characters and broken UTF-8 shown as "?",
// long texts cut.
std::string shown(std::string_view cell) {
  std::string out;
  const bool utf8 = csv::valid_utf8(cell);
  int chars = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const auto c = static_cast<unsigned char>(cell[i]);
    const bool starts_char = c < 0x80 || (c & 0xC0) == 0xC0;
    if (starts_char && ++chars > 24) return out + files_text::kCutMark;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8))
      out += '?';
    else
      out += static_cast<char>(c);
  }
  return out;
}

std::string in_quotes(std::string_view cell) { return files_text::quoted(shown(cell)); }

bool digits_only(std::string_view s) { return !s.empty() && all_digits(s); }

// A number written with a decimal comma in a file whose cells are split at commas falls apart
// into two cells of digits: the first such pair in a row that has too many cells.
std::optional<std::size_t> split_number(const std::vector<std::string>& cells) {
  for (std::size_t i = 1; i + 1 < cells.size(); ++i)
    if (digits_only(cells[i]) && digits_only(cells[i + 1])) return i;
  return std::nullopt;
}

class Importer {
 public:
  Importer(const Blok& base, char separator, csv::Encoding encoding)
      : base_(base), work_(base), separator_(separator), encoding_(encoding) {}

  void header(const csv::Row& row) {
    if (row.cells.size() != kColumns) {
      error(row.line, 0, files_text::csv_header_count_text(static_cast<long>(row.cells.size()), kColumns));
      return;
    }
    for (int c = 0; c < kColumns; ++c)
      if (row.cells[static_cast<std::size_t>(c)] != heading(c))
        error(row.line, c + 1, files_text::csv_heading_text(heading(c), in_quotes(row.cells[static_cast<std::size_t>(c)])));
  }

  // `into`: the channel the row goes to whatever its number cell says (pasted rows); 0 takes
  // the channel from that cell.
  void channel_row(const csv::Row& row, int into = 0) {
    line_ = row.line;
    if (row.cells.size() != kColumns) {
      std::string message = files_text::csv_row_count_text(static_cast<long>(row.cells.size()), kColumns);
      const auto split = row.cells.size() > kColumns && separator_ == ',' ? split_number(row.cells) : std::nullopt;
      if (split) {
        const std::string& whole = row.cells[*split];
        const std::string& fraction = row.cells[*split + 1];
        message += files_text::csv_split_number_text(shown(whole), shown(fraction));
      }
      error(line_, 0, message);
      return;
    }
    const std::size_t first_error = errors_.size();
    check_cells(row, into);
    // The cells are checked in the order their values are stored; they are told left to right.
    std::stable_sort(errors_.begin() + static_cast<std::ptrdiff_t>(first_error), errors_.end(),
                     [](const ListProblem& a, const ListProblem& b) { return a.column < b.column; });
  }

  void check_cells(const csv::Row& row, int into) {
    cells_ = &row.cells;
    const std::string& number = cell(0);
    int n = into;
    for (int k = 1; k <= kChannelCount && into == 0; ++k)
      if (number == std::to_string(k)) n = k;
    if (n == 0) {
      error(line_, 1, files_text::csv_channel_number_text(in_quotes(number)));
      return;
    }
    if (const auto seen = rows_.find(n); seen != rows_.end()) {
      error(line_, 1, files_text::csv_channel_again_text(n, seen->second));
      return;
    }
    rows_[n] = line_;
    // The flags first, then the frequencies, then the sub-tones: the order the editors store them.
    for (const ColumnKind kind : {ColumnKind::flag, ColumnKind::frequency, ColumnKind::tone})
      for (int c = 0; c < kColumns; ++c) {
        const ChannelColumn& col = kChannelColumns[static_cast<std::size_t>(c)];
        if (col.kind != kind) continue;
        if (kind == ColumnKind::flag) flag(n, c, col);
        if (kind == ColumnKind::frequency) frequency(n, c, col.dir);
        if (kind == ColumnKind::tone) tone(n, c, col.dir);
      }
  }

  void error(int line, int column, std::string message) {
    if (errors_.size() < kMaxErrors) errors_.push_back({line, column, std::move(message)});
    else truncated_ = true;
  }

  bool has_errors() const { return !errors_.empty(); }

  // The rows as they go into channels: each row's channel as the base becomes with its cells.
  ListRows rows() {
    ListRows r;
    r.encoding = encoding_;
    if (truncated_) errors_.push_back({line_, 0, files_text::csv_too_many_errors_text(kMaxErrors)});
    r.problems = std::move(errors_);
    if (!r.problems.empty()) return r;
    for (const auto& [n, line] : rows_) {
      const Channel ch = read_channel(work_, n);
      r.rows.push_back({line, n, true, [ch](Blok& b, int m) {
                          write_channel(b, m, ch);
                          return true;
                        }});
    }
    return r;
  }

 private:
  const std::string& cell(int c) const { return (*cells_)[static_cast<std::size_t>(c)]; }

  // The columns show the flags as the Channel holds them ("Канал выключен" yes = off).
  void flag(int n, int c, const ChannelColumn& col) {
    const FlagWords words = flag_words(col.csv_words);
    const auto v = words.parse(cell(c));
    if (!v) {
      error(line_, c + 1, files_text::csv_cell_expected_text(in_quotes(cell(c)), words.expected));
      return;
    }
    Channel ch = read_channel(work_, n);
    ch.*col.flag = *v;
    write_channel(work_, n, ch);
  }

  void frequency(int n, int c, Dir d) {
    const auto hz = csv::parse_frequency_cell(cell(c));
    if (!hz) {
      error(line_, c + 1, files_text::csv_not_frequency_text(in_quotes(cell(c))));
      return;
    }
    if (*hz == read_channel(base_, n).frequency(d).hz) return;  // the base's own value, whatever its steps
    const auto limits = band_limits(band_code(base_));
    if (!limits) {
      error(line_, c + 1, files_text::csv_unknown_band_text(band_code(base_)));
      return;
    }
    // A list holds the frequency meant: stored exactly or refused, never rounded to a channel step.
    const FrqResult r = store_listed_frq(work_, n, d, *hz, *limits);
    if (r.what == FrqStore::nothing_entered)
      error(line_, c + 1, files_text::kCsvNoFrequency);
    else if (r.what == FrqStore::out_of_range)
      error(line_, c + 1,
            files_text::csv_out_of_range_text(mhz_text(*hz, ','), mhz_text(limits->lower, ','),
                                              mhz_text(limits->upper, ',')));
    else if (r.what == FrqStore::off_step_grid)
      error(line_, c + 1, files_text::csv_off_grid_text(mhz_text(*hz, ',')));
  }

  void tone(int n, int c, Dir d) {
    const auto t = csv::parse_tone_cell(cell(c));
    if (!t) {
      error(line_, c + 1, files_text::csv_tone_not_listed_text(in_quotes(cell(c))));
      return;
    }
    if (t->canonical == csv::tone_cell(read_channel(base_, n).tone(d))) return;  // as the base holds it, bytes and all
    if (!t->choice) {
      error(line_, c + 1, files_text::csv_tone_keep_only_text(in_quotes(cell(c))));
      return;
    }
    if (const ToneStoreResult r = store_tone(work_, n, d, *t->choice); !r.ok) error(line_, c + 1, r.error);
  }

  const Blok& base_;
  Blok work_;
  char separator_;
  csv::Encoding encoding_;
  std::vector<ListProblem> errors_;
  bool truncated_ = false;
  std::map<int, int> rows_;  // channel -> line of its row
  const std::vector<std::string>* cells_ = nullptr;
  int line_ = 0;
};

// The text's rows with an importer for them; the importer already holds the error when the
// text is too big or leaves a quote open.
struct ReadRows {
  csv::ReadResult read;
  Importer importer;
};

ReadRows read_rows(std::string_view bytes, const Blok& base) {
  if (bytes.size() > kMaxCsvFileSize) {
    ReadRows r{{}, Importer(base, ',', csv::Encoding::utf8)};
    r.importer.error(1, 0, files_text::kCsvTooBig);
    return r;
  }
  const csv::Text text = csv::decode(bytes);
  csv::ReadResult read = csv::read_csv(text.utf8);
  const char separator = read.separator;
  ReadRows r{std::move(read), Importer(base, separator, text.encoding)};
  if (r.read.open_quote)
    r.importer.error(r.read.open_quote->first, r.read.open_quote->second, files_text::kOpenQuote);
  return r;
}

std::string header_line() {
  std::string out;
  for (int c = 0; c < kColumns; ++c) out += std::string(c ? "," : "") + heading(c);
  return out + "\r\n";
}

std::string channel_line(const Blok& b, int n) {
  const Channel ch = read_channel(b, n);
  std::array<std::string, kCsvColumnCount> cells;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const ChannelColumn& col = kChannelColumns[c];
    switch (col.kind) {
      case ColumnKind::number: cells[c] = std::to_string(n); break;
      case ColumnKind::flag: {
        const FlagWords words = flag_words(col.csv_words);
        cells[c] = ch.*col.flag ? words.on : words.off;
        break;
      }
      case ColumnKind::frequency: cells[c] = csv::frequency_cell(ch.frequency(col.dir)); break;
      case ColumnKind::tone: cells[c] = csv::tone_cell(ch.tone(col.dir)); break;
    }
  }
  std::string out;
  for (int c = 0; c < kColumns; ++c) out += (c ? "," : "") + cells[static_cast<std::size_t>(c)];
  return out + "\r\n";
}

}  // namespace

std::string export_csv(const Blok& b) {
  std::string out = header_line();
  for (int n = 1; n <= kChannelCount; ++n) out += channel_line(b, n);
  return out;
}

std::string export_csv_channel(const Blok& b, int n) { return header_line() + channel_line(b, n); }

std::string csv_encoding_text(const ListImport& r) {
  return files_text::csv_encoding_text(csv::encoding_name(r.encoding));
}

ListRows read_csv_table(std::string_view bytes, const Blok& base) {
  auto [read, importer] = read_rows(bytes, base);
  if (importer.has_errors()) return importer.rows();
  bool header_seen = false;
  for (const csv::Row& row : read.rows) {
    if (csv::blank(row)) continue;
    if (!header_seen) {
      header_seen = true;
      importer.header(row);
      // With the columns in doubt every cell below would be misread: report the header alone.
      if (importer.has_errors()) return importer.rows();
      continue;
    }
    importer.channel_row(row);
  }
  if (!header_seen) importer.error(1, 0, files_text::kNoHeader);
  return importer.rows();
}

ListRows read_pasted_rows(std::string_view bytes, const Blok& base, int first_channel) {
  auto [read, importer] = read_rows(bytes, base);
  if (importer.has_errors()) return importer.rows();
  int next = first_channel;
  bool first = true;
  for (const csv::Row& row : read.rows) {
    if (csv::blank(row)) continue;
    if (std::exchange(first, false) && !row.cells.empty() && row.cells[0] == heading(0)) {
      importer.header(row);
      if (importer.has_errors()) return importer.rows();
      continue;
    }
    if (next > kChannelCount) {
      importer.error(row.line, 0, files_text::csv_more_rows_text(first_channel));
      break;
    }
    importer.channel_row(row, next++);
  }
  if (next == first_channel && !importer.has_errors()) importer.error(1, 0, files_text::kCsvNoRows);
  return importer.rows();
}

bool pasted_rows(std::string_view text) {
  for (const csv::Row& row : csv::read_csv(text).rows)
    if (!csv::blank(row)) return row.cells.size() == kCsvColumnCount;
  return false;
}

ListImport import_csv(std::string_view bytes, const Blok& base) { return enter_rows(base, read_csv_table(bytes, base), {}); }

ListImport import_csv_rows(std::string_view bytes, const Blok& base, int first_channel) {
  return enter_rows(base, read_pasted_rows(bytes, base, first_channel), {first_channel, std::nullopt, false});
}

FileResult load_csv_file(const std::filesystem::path& path, std::string& out) {
  std::string text;
  if (FileResult r = read_file_prefix(path, kMaxCsvFileSize + 1, text); !r.ok) return r;
  if (text.size() > kMaxCsvFileSize) return {false, files_text::csv_file_too_big_text(path_text(path))};
  if (csv::looks_utf16(text)) return {false, files_text::failure_text(files_text::kCsvUtf16, path_text(path))};
  out = std::move(text);
  return Result::done();
}

FileResult save_csv_file(const std::filesystem::path& path, std::string_view text) {
  return write_file_atomically(path, text);
}

}  // namespace tirel
