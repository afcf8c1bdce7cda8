#include "modules/soundengine/playlist_playback.h"

#include "engine/base/random.h"

namespace plumbay {

const AudioClipModel& PlaylistPlayback::Next() {
  if (_next == 0 && _shuffles) Shuffle();
  return _models[std::exchange(_next, (_next + 1) % _models.size())];
}

// Sattolo's shuffle: no clip keeps the place it had in the pass before.
void PlaylistPlayback::Shuffle() {
  for (int i = static_cast<int>(_models.size()) - 1; i > 0; --i) {
    std::swap(_models[i], _models[SharedRandom::Next(i)]);
  }
}

}  // namespace plumbay
