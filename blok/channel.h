#pragma once
// One channel as the user sees it in the table, read from and written into its two records.
// Nothing outside the memory map touches a channel's fields but these two functions.
#include <cstdint>

#include "blok/blok.h"

namespace tirel {

// A frequency as the radio keeps it: a whole number of steps of 2.5 or 6.25 kHz. The same
// 150 MHz can be kept either way; the step says which.
struct Frequency {
  std::int64_t hz = 0;
  int step_hz = 2500;  // 2500 or 6250

  bool operator==(const Frequency&) const = default;
};

// A sub-tone: the type as tone_type() gives it (kToneOff, kToneCtcss, kToneDcs,
// kToneDcsInverted, or another of the eight the field can hold) and its 16-bit value.
struct SubTone {
  std::uint8_t type = 0;
  std::uint16_t value = 0;

  bool operator==(const SubTone&) const = default;
};

// The flags with the polarity the table shows them.
struct Channel {
  Frequency rx;
  Frequency tx;
  SubTone rx_tone;
  SubTone tx_tone;
  bool off = false;          // "Канал выключен": the channel-on flag clear
  bool tx_inhibit = false;   // "Запрет передачи": the transmit-enabled flag clear
  bool shift = false;        // "Сдвиг частоты"
  bool narrow = false;       // "Ширина канала" 12.5 kHz; 25 kHz when false
  bool scan = true;          // "Сканирование": the scan-skip flag clear
  bool busy_lock = false;    // "Запрет передачи на занятом канале"

  Frequency& frequency(Dir d) { return d == Dir::rx ? rx : tx; }
  const Frequency& frequency(Dir d) const { return d == Dir::rx ? rx : tx; }
  SubTone& tone(Dir d) { return d == Dir::rx ? rx_tone : tx_tone; }
  const SubTone& tone(Dir d) const { return d == Dir::rx ? rx_tone : tx_tone; }

  bool operator==(const Channel&) const = default;
};

// Channel n (1..16); std::out_of_range for another n.
Channel read_channel(const Blok& b, int n);

// Writes every field of `c` into channel n and keeps every bit the Channel does not carry: the
// bits the radio leaves unused and the unused data bytes. Bit 7 of a direction's sub-tone type
// byte is cleared when that direction's sub-tone changes, as storing a sub-tone does, and kept
// otherwise. A frequency that is not a whole number of 2.5 or 6.25 kHz steps, or needs more
// steps than the field holds, throws std::invalid_argument and writes nothing.
void write_channel(Blok& b, int n, const Channel& c);

}  // namespace tirel
