#pragma once
// The engine's one source of random numbers, seeded from a given seed or the clock.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed), seed_(seed) {}
  static std::uint32_t seedFromClock() noexcept;

  void reseed(std::uint32_t seed) {
    generator_.seed(seed);
    seed_ = seed;
  }
  std::uint32_t seed() const noexcept { return seed_; }
  // Whole number in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  // Real number in [min, max].
  float range(float min, float max);
  // Real number in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 generator_;
  std::uint32_t seed_;
};

}  // namespace engine
