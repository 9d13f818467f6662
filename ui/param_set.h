#pragma once
// The parameter set the window works on: the blok, the band whose limits entry checks against,
// the set's name, the bytes it had when last opened, saved or built new, and the undo history.
// Every change is announced once it is complete; the window redraws itself on the announcement.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "blok/bands.h"
#include "blok/blok.h"
#include "ui/edit_history.h"
#include "ui/set_name.h"

namespace tirel {

class ParamSet : public QObject {
  Q_OBJECT

 public:
  // The default set of the start-up band, with the start-up limits, unmodified.
  explicit ParamSet(QObject* parent = nullptr);

  const Blok& blok() const { return blok_; }
  // Entry limits of the band last taken, and that band's list index.
  BandLimits band_limits() const { return limits_; }
  int remembered_band() const { return remembered_band_; }
  const SetName& name() const { return name_; }
  const EditHistory& history() const { return history_; }
  // The bytes differ from those last opened, saved or built new, or the baseline was forgotten.
  bool modified() const { return !baseline_ || blok_ != *baseline_; }

  // Another set takes this one's place (built new, opened): unmodified, with a new history.
  void start(const Blok& b, const SetName& name);
  // One undo step named `label`: `change` edits the blok and may rename the set or take a band;
  // what it does is announced once, when it returns. A step that changed nothing is no step.
  // An edit started inside another one belongs to the outer step.
  void edit(const QString& label, const std::function<void(Blok&)>& change);
  void rename(const SetName& name);
  // frq_set: the entry limits of band list entry `code` and the remembered band; a code outside
  // the list changes nothing.
  void take_band(int code);
  // The bytes now held become the baseline, as a save does.
  void mark_saved();
  // The set counts as modified until it is saved, opened or built new.
  void mark_modified();
  // The set as before the last step or after the next undone one, with the name it had then;
  // the band follows the band code, as for an opened file. False when there is none.
  bool undo();
  bool redo();

 signals:
  void changed();

 private:
  void announce();
  void restore(const EditHistory::Restored& step);

  Blok blok_{};
  BandLimits limits_ = kStartupLimits;
  int remembered_band_ = kStartupBand;
  SetName name_;
  std::optional<Blok> baseline_;
  EditHistory history_;
  bool editing_ = false;  // an edit under way: its changes are announced when it ends
};

}  // namespace tirel
