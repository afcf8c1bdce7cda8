/*
 * Registers the fields of the module's settings assets under the names that content uses, so
 * changing a name here breaks the content that carries it. The service settings and the list of
 * sounds are optional fields, while a sound entry's type and clip and the month-info template are
 * plain ones. Names and members need not match: releaseUrl fills Url.
 */
#include "modules/dailychallenge/settings/daily_challenge_settings.h"

#include "engine/ui/rect_transform.h"

namespace plumbay {

// The members come from the DailyChallengeSettingsValues base, whose initialisers stand for what
// the content omits, such as 3 for MonthBeforeInstallDate.
void DailyChallengeSettings::Describe(TypeBuilder<DailyChallengeSettings>& type) {
  type.Base<Asset>()
      .OptionalField("appId", &DailyChallengeSettings::AppId)
      .OptionalField("useStaticData", &DailyChallengeSettings::UseStaticData)
      .OptionalField("monthBeforeInstallDate", &DailyChallengeSettings::MonthBeforeInstallDate)
      .OptionalField("installDateYear", &DailyChallengeSettings::InstallDateYear)
      .OptionalField("installDateMonth", &DailyChallengeSettings::InstallDateMonth)
      .OptionalField("requestTimeoutConfigs", &DailyChallengeSettings::RequestTimeoutConfigs)
      .OptionalField("requestServerTimeTimeout", &DailyChallengeSettings::RequestServerTimeTimeout)
      .OptionalField("requestTimeoutContent", &DailyChallengeSettings::RequestTimeoutContent)
      .OptionalField("developmentUrl", &DailyChallengeSettings::DevelopmentUrl)
      .OptionalField("releaseUrl", &DailyChallengeSettings::Url)
      .OptionalField("useLocalZor", &DailyChallengeSettings::UseLocalZor)
      .OptionalField("useCustomImagesForDays", &DailyChallengeSettings::UseCustomImagesForDays)
      .OptionalField("tutorialPages", &DailyChallengeSettings::TutorialPages);
}

void DailyChallengeSoundSettings::AudioData::Describe(TypeBuilder<AudioData>& type) {
  type.Field("type", &AudioData::Type).Field("clip", &AudioData::Clip);
}

void DailyChallengeSoundSettings::Describe(TypeBuilder<DailyChallengeSoundSettings>& type) {
  type.Base<Asset>().OptionalField("data", &DailyChallengeSoundSettings::Data);
}

void DailyChallengeProgressBarScriptableSettings::Describe(
    TypeBuilder<DailyChallengeProgressBarScriptableSettings>& type) {
  // The member is private, which Describe may still bind as a member of the class; other code
  // loads it through GetMonthInfoTemplate.
  type.Base<Asset>().Field("monthInfoTemplate",
                           &DailyChallengeProgressBarScriptableSettings::_monthInfoTemplate);
}

}  // namespace plumbay
