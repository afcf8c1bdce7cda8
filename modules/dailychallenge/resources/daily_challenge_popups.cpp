#include "modules/dailychallenge/resources/daily_challenge_popups.h"

namespace plumbay::DailyChallengeMirelPopupDataProvider {

using DailyChallengeAnalytics::PopupReason;

DailyChallengeMirelPopupData GetTimeErrorPopupData() {
  return {"um_date_and_time_popup_title",
          "um_date_and_time_popup_text",
          "dc_wrong_time",
          {"dc_tutorial_ok", {}},
          std::nullopt,
          PopupReason::incorrect_date};
}

DailyChallengeMirelPopupData GetNoInternetPopupData() {
  return {"dc_no_internet_popup_title",
          "dc_no_internet_popup_text",
          "dc_no_internet",
          {"dc_tutorial_ok", {}},
          std::nullopt,
          PopupReason::no_internet};
}

DailyChallengeMirelPopupData GetSmthWrongPopupData() {
  return {"dc_smth_wrong_popup_title",
          "dc_smth_wrong_popup_text",
          "dc_download_error",
          {"dc_tutorial_ok", {}},
          MirelPopupButtonData{"um_smth_wrong_popup_button", {}},
          PopupReason::no_content};
}

}  // namespace plumbay::DailyChallengeMirelPopupDataProvider
