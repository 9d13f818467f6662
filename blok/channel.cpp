/*
 * Turns one channel's fields in a Blok into a Channel value and back. A frequency is stored as a
 * step count plus a step flag, and a tone as a type plus a value. write_channel checks the channel
 * number and both frequencies before it writes anything, so a throw leaves the Blok unchanged.
 */
#include "blok/channel.h"

#include <stdexcept>
#include <string>

#include "blok/layout.h"

namespace tirel {
namespace {

using layout::Field;

// The tone_type() form is the type number moved up to its bits in the type byte.
constexpr int kTypeShift = layout::place(Field::rx_tone_type).shift;
constexpr std::uint32_t kMaxSteps = layout::place(Field::rx_step_count).value_mask();

Frequency read_frequency(const Blok& b, int n, Dir d) {
  // A set step flag means 6250 Hz steps, otherwise 2500 Hz; a count of 58400 at 2500 Hz reads as
  // 146000000 Hz.
  const int step = get_field(b, layout::step_flag_field(d), n) != 0 ? 6250 : 2500;
  return {static_cast<std::int64_t>(get_field(b, layout::step_count_field(d), n)) * step, step};
}

SubTone read_tone(const Blok& b, int n, Dir d) {
  return {static_cast<std::uint8_t>(get_field(b, layout::tone_type_field(d), n) << kTypeShift),
          static_cast<std::uint16_t>(get_field(b, layout::tone_value_field(d), n))};
}

void check_frequency(const Frequency& f, Dir d) {
  const char* what = d == Dir::rx ? "receive frequency" : "transmit frequency";
  // Only the two step sizes that the flag can express are accepted.
  if (f.step_hz != 2500 && f.step_hz != 6250)
    throw std::invalid_argument(std::string(what) + ": no step of " + std::to_string(f.step_hz) + " Hz");
  // The frequency must be a whole, non-negative number of steps that fits in the count field:
  // 146001000 Hz at 2500 Hz steps is 58400.4 steps and is refused.
  if (f.hz < 0 || f.hz % f.step_hz != 0 || f.hz / f.step_hz > static_cast<std::int64_t>(kMaxSteps))
    throw std::invalid_argument(std::string(what) + ": " + std::to_string(f.hz) + " Hz is no whole number of " +
                                std::to_string(f.step_hz) + " Hz steps the field can hold");
}

void write_frequency(Blok& b, int n, Dir d, const Frequency& f) {
  set_field(b, layout::step_count_field(d), static_cast<std::uint32_t>(f.hz / f.step_hz), n);
  set_field(b, layout::step_flag_field(d), f.step_hz == 6250 ? 1 : 0, n);
}

void write_tone(Blok& b, int n, Dir d, const SubTone& t) {
  // An unchanged tone is left alone, so its bit7 field keeps its stored value; a changed tone
  // clears that field.
  if (read_tone(b, n, d) == t) return;
  set_field(b, layout::tone_type_field(d), static_cast<std::uint32_t>(t.type >> kTypeShift), n);
  set_field(b, layout::tone_value_field(d), t.value, n);
  set_field(b, layout::tone_bit7_field(d), 0, n);
}

}  // namespace

Channel read_channel(const Blok& b, int n) {
  Channel c;
  c.rx = read_frequency(b, n, Dir::rx);
  c.tx = read_frequency(b, n, Dir::tx);
  c.rx_tone = read_tone(b, n, Dir::rx);
  c.tx_tone = read_tone(b, n, Dir::tx);
  // Several fields are stored inverted: off, transmit inhibit and scan are true when their field
  // is zero.
  c.off = get_field(b, Field::channel_on, n) == 0;
  c.tx_inhibit = get_field(b, Field::tx_enabled, n) == 0;
  c.shift = get_field(b, Field::shift, n) != 0;
  c.narrow = get_field(b, Field::narrow, n) != 0;
  c.scan = get_field(b, Field::scan_skip, n) == 0;
  c.busy_lock = get_field(b, Field::busy_lock, n) != 0;
  return c;
}

void write_channel(Blok& b, int n, const Channel& c) {
  if (n < 1 || n > kChannelCount) throw std::out_of_range("no channel " + std::to_string(n));
  check_frequency(c.rx, Dir::rx);
  check_frequency(c.tx, Dir::tx);
  write_frequency(b, n, Dir::rx, c.rx);
  write_frequency(b, n, Dir::tx, c.tx);
  write_tone(b, n, Dir::rx, c.rx_tone);
  write_tone(b, n, Dir::tx, c.tx_tone);
  set_field(b, Field::channel_on, c.off ? 0 : 1, n);
  set_field(b, Field::tx_enabled, c.tx_inhibit ? 0 : 1, n);
  set_field(b, Field::shift, c.shift ? 1 : 0, n);
  set_field(b, Field::narrow, c.narrow ? 1 : 0, n);
  set_field(b, Field::scan_skip, c.scan ? 0 : 1, n);
  set_field(b, Field::busy_lock, c.busy_lock ? 1 : 0, n);
}

}  // namespace tirel
