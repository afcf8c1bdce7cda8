// Owns every audio source and lends one to each play. A play has a number of its own, and routines know only
// that number, so one that outlives its play cannot touch the source's next sound.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "modules/soundengine/sound_settings.h"

namespace plumbay {

enum class AudioCategory : uint8_t { Sound, Music };

struct PlayOptions {
  bool Muted = false;
  AudioCategory Category = AudioCategory::Sound;
  float FirstPlayDelaySeconds = 0;  // Real time; fades run on game time.
  uint32_t RepeatTime = 1;          // 0 loops; any other number plays once.
  Action OnPlaySoundFinished;       // Not called for a sound that was stopped.
  float FadeInDurationSeconds = 0;
};

class BaseMixerController : public Behaviour {
 public:
  void Play(std::string_view soundId, const AudioClipModel& model, PlayOptions options = {});

  void StopLast(std::string_view soundId);
  void StopAll(std::string_view soundId);
  // Calls back once for each source, when it has faded away or has ended in some other way.
  void StopAll(std::string_view soundId, float fadeDurationSeconds, const Action& callback);
  // Every id that has a source of the category.
  void StopAll(AudioCategory category);

  int GetPlayingSounds(std::string_view soundId) const;
  void SetCategoryMute(AudioCategory category, bool mute);

 private:
  using Generation = uint64_t;

  struct ExtendedAudioSource {
    Ref<AudioSource> source;
    std::string soundId;
    AudioCategory category;
    Generation generation;
    RoutineHandle fadeIn;
  };

  Ref<AudioSource> GetAvailableAudioSource();
  ExtendedAudioSource* Find(Generation play);
  std::vector<Generation> PlaysOf(std::string_view soundId) const;
  void StopAudioSource(Generation play);
  Routine WaitSoundPlayed(Generation play, Action onFinished);
  Routine ChangeVolume(Generation play, float from, float to, float seconds);
  Routine FadeOut(Generation play, float from, float seconds, Action callback);

  std::vector<Ref<AudioSource>> _availableAudioSources;  // The last is lent first.
  std::vector<ExtendedAudioSource> _playingSounds;       // In the order of their start.
  Generation _lastGeneration = 0;
};

}  // namespace plumbay
