/*
 * Fuzzes without an engine: runs the target on each seed as it is, then on 500 mutated copies of
 * it, with the random generator started from a constant so that a run can be repeated.
 */
#include <random>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

constexpr int MutationsPerSeed = 500;

void Mutate(std::vector<std::uint8_t>& input, std::mt19937& random) {
  // An earlier cut at 0 may have left nothing, and a remainder by zero is undefined.
  if (input.empty()) return;
  const std::size_t at = random() % input.size();
  switch (random() % 5) {
    case 0:
      input.resize(at);
      break;
    case 1:
      input[at] = 0xFF;
      break;
    case 2:
      input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
      break;
    default:
      input[at] = static_cast<std::uint8_t>(random());
  }
}

}  // namespace

int main() {
  plumbay::Log::SetEcho(false);
  std::mt19937 random(1);
  for (const auto& seed : plumbay::FuzzSeeds()) {
    plumbay::FuzzOne(seed);
    for (int round = 0; round < MutationsPerSeed; ++round) {
      std::vector<std::uint8_t> input = seed;
      // One to four changes: round 0 makes one, round 3 four, round 4 one again.
      for (int change = 0; change <= round % 4; ++change) Mutate(input, random);
      plumbay::FuzzOne(input);
    }
  }
  plumbay::ResetGlobals();
}
