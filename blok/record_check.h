#pragma once
// Whether a set is whole: every record starts with the layout's own header ("W", address high,
// address low, 8) and the band code names an entry of the band list. A set that fails this did
// not come from the program or from a radio, and must never reach a radio.
#include <optional>

#include "blok/blok.h"
#include "blok/result.h"

namespace tirel {

// True when record r (1..128) starts with "W", its address high and low byte, and 8.
bool header_is_layouts(const Blok& b, int r);

// The first of the records a write sends (1..32, 65, 66, 69..88, 124) whose header is not the
// layout's; none when all of them are.
std::optional<int> first_bad_sent_record(const Blok& b);

// A set as a parameter file must hold it: all 128 headers the layout's and a band code 0..5.
// The error names the first bad record and what it starts with, or the code.
[[nodiscard]] Result check_file_set(const Blok& b);

// A set the write may send; the error names the first bad record.
[[nodiscard]] Result check_set_for_radio(const Blok& b);

}  // namespace tirel
