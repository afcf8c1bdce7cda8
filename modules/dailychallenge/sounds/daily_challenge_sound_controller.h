// The daily challenge's few sounds, one source per kind below the module's own persistent object, so that
// they outlive scene changes. They play only while the game has sound on; a kind without a clip stays silent.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"

namespace plumbay {

class AudioSource;
class IDailyChallengeAppStateSender;
class SceneObject;

class DailyChallengeSoundController {
 public:
  // Without settings every kind is silent.
  DailyChallengeSoundController(std::shared_ptr<IDailyChallengeAppStateSender> appStateSender,
                                Ref<DailyChallengeSoundSettings> settings, Ref<SceneObject> host);

  void Initialize();
  // From the start, on the kind's one source.
  void PlaySound(DailyChallengeSoundType type);

 private:
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  Ref<DailyChallengeSoundSettings> _settings;
  Ref<SceneObject> _host;
  std::map<DailyChallengeSoundType, Ref<AudioSource>> _sources;
};

}  // namespace plumbay
