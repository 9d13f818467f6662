/*
 * Holds the set the window edits and folds each edit into one announcement. While `edit` runs its
 * change with `editing_` set, the `rename` and `take_band` calls inside it stay silent. The whole
 * step is then recorded and `changed` is emitted once. Undo and redo put back a recorded blok and
 * name and take the band from the blok.
 */
#include "ui/param_set.h"

#include "blok/default_blok.h"
#include "blok/layout.h"

namespace tirel {

// `blok_` is declared before `baseline_`, so the baseline copies the default set already built and
// the new set starts unmodified.
ParamSet::ParamSet(QObject* parent) : QObject(parent), blok_(new_blok(kStartupBand)), baseline_(blok_) {}

void ParamSet::announce() {
  if (!editing_) emit changed();
}

void ParamSet::start(const Blok& b, const SetName& name) {
  blok_ = b;
  baseline_ = blok_;
  name_ = name;
  history_.clear();
  announce();
}

void ParamSet::edit(const QString& label, const std::function<void(Blok&)>& change) {
  if (editing_) {
    change(blok_);
    return;
  }
  const Blok before = blok_;
  // The name is recorded with the blok, so undoing the step also undoes a rename made inside it.
  const SetName name_before = name_;
  editing_ = true;
  change(blok_);
  editing_ = false;
  history_.record(before, blok_, label.toStdString(), name_before, name_);
  emit changed();
}

void ParamSet::rename(const SetName& name) {
  name_ = name;
  announce();
}

void ParamSet::take_band(int code) {
  if (const auto limits = tirel::band_limits(code)) {
    limits_ = *limits;
    remembered_band_ = code;
  }
  announce();
}

void ParamSet::mark_saved() {
  baseline_ = blok_;
  announce();
}

void ParamSet::mark_modified() {
  baseline_.reset();
  announce();
}

void ParamSet::restore(const EditHistory::Restored& step) {
  blok_ = step.blok;
  if (step.name) name_ = *step.name;
  take_band(band_code(blok_));
}

bool ParamSet::undo() {
  const auto step = history_.undo();
  if (step) restore(*step);
  return step.has_value();
}

bool ParamSet::redo() {
  const auto step = history_.redo();
  if (step) restore(*step);
  return step.has_value();
}

}  // namespace tirel
