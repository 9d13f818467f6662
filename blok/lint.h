#pragma once
// Mistakes a technician would not want to send into a radio, found in a set before it goes out:
// a priority channel that is off or not scanned, scanning with nothing to scan, every channel
// off, frequencies outside the set's band, channels that repeat each other. Each finding names
// the channel and the field as the window heads it.
#include <string>
#include <vector>

#include "blok/blok.h"

namespace tirel {

struct Finding {
  int channel = 0;   // the first channel it concerns; 0 for the set as a whole
  std::string text;  // "Канал 5: «Канал выключен» — а это приоритетный канал (...)"
};

// Every finding, channel by channel; empty for a set that may go out as it is.
std::vector<Finding> lint_set(const Blok& b);

}  // namespace tirel
