// Random numbers for play, never for secrets. The generator is spelled out here so that a seed gives the same
// game with every standard library, and it is eight bytes, so that a search may copy it.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace plumbay {

class Random {
 public:
  // Seeded from the shared source.
  Random();
  explicit Random(uint64_t seed) : _state(seed) {}

  // SplitMix64.
  uint64_t NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From `min` up to but excluding `max`; `min` when there is no such number.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
  }
  int Next(int count) { return Range(0, count); }

  // Floats include both ends.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

  // From 0 up to but excluding 1.
  double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

  template <class List>
  void Shuffle(List& list) {
    using std::swap;
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) swap(list[n - 1], list[Next(n)]);
  }

 private:
  uint64_t _state;
};

// The program's shared source, unpredictable until seeded. Any thread may draw from it; a worker that must be
// repeatable is handed a Random of its own.
namespace SharedRandom {

void Seed(uint64_t seed);
uint64_t NextBits();

inline int Range(int min, int max) { return Random().Range(min, max); }
inline int Next(int count) { return Random().Next(count); }
inline float Range(float min, float max) { return Random().Range(min, max); }
inline float Value() { return Random().Value(); }
inline double NextDouble() { return Random().NextDouble(); }

}  // namespace SharedRandom

}  // namespace plumbay
