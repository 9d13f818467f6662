/*
 * Splits decoded text into rows in one character-by-character pass. It strips a byte order mark,
 * picks the separator with sniff_separator, then reads each cell either as a quoted cell, where ""
 * stands for one quote and line breaks count lines, or as text up to the next separator or line
 * end. Row.line records where each row starts. An unclosed quote stops reading and reports where
 * it opened, keeping the rows finished before it.
 */
#include "files/csv_reader.h"

#include "files/csv_text.h"

namespace tirel::csv {
namespace {

// Trims only spaces and tabs; a cell of nothing but blanks becomes empty.
std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

bool blank(const Row& row) {
  for (const std::string& c : row.cells)
    if (!c.empty()) return false;
  return true;
}

ReadResult read_csv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const char sep = sniff_separator(text);
  ReadResult result;
  result.separator = sep;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    Row row{line, {}};
    bool row_done = false;
    while (!row_done) {
      std::string cell;
      const int column = static_cast<int>(row.cells.size()) + 1;
      std::size_t lead = i;
      while (lead < text.size() && (text[lead] == ' ' || (text[lead] == '\t' && sep != '\t'))) ++lead;
      if (lead < text.size() && text[lead] == '"') {
        const int quote_line = line;
        i = lead + 1;
        bool closed = false;
        while (i < text.size()) {
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              cell += '"';
              ++i;
              continue;
            }
            closed = true;
            break;
          }
          // A CR LF pair counts as one line: a CR counts only when no LF follows it, and the LF
          // counts.
          if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) ++line;
          cell += c;
        }
        if (!closed) {
          // Returns at once: rows already finished are kept, and the row being read is dropped.
          result.open_quote = std::make_pair(quote_line, column);
          return result;
        }
        // Anything between the closing quote and the separator belongs to the cell.
        std::size_t end = i;
        while (end < text.size() && text[end] != sep && text[end] != '\n' && text[end] != '\r') ++end;
        // For `"a" b`, the text after the quote is " b", so the cell becomes "a b". Trimming also
        // removes blanks that were inside the quotes at the cell's edges.
        cell = trimmed(cell + std::string(text.substr(i, end - i)));
        i = end;
      } else {
        std::size_t end = i;
        while (end < text.size() && text[end] != sep && text[end] != '\n' && text[end] != '\r') ++end;
        cell = trimmed(text.substr(i, end - i));
        i = end;
      }
      row.cells.push_back(std::move(cell));
      // After a separator the same row continues, so a trailing separator yields a last empty
      // cell.
      if (i < text.size() && text[i] == sep) {
        ++i;
        continue;
      }
      row_done = true;
      // Accepts CR LF, a lone LF or a lone CR as a line end.
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}

}  // namespace tirel::csv
