// What there is to play. Each module brings its own settings, and the facade merges them by id.
#pragma once

#include "engine/audio/audio_clip.h"

namespace plumbay {

struct AudioClipModel {
  static void Describe(TypeBuilder<AudioClipModel>& type);
  // MinPitch when the range is empty.
  float GetRandomPitchBetweenMinAndMax() const;

  Ref<AudioClip> Clip;
  float MinPitch = 1;
  float MaxPitch = 1;
  float VolumeFactor = 1;
};

struct SoundModel {
  static void Describe(TypeBuilder<SoundModel>& type);

  std::string Id;
  float MaxCountSameTime = 0;                   // 0 is no limit.
  std::vector<AudioClipModel> AudioClipModels;  // One is chosen at random for each play.
};

struct MusicPlaylist {
  static void Describe(TypeBuilder<MusicPlaylist>& type);

  std::string Id;
  bool ShuffleClips = false;
  bool SavePositionBetweenReloads = false;  // Accepted in settings, but without effect.
  std::vector<AudioClipModel> AudioClipModels;
};

// An asset, or made at run time and owned by its maker.
class SoundEngineSettings : public Asset {
 public:
  static void Describe(TypeBuilder<SoundEngineSettings>& type);

  std::vector<SoundModel> SoundsModels;
  std::vector<MusicPlaylist> Playlists;
  uint8_t Priority = 127;  // Where two settings have one id, the higher wins.
};

}  // namespace plumbay
