/*
 * Keeps one generator behind a mutex, from which default-constructed Randoms draw their seeds.
 */
#include "engine/base/random.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/base/global.h"

namespace plumbay {
namespace {

uint64_t SystemSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

struct SharedSource {
  std::mutex Mutex;
  // Needs an explicit seed: the default constructor would draw from this very source while it is
  // being built.
  Random Generator{SystemSeed()};
};

}  // namespace

Random::Random() : _state(SharedRandom::NextBits()) {}

float Random::Range(float min, float max) {
  // Floats hold integers this large exactly, so the share reaches both 0 and 1.
  constexpr int Steps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(Next(Steps + 1)) / Steps);
}

void SharedRandom::Seed(uint64_t seed) {
  auto& source = Global<SharedSource>();
  const std::lock_guard lock(source.Mutex);
  source.Generator = Random(seed);
}

uint64_t SharedRandom::NextBits() {
  auto& source = Global<SharedSource>();
  const std::lock_guard lock(source.Mutex);
  return source.Generator.NextBits();
}

}  // namespace plumbay
