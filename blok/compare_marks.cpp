/*
 * Keeps the marks of one comparison between the set on screen and another set: start runs
 * compare_bloks and stores the other set and a snapshot of the screen set, follow_edit only ever
 * drops marks, and clear ends the comparison.
 */
#include "blok/compare_marks.h"

#include <algorithm>

namespace tirel {

namespace {

bool contains(const std::vector<DiffPlace>& places, const DiffPlace& p) {
  return std::find(places.begin(), places.end(), p) != places.end();
}

}  // namespace

void CompareMarks::start(const Blok& mine, const Blok& other, std::string_view sep) {
  other_ = other;
  at_start_ = mine;
  sep_ = sep;
  Comparison c = compare_bloks(mine, other, sep);
  lines_ = std::move(c.lines);
  places_ = std::move(c.places);
  hidden_ = hidden_note(c);
}

void CompareMarks::clear() {
  other_.reset();
  lines_.clear();
  places_.clear();
  hidden_.clear();
}

void CompareMarks::follow_edit(const Blok& mine) {
  if (!other_) return;
  // Places still differing from the other set, and places changed since start; a mark survives
  // only when it is in the first and not in the second.
  const std::vector<DiffPlace> still = compare_bloks(mine, *other_, sep_).places;
  const std::vector<DiffPlace> edited = compare_bloks(at_start_, mine, sep_).places;
  std::vector<std::string> lines;
  std::vector<DiffPlace> places;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (!contains(still, places_[i]) || contains(edited, places_[i])) continue;
    lines.push_back(lines_[i]);
    places.push_back(places_[i]);
  }
  lines_ = std::move(lines);
  places_ = std::move(places);
}

bool CompareMarks::marked(const DiffPlace& p) const { return contains(places_, p); }

int CompareMarks::line_of(const DiffPlace& p) const {
  const auto it = std::find(places_.begin(), places_.end(), p);
  return it == places_.end() ? -1 : static_cast<int>(it - places_.begin());
}

}  // namespace tirel
