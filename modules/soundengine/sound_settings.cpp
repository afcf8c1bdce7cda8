/*
 * Describes clips, sounds, playlists and settings to the type builder under fixed names, and picks
 * the pitch for a play. The names are separate from the members, as "volume" is for VolumeFactor,
 * so renaming a member leaves its described name alone.
 */
#include "modules/soundengine/sound_settings.h"

#include "engine/base/random.h"

namespace plumbay {

void AudioClipModel::Describe(TypeBuilder<AudioClipModel>& type) {
  type.Field("clip", &AudioClipModel::Clip)
      .Field("minPitch", &AudioClipModel::MinPitch)
      .Field("maxPitch", &AudioClipModel::MaxPitch)
      .Field("volume", &AudioClipModel::VolumeFactor);
}

float AudioClipModel::GetRandomPitchBetweenMinAndMax() const {
  // A range of 0.9 to 1.1 gives a random pitch. Equal or reversed bounds, such as 1.2 and 0.8,
  // give the minimum, 1.2, and draw no random number.
  return MinPitch < MaxPitch ? SharedRandom::Range(MinPitch, MaxPitch) : MinPitch;
}

void SoundModel::Describe(TypeBuilder<SoundModel>& type) {
  type.Field("id", &SoundModel::Id)
      .Field("maxCountSameTime", &SoundModel::MaxCountSameTime)
      .Field("clips", &SoundModel::AudioClipModels);
}

void MusicPlaylist::Describe(TypeBuilder<MusicPlaylist>& type) {
  type.Field("id", &MusicPlaylist::Id)
      .Field("shuffle", &MusicPlaylist::ShuffleClips)
      .Field("savePositionBetweenReloads", &MusicPlaylist::SavePositionBetweenReloads)
      .Field("clips", &MusicPlaylist::AudioClipModels);
}

void SoundEngineSettings::Describe(TypeBuilder<SoundEngineSettings>& type) {
  type.Base<Asset>()
      .Field("sounds", &SoundEngineSettings::SoundsModels)
      .Field("playlists", &SoundEngineSettings::Playlists)
      .Field("priority", &SoundEngineSettings::Priority);
}

}  // namespace plumbay
