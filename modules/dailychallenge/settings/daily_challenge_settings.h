// What the game sets for the module in its settings asset. Only the values that the module's logic reads are
// here; the defaults are those a fresh asset starts with.
#pragma once

#include <string>

namespace plumbay {

struct DailyChallengeSettings {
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
  std::string Url;
  bool UseLocalZor = false;
  bool UseCustomImagesForDays = false;
};

}  // namespace plumbay
