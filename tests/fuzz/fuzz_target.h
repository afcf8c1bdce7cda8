// What a *_fuzz.cpp file defines. The `fuzz` preset runs it under libFuzzer; every other build turns it into
// a short, seeded test.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plumbay {

// Well-formed inputs to start mutating from.
std::vector<std::vector<std::uint8_t>> FuzzSeeds();

// Must return, whatever the input.
void FuzzOne(std::span<const std::uint8_t> input);

}  // namespace plumbay
