#pragma once

#include <stdexcept>

namespace plumbay {

// Why the game cannot start, as one sentence for the person who started it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plumbay
