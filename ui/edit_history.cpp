/*
 * Keeps whole-blok steps on two stacks: record pushes onto the done stack and empties the redo
 * stack, while undo and redo move the newest step from one stack to the other.
 */
#include "ui/edit_history.h"

namespace tirel {

bool EditHistory::record(const Blok& before, const Blok& after, std::string label, const SetName& name_before,
                         const SetName& name_after) {
  if (before == after && name_before == name_after) return false;
  done_.push_back({before, after, std::move(label), name_before, name_after});
  // The oldest step goes once there are more than kMaxSteps, so the 201st record drops the first.
  if (done_.size() > kMaxSteps) done_.pop_front();
  undone_.clear();
  return true;
}

std::optional<EditHistory::Restored> EditHistory::undo() {
  if (done_.empty()) return std::nullopt;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  const Step& s = undone_.back();
  return Restored{s.before, s.name(true)};
}

std::optional<EditHistory::Restored> EditHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  const Step& s = done_.back();
  return Restored{s.after, s.name(false)};
}

void EditHistory::clear() {
  done_.clear();
  undone_.clear();
}

}  // namespace tirel
