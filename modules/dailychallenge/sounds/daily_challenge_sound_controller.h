// The daily challenge's few sounds, one source per kind below the module's own persistent object, so that
// they outlive scene changes. They play only while the game has sound on; a kind without a clip stays silent.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/base/ref.h"

namespace plumbay {

class AudioSource;
class IDailyChallengeAppStateSender;
class SceneObject;

enum class DailyChallengeSoundType { Click, StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation };
constexpr auto NamesOf(DailyChallengeSoundType) {
  return NamesInOrder<DailyChallengeSoundType>("Click", "StarFlyAnimation", "CalendarMonthAnimation",
                                               "CupScreenAnimation");
}

struct DailyChallengeSoundSettings {
  struct AudioData {
    DailyChallengeSoundType Type = DailyChallengeSoundType::Click;
    Ref<AudioClip> Clip;
  };
  std::vector<AudioData> Data;
};

class DailyChallengeSoundController {
 public:
  DailyChallengeSoundController(std::shared_ptr<IDailyChallengeAppStateSender> appStateSender,
                                DailyChallengeSoundSettings settings, Ref<SceneObject> host);

  void Initialize();
  // From the start, on the kind's one source.
  void PlaySound(DailyChallengeSoundType type);

 private:
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  DailyChallengeSoundSettings _settings;
  Ref<SceneObject> _host;
  std::map<DailyChallengeSoundType, Ref<AudioSource>> _sources;
};

}  // namespace plumbay
