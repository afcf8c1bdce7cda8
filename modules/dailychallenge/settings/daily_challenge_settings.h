// The module's settings assets, as the game's content describes them: the service and calendar settings, the
// sound clips, and the calendar's month-info template. The services take a copy of the plain values, so that
// they can be made in tests without an asset store; the defaults are those a fresh asset starts with.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "modules/dailychallenge/settings/daily_challenge_tutorial_pages.h"

namespace plumbay {

class RectTransform;

struct DailyChallengeSettingsValues {
  int AppId = 0;
  // The first month comes from the fixed install date below instead of from the first start.
  bool UseStaticData = false;
  // How many months before the first start the calendar begins.
  int MonthBeforeInstallDate = 3;
  int InstallDateYear = 2021;
  int InstallDateMonth = 1;
  // Seconds; 0 arms no time-out.
  int RequestTimeoutConfigs = 0;
  int RequestServerTimeTimeout = 5;
  int RequestTimeoutContent = 0;
  // Kept for tools; nothing here reads it.
  std::string DevelopmentUrl;
  std::string Url;
  bool UseLocalZor = false;
  bool UseCustomImagesForDays = false;
  LazyRef<DailyChallengeTutorialPages> TutorialPages;
};

class DailyChallengeSettings : public Asset, public DailyChallengeSettingsValues {
 public:
  static void Describe(TypeBuilder<DailyChallengeSettings>& type);

  const DailyChallengeSettingsValues& Values() const { return *this; }
};

enum class DailyChallengeSoundType { Click, StarFlyAnimation, CalendarMonthAnimation, CupScreenAnimation };
constexpr auto NamesOf(DailyChallengeSoundType) {
  return NamesInOrder<DailyChallengeSoundType>("Click", "StarFlyAnimation", "CalendarMonthAnimation",
                                               "CupScreenAnimation");
}

class DailyChallengeSoundSettings : public Asset {
 public:
  struct AudioData {
    static void Describe(TypeBuilder<AudioData>& type);

    DailyChallengeSoundType Type = DailyChallengeSoundType::Click;
    Ref<AudioClip> Clip;
  };

  static void Describe(TypeBuilder<DailyChallengeSoundSettings>& type);

  // One entry for each kind is expected; the first of a kind counts.
  std::vector<AudioData> Data;
};

class DailyChallengeProgressBarScriptableSettings : public Asset {
 public:
  static void Describe(TypeBuilder<DailyChallengeProgressBarScriptableSettings>& type);

  // The calendar's month-info template, loaded on first need.
  Ref<RectTransform> GetMonthInfoTemplate() const { return _monthInfoTemplate.Load(); }

 private:
  LazyRef<RectTransform> _monthInfoTemplate;
};

}  // namespace plumbay
