#pragma once
// The parameter set the simulated radio of `./dev run` holds: a band-1 radio programmed for a
// working day, plainly different from the set a fresh window shows, so a first read is seen.
#include "blok/blok.h"

namespace sim {

tirel::Blok demo_set();

}  // namespace sim
