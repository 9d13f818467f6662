#pragma once
// What the window's commands on several channels need of the set on screen: its bytes, one undo
// step that changes them (and redraws the window), and the limits an entry is checked against.
#include <QString>
#include <functional>

#include "blok/bands.h"
#include "blok/blok.h"

namespace tirel {

struct SetAccess {
  std::function<const Blok&()> blok;
  // `change` edits the blok; the whole edit is one undo step named `label`, then the window is redrawn.
  std::function<void(const QString& label, const std::function<void(Blok&)>& change)> edit;
  std::function<BandLimits()> limits;
};

}  // namespace tirel
