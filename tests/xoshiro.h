#pragma once

#include <cstdint>

// xoshiro256** seeded by splitmix64: fast, and with integer operations only,
// so every machine and every build draws the same stream from the same seed.
class Xoshiro256 {
 public:
  explicit Xoshiro256(std::uint64_t startwert) {
    for (auto& w : s_) {
      startwert += 0x9E3779B97F4A7C15ULL;
      std::uint64_t z = startwert;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      w = z ^ (z >> 31);
    }
  }

  std::uint64_t operator()() {
    const std::uint64_t ergebnis = drehen(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = drehen(s_[3], 45);
    return ergebnis;
  }

 private:
  static std::uint64_t drehen(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};
