// The endless order of a playlist's clips. Every pass plays each clip once.
#pragma once

#include "modules/soundengine/sound_settings.h"

namespace plumbay {

class PlaylistPlayback {
 public:
  // The playlist has at least one clip.
  explicit PlaylistPlayback(const MusicPlaylist& playlist)
      : _models(playlist.AudioClipModels), _shuffles(playlist.ShuffleClips) {}

  const AudioClipModel& Next();

 private:
  void Shuffle();

  std::vector<AudioClipModel> _models;
  bool _shuffles;
  size_t _next = 0;
};

}  // namespace plumbay
