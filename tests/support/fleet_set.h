#pragma once
// A set a workshop would write into its radios: band 1, sixteen channels that are on and differ
// (150,025 MHz and up in 25 kHz steps, transmit on the receive frequency), so the checks before
// a write find nothing in it.
#include "blok/channel.h"
#include "blok/default_blok.h"

namespace tirel::test {

inline Blok fleet_set() {
  Blok b = new_blok(1);
  for (int n = 1; n <= kChannelCount; ++n) {
    Channel c = read_channel(b, n);
    c.rx = {150000000 + 25000LL * n, 2500};
    c.tx = c.rx;
    write_channel(b, n, c);
  }
  return b;
}

// The first 16 hex digits of the SHA-256 of fleet_set()'s 1536 bytes (sha256sum of the file).
inline constexpr const char* kFleetHash = "36816111cdf3b890";

}  // namespace tirel::test
