#pragma once
// SHA-256, to name a parameter set in the exchange journal by its contents.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tirel {

std::array<std::uint8_t, 32> sha256(std::span<const std::uint8_t> bytes);

// The digest in lowercase hex, the first `digits` of it (all 64 by default).
std::string sha256_hex(std::span<const std::uint8_t> bytes, std::size_t digits = 64);

}  // namespace tirel
