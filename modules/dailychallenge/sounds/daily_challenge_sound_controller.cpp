/*
 * Plays one clip per sound kind through audio sources made ahead of time. Initialize builds the
 * sources from the settings and has to run before PlaySound, which finds the source by kind; a
 * kind without one is passed over.
 */
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"

namespace plumbay {

DailyChallengeSoundController::DailyChallengeSoundController(
    std::shared_ptr<IDailyChallengeAppStateSender> appStateSender, Ref<DailyChallengeSoundSettings> settings,
    Ref<SceneObject> host)
    : _appStateSender(std::move(appStateSender)), _settings(std::move(settings)), _host(std::move(host)) {}

void DailyChallengeSoundController::Initialize() {
  if (!_settings) return;
  for (const DailyChallengeSoundType type :
       {DailyChallengeSoundType::Click, DailyChallengeSoundType::StarFlyAnimation,
        DailyChallengeSoundType::CalendarMonthAnimation, DailyChallengeSoundType::CupScreenAnimation}) {
    const auto& data = _settings->Data;
    // The search stops at the first entry of a kind, so a second Click entry is ignored even when
    // the first has no clip.
    const auto entry = std::ranges::find(data, type, &DailyChallengeSoundSettings::AudioData::Type);
    if (entry == data.end() || !entry->Clip) continue;
    Ref<AudioSource> source =
        SceneObject::Create(std::string(NameOf(type)), _host)->AddComponent<AudioSource>();
    source->SetClip(entry->Clip);
    _sources[type] = source;
  }
}

void DailyChallengeSoundController::PlaySound(DailyChallengeSoundType type) {
  // The sound state is asked at each call, so a change in the game takes effect from the next
  // sound on.
  if (!_appStateSender || !_appStateSender->IsSound()) return;
  const auto found = _sources.find(type);
  if (found != _sources.end() && found->second) found->second->Play();
}

}  // namespace plumbay
