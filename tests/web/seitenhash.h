#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The fingerprint of a picture that the browser test computes in the page
// the same way (seitentest.mjs): two 32-bit hashes over the pixels read as
// little-endian 32-bit words, FNV-1a and a multiply-xorshift mix, written as
// 16 hex digits. A browser cannot afford 64-bit arithmetic per pixel; two
// independent 32-bit hashes make an accidental match as unlikely.
inline std::string seitenhash(const std::uint8_t* bytes, std::size_t anzahl) {
  std::uint32_t fnv = 2166136261u;
  std::uint32_t mix = 0x9747b28cu;
  for (std::size_t i = 0; i + 4 <= anzahl; i += 4) {
    const std::uint32_t wort = static_cast<std::uint32_t>(bytes[i]) |
                               static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes[i + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes[i + 3]) << 24;
    fnv = (fnv ^ wort) * 16777619u;
    mix = (mix ^ wort) * 0x5bd1e995u;
    mix ^= mix >> 15;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(fnv),
                static_cast<unsigned>(mix));
  return text;
}
