/*
 * Resolves ids to models and passes them to one global Playback, which joins a mixer, a sound
 * controller and a music controller. Plays go through the controllers, which apply mute and
 * limits, while stopping sounds and counting them go straight to the mixer. Two sets of mute
 * reasons raise events that keep the controllers up to date.
 */
#include "modules/soundengine/playback_controller.h"

#include <algorithm>
#include <set>

#include "engine/base/global.h"
#include "modules/soundengine/music_controller.h"
#include "modules/soundengine/sound_controller.h"

namespace plumbay::PlaybackController {
namespace {

// Raises Changed only when the set stops or starts being empty. Add "ad", then "menu": only the
// first raises true. Remove both: only the second removal raises false. The set changes before the
// event, so a listener that asks IsMuted gets the new answer.
class MuteReasons {
 public:
  Event<bool> Changed;

  bool IsMuted() const { return !_held.empty(); }
  void Add(std::string_view reason) {
    if (_held.emplace(reason).second && _held.size() == 1) Changed(true);
  }
  void Remove(std::string_view reason) {
    // Checking the erase count keeps the removal of an unknown reason from raising false on a set
    // that was already empty.
    if (_held.erase(std::string(reason)) > 0 && _held.empty()) Changed(false);
  }

 private:
  std::set<std::string> _held;
};

Ref<BaseMixerController> CreateMixerController() {
  const Ref<SceneObject> object = SceneObject::Create("MixerController");
  // The pool and the playing sounds live on this object, so they must outlast a change of scene.
  object->KeepAcrossScenes();
  return object->AddComponent<BaseMixerController>();
}

struct Playback : Tracked {
  Playback() {
    soundReasons.Changed.Add(this, [this](bool mute) { sounds.UpdateMute(mute); });
    musicReasons.Changed.Add(this, [this](bool mute) { music.UpdateMute(mute); });
  }

  // Members are built in the order written, and both controllers take the mixer, so it comes
  // first. Their false agrees with reason sets that start empty.
  Ref<BaseMixerController> mixer = CreateMixerController();
  BaseSoundController sounds{mixer, false};
  BaseMusicController music{mixer, false};
  MuteReasons soundReasons;
  MuteReasons musicReasons;
  std::vector<Ref<SoundEngineSettings>> settings;
};

Playback& State() { return Global<Playback>(); }

// From the settings of the highest priority; among equals, the last.
template <class Model>
const Model* FindModel(std::vector<Model> SoundEngineSettings::* list, std::string_view id) {
  const Model* best = nullptr;
  // Zero is the lowest priority a setting can have, so none is shut out at the start. For
  // priorities 127, 200 and 127 the second wins; for 127 and 127 the later one does.
  int bestPriority = 0;
  for (const Ref<SoundEngineSettings>& settings : State().settings) {
    if (!settings || settings->Priority < bestPriority) continue;
    for (const Model& model : *settings.*list) {
      if (model.Id != id) continue;
      best = &model;
      bestPriority = settings->Priority;
    }
  }
  return best;
}

}  // namespace

void AddSettings(const Ref<SoundEngineSettings>& settings) {
  // Adding the same settings again keeps their first place, which matters among equal priorities.
  if (std::ranges::count(State().settings, settings) == 0) State().settings.push_back(settings);
}

// Sounds already started play on, since only the list used for lookups changes.
void RemoveSettings(const Ref<SoundEngineSettings>& settings) { std::erase(State().settings, settings); }

void PlaySound(std::string_view id, float firstPlayDelaySeconds, uint32_t repeatTime,
               Action onPlaySoundFinished) {
  if (const SoundModel* model = FindModel(&SoundEngineSettings::SoundsModels, id)) {
    State().sounds.PlaySound(*model, firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished));
  }
}

void StopLastSound(std::string_view id) { State().mixer->StopLast(id); }
void StopAllSounds(std::string_view id) { State().mixer->StopAll(id); }
void StopAllSounds() { State().mixer->StopAll(AudioCategory::Sound); }
int GetPlayingSounds(std::string_view id) { return State().mixer->GetPlayingSounds(id); }

void PlayPlaylist(std::string_view id) {
  if (const MusicPlaylist* playlist = FindModel(&SoundEngineSettings::Playlists, id)) {
    // The default transition is instant, so even the playlist now playing is cut off and begun
    // again. An unknown id leaves the music as it is.
    State().music.PlayPlaylist(*playlist);
  }
}

void StopCurrentMusicPlaylist() { State().music.StopCurrentMusicPlaylist(); }

bool SoundMute() { return State().soundReasons.IsMuted(); }
void AddSoundMuteReason(std::string_view reason) { State().soundReasons.Add(reason); }
void RemoveSoundMuteReason(std::string_view reason) { State().soundReasons.Remove(reason); }
Event<bool>& OnSoundMuteChanged() { return State().soundReasons.Changed; }

bool MusicMute() { return State().musicReasons.IsMuted(); }
void AddMusicMuteReason(std::string_view reason) { State().musicReasons.Add(reason); }
void RemoveMusicMuteReason(std::string_view reason) { State().musicReasons.Remove(reason); }
Event<bool>& OnMusicMuteChanged() { return State().musicReasons.Changed; }

}  // namespace plumbay::PlaybackController
