// The popups that a failed content update asks the windows to show, each with the reason that analytics
// report. Their texts are localization keys.
#pragma once

#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/ui_elements/windows/mirel_popup_data.h"

namespace plumbay {

struct DailyChallengeMirelPopupData : MirelPopupData {
  DailyChallengeMirelPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               MirelPopupButtonData button1, std::optional<MirelPopupButtonData> button2,
                               DailyChallengeAnalytics::PopupReason reason)
      : MirelPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1),
                       std::move(button2)),
        Reason(reason) {}

  DailyChallengeAnalytics::PopupReason Reason;
};

namespace DailyChallengeMirelPopupDataProvider {

DailyChallengeMirelPopupData GetTimeErrorPopupData();
DailyChallengeMirelPopupData GetNoInternetPopupData();
DailyChallengeMirelPopupData GetSmthWrongPopupData();

}  // namespace DailyChallengeMirelPopupDataProvider

}  // namespace plumbay
