// The game's chance. All of it comes from SharedRandom, so that one seed repeats a whole game.
#pragma once

#include <numeric>
#include <span>

#include "engine/base/random.h"

namespace plumbay {

// A number from 1 to the count of weights, where weight k is the chance of k + 1; 0 if they sum to 0.
inline int GetIndexByWeight(std::span<const int> weights) {
  int rest = SharedRandom::Next(std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    rest -= weights[index];
    if (rest < 0) return index + 1;
  }
  return 0;
}

namespace ListExtensions {

template <class List>
void Shuffle(List& list) {
  if (std::size(list) > 1) Random().Shuffle(list);
}

}  // namespace ListExtensions
}  // namespace plumbay
