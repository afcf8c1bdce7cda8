// When the player may be asked for a rating. The asset holds the defaults, and remote values lie over them.
#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace plumbay {

class IConfigController;

// Remote values arrive from a server, and these two size what is kept and written back to the preferences
// at every level: a larger value is taken as the bound, and reported once a run.
// Losses further back than this many won levels say nothing about how the player feels now.
inline constexpr int MostRememberedLevels = 100;
// A schedule of prompts longer than this is a mistake; the asset's own is used instead.
inline constexpr int MostImpressions = 100;

struct RateUsRules {
  // IsEnabled is remote only, and on unless set; CustomSortingOrder is never remote.
  RateUsRules WithRemoteValues(const IConfigController& remote) const;

  bool IsEnabled = true;
  std::vector<int> Impressions;  // The numbers of wins at which the prompt is due; at most MostImpressions.
  int Interval = 0;              // Wins between prompts, once those are used up.
  int PrevLevelCounted = 0;  // Won levels that are remembered, besides the last; 0 to MostRememberedLevels.
  // The most losses allowed on the last won level, and on the remembered ones together. Negative: no limit.
  int ActualLevelError = 0;
  int PrevLevelError = 0;
  int DaysAfterRate = 0;
  int DaysAfterCrash = 0;
  int DaysAfterAnr = 0;
  bool CustomUiForAndroid = true;  // The module's own window in place of the platform's dialog.
  int CustomSortingOrder = 10;
};

class RateUsConfig : public Asset, public RateUsRules {
 public:
  static void Describe(TypeBuilder<RateUsConfig>& type);
};

}  // namespace plumbay
