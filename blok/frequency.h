#pragma once
// Channel frequencies: the 18-bit step count with its step flag, the text the table shows,
// the frequency dialog's conversion and the rule by which an entry is stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "blok/bands.h"
#include "blok/blok.h"

namespace tirel {

std::uint32_t step_count(const Blok& b, int n, Dir d);
bool steps_of_6250(const Blok& b, int n, Dir d);
std::int64_t frequency_hz(const Blok& b, int n, Dir d);

// Megahertz, `point` and six digits: "146.012500". Every frequency text of the program is this one.
std::string mhz_text(std::int64_t hz, char point);

// Megahertz, a comma and six digits, right-aligned in twelve characters: "  146,012500".
// The comma is fixed whatever the system's decimal separator.
std::string frq_text(std::int64_t hz);
std::string blok_to_frq_str(const Blok& b, int n, Dir d);

// The frequency dialog's conversion of its text into hertz: digits before the first point or
// comma are megahertz, up to six digits after it are the fraction. Empty text gives 0.
// None when a part is not a decimal number (pasted text can hold anything).
std::optional<std::int64_t> parse_frq_entry(std::string_view text);

// A megahertz text as every reader of one takes it apart: digits, then optionally a point or a
// comma and more digits. Each reader then says what it accepts.
struct MhzParts {
  std::int64_t hz = 0;           // the whole megahertz and the first six digits after the point
  std::size_t whole_digits = 0;  // digits before the point
  bool finer_than_hz = false;    // a digit other than 0 after the sixth
};
// None when a part holds anything but digits, or the whole part more than twelve (pasted text
// can hold anything; this keeps inside int64).
std::optional<MhzParts> read_mhz(std::string_view text);

enum class FrqStore { nothing_entered, out_of_range, off_step_grid, stored };

struct FrqResult {
  FrqStore what;
  std::int64_t stored_hz;  // the value the field now holds, when stored
};

// Tests an entered frequency against the band limits (inclusive, before rounding). A frequency
// on the 6.25 kHz raster (PMR446's 446.00625 MHz) is stored exactly; any other is lowered to
// 2500 Hz. 6.25 kHz steps are preferred; bits 3..7 of the top byte stay.
[[nodiscard]] FrqResult store_frq(Blok& b, int n, Dir d, std::int64_t entered_hz, BandLimits limits);
// The same test for a frequency read from a channel list (our CSV, a paste): stored exactly or,
// off both rasters, refused with off_step_grid. Never rounded.
[[nodiscard]] FrqResult store_listed_frq(Blok& b, int n, Dir d, std::int64_t hz, BandLimits limits);

// A frequency the field holds exactly: a whole number of 2.5 kHz or of 6.25 kHz steps
// (PMR446's 446.00625 MHz is the latter only).
bool on_step_grid(std::int64_t hz);
// Stores a frequency from a channel list as it is, never rounded: 6.25 kHz steps where they fit,
// else 2.5 kHz steps, as the entry does. False, and nothing written, when it is off both grids.
[[nodiscard]] bool store_exact_frq(Blok& b, int n, Dir d, std::int64_t hz);

}  // namespace tirel
