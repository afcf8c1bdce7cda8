// Starts the game as the options ask: as shipped, or, with --features, with the feature modules plugged in
// once the A/B groups are known. The configurations' assets are written to the data folder, which only one
// copy of the game uses at a time; where they cannot be, the game starts as shipped, with a warning.
#pragma once

#include "desktop/options.h"
#include "engine/base/event.h"

namespace plumbay {

// Keep what it returns for the run: the creation steps wait on it. Throws StartError for a features file
// that cannot be read or is not as the README describes.
[[nodiscard]] Connection StartGame(const Options& options);

}  // namespace plumbay
