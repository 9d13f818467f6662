#pragma once
// What a compare view marks: the cells and settings where the set on screen differs from another
// set (a file, what a radio holds), each with its sentence. A mark stays until the marks are
// cleared or an edit changes the marked value; the other set is kept for "take its value".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blok/blok.h"
#include "blok/compare.h"

namespace tirel {

class CompareMarks {
 public:
  // Compares the set on screen with `other` and marks every difference.
  void start(const Blok& mine, const Blok& other, std::string_view decimal_sep);
  void clear();
  bool active() const { return other_.has_value(); }

  // After an edit of the set on screen: a mark goes when the edit changed its value or when the
  // value now agrees with the other set. The other marks keep their sentences.
  void follow_edit(const Blok& mine);

  // One line a mark, and what each is about; the note of differing bytes the window never shows.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<DiffPlace>& places() const { return places_; }
  const std::string& hidden() const { return hidden_; }
  bool marked(const DiffPlace& p) const;
  // The line of a mark; -1 when the place is not marked.
  int line_of(const DiffPlace& p) const;
  const Blok* other() const { return other_ ? &*other_ : nullptr; }

 private:
  std::optional<Blok> other_;
  Blok at_start_{};
  std::string sep_;
  std::vector<std::string> lines_;
  std::vector<DiffPlace> places_;
  std::string hidden_;
};

// A channel cell's place, a setting's place.
inline DiffPlace cell_place(int n, ColumnId id) { return {DiffPlace::Kind::channel, n, id}; }
inline DiffPlace setting_place(int combo) { return {DiffPlace::Kind::setting, 0, ColumnId::number, combo}; }

}  // namespace tirel
