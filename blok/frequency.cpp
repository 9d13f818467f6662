/*
 * Converts between a channel's stored step count and step flag, hertz, and megahertz text, and
 * decides how an entered or listed frequency is written. All writing goes through write_frequency,
 * which picks 6.25 kHz steps whenever the frequency divides by 6250; store_frq lowers onto the 2.5
 * kHz grid first, while the listed and exact stores refuse instead of rounding.
 */
#include "blok/frequency.h"

#include "blok/digits.h"
#include "blok/layout.h"

namespace tirel {

std::uint32_t step_count(const Blok& b, int n, Dir d) { return get_field(b, layout::step_count_field(d), n); }

bool steps_of_6250(const Blok& b, int n, Dir d) { return get_field(b, layout::step_flag_field(d), n) != 0; }

std::int64_t frequency_hz(const Blok& b, int n, Dir d) {
  return static_cast<std::int64_t>(step_count(b, n, d)) * (steps_of_6250(b, n, d) ? 6250 : 2500);
}

std::string mhz_text(std::int64_t hz, char point) {
  const std::string fraction = std::to_string(hz % 1000000);
  // The fraction is left-padded to six digits: 146012500 gives "146", the point, then "012500".
  return std::to_string(hz / 1000000) + point + std::string(6 - fraction.size(), '0') + fraction;
}

std::string frq_text(std::int64_t hz) {
  std::string text = mhz_text(hz, ',');
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text;
}

std::string blok_to_frq_str(const Blok& b, int n, Dir d) { return frq_text(frequency_hz(b, n, d)); }

namespace {

std::int64_t digits_value(std::string_view s) {
  std::int64_t v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::optional<MhzParts> read_mhz(std::string_view text) {
  const auto sep = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, sep);
  const std::string_view fraction = sep == std::string_view::npos ? std::string_view{} : text.substr(sep + 1);
  // A second point or comma lands in the fraction and fails the digit test; empty text passes and
  // reads as 0.
  if (!all_digits(whole) || !all_digits(fraction) || whole.size() > 12) return std::nullopt;
  MhzParts m;
  m.whole_digits = whole.size();
  const std::string_view kept = fraction.substr(0, 6);
  std::int64_t part = digits_value(kept);
  // Short fractions are scaled up to six places: "446.00625" keeps 625, padded to 6250, so hz is
  // 446006250.
  for (std::size_t i = kept.size(); i < 6; ++i) part *= 10;
  m.hz = digits_value(whole) * 1000000 + part;
  // Digits past the sixth are dropped from hz but flagged when any of them is not zero.
  m.finer_than_hz = fraction.size() > 6 && fraction.find_first_not_of('0', 6) != std::string_view::npos;
  return m;
}

std::optional<std::int64_t> parse_frq_entry(std::string_view text) {
  const auto m = read_mhz(text);
  if (!m) return std::nullopt;
  return m->hz;
}

namespace {

// The field's step count and step flag for a frequency on the 2.5 or 6.25 kHz grid; 6.25 kHz
// steps where both fit, as the entry prefers.
void write_frequency(Blok& b, int n, Dir d, std::int64_t hz) {
  const bool fine = hz % 6250 == 0;
  const auto count = static_cast<std::uint32_t>(fine ? hz / 6250 : hz / 2500);
  set_field(b, layout::step_count_field(d), count, n);
  set_field(b, layout::step_flag_field(d), fine ? 1 : 0, n);
}

}  // namespace

FrqResult store_frq(Blok& b, int n, Dir d, std::int64_t entered_hz, BandLimits limits) {
  if (entered_hz == 0) return {FrqStore::nothing_entered, 0};
  if (entered_hz > limits.upper || entered_hz < limits.lower) return {FrqStore::out_of_range, 0};
  // Example: 145012600 is not a multiple of 6250, so it drops to 145012500, which is, and is then
  // written as 23202 steps of 6.25 kHz.
  const std::int64_t f = entered_hz % 6250 == 0 ? entered_hz : entered_hz - entered_hz % 2500;
  write_frequency(b, n, d, f);
  return {FrqStore::stored, f};
}

FrqResult store_listed_frq(Blok& b, int n, Dir d, std::int64_t hz, BandLimits limits) {
  if (hz == 0) return {FrqStore::nothing_entered, 0};
  if (hz > limits.upper || hz < limits.lower) return {FrqStore::out_of_range, 0};
  if (!on_step_grid(hz)) return {FrqStore::off_step_grid, 0};
  write_frequency(b, n, d, hz);
  return {FrqStore::stored, hz};
}

bool on_step_grid(std::int64_t hz) { return hz > 0 && (hz % 2500 == 0 || hz % 6250 == 0); }

bool store_exact_frq(Blok& b, int n, Dir d, std::int64_t hz) {
  // 262143 is the largest 18-bit count; the bound is applied to the 2.5 kHz count.
  if (!on_step_grid(hz) || hz / 2500 > 262143) return false;
  write_frequency(b, n, d, hz);
  return true;
}

}  // namespace tirel
