#pragma once
// A channel list read from a file or the clipboard, whatever its format: its rows, what is wrong
// with them, and the one way rows go into the channels of a set.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "blok/blok.h"
#include "files/csv_text.h"

namespace tirel {

// Where a list is wrong and how: the row's line and the 1-based column, 0 when the whole row is
// meant; line 0 when the list as a whole is (a file too big, rows that do not fit).
struct ListProblem {
  int line = 0;
  int column = 0;
  std::string message;
};

// "строка 3, столбец 4: ..."; the message alone for a problem of the whole list.
std::string problem_text(const ListProblem& p);

// What an import ends with: the set as it becomes with the rows entered, or the problems and
// nothing changed.
struct ListImport {
  bool ok = false;
  Blok blok{};                         // only meaningful when ok
  std::vector<ListProblem> errors;     // every problem, in list order; empty when ok
  int channels = 0;                    // how many rows went into channels
  csv::Encoding encoding = csv::Encoding::utf8;  // what the bytes were read as
};

// One row of a list, ready to go into a channel.
struct ListRow {
  int line = 0;      // where the row starts
  int channel = 0;   // the channel the row is for; 0 when rows go one after another
  bool can_enter = true;
  // Puts the row into channel n of the set, as the window's editors would store its values;
  // false when the set cannot take it there.
  std::function<bool(Blok& b, int n)> enter;
};

struct ListRows {
  std::vector<ListProblem> problems;  // any of them and nothing is entered
  std::vector<ListRow> rows;
  csv::Encoding encoding = csv::Encoding::utf8;
};

// Where the rows go. Rows that name their channel go there; the others go one after another
// from `first_channel`.
struct Placement {
  int first_channel = 1;
  std::optional<std::vector<std::size_t>> chosen;  // the rows picked, in list order; none: every row
  bool switch_off_rest = false;  // the channels after the last row entered are switched off
};

// Every import of channels ends here: the rows are checked and entered into a copy of `base`,
// all or nothing.
[[nodiscard]] ListImport enter_rows(const Blok& base, const ListRows& rows, const Placement& where);

// A set written as a list: its text, and what of the set the format could not hold.
struct ListExport {
  std::string text;
  std::vector<std::string> notes;
};

// How many rows fit from channel `first_channel` on.
constexpr int channels_from(int first_channel) { return kChannelCount - first_channel + 1; }

}  // namespace tirel
