/*
 * Builds the popups for a wrong clock, a missing connection and other trouble as fresh values,
 * each pairing its localization keys and screen id with the reason that analytics report.
 */
#include "modules/dailychallenge/resources/daily_challenge_popups.h"

#include <string>

#include "modules/dailychallenge/daily_challenge_constants.h"

namespace plumbay::DailyChallengeMirelPopupDataProvider {

using DailyChallengeAnalytics::PopupReason;
using namespace DailyChallengeConstants;

DailyChallengeMirelPopupData GetTimeErrorPopupData() {
  return {std::string(DatePopupTitle),
          std::string(DatePopupText),
          "dc_wrong_time",
          {std::string(PopupButtonOk), {}},
          std::nullopt,
          PopupReason::incorrect_date};
}

DailyChallengeMirelPopupData GetNoInternetPopupData() {
  return {std::string(NoInternetPopupTitle),
          std::string(NoInternetPopupText),
          "dc_no_internet",
          {std::string(PopupButtonOk), {}},
          std::nullopt,
          PopupReason::no_internet};
}

// The one popup here with a second button. It is shown for a network failure while the network is
// up, and for other failures when the clock shows no error.
DailyChallengeMirelPopupData GetSmthWrongPopupData() {
  return {std::string(SmthWrongPopupTitle),
          std::string(SmthWrongPopupText),
          "dc_download_error",
          {std::string(PopupButtonOk), {}},
          MirelPopupButtonData{std::string(SmthWrongPopupButton), {}},
          PopupReason::no_content};
}

}  // namespace plumbay::DailyChallengeMirelPopupDataProvider
