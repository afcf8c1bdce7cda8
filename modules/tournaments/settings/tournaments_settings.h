// What the host's designers set for the module: fonts and text keys of the screens, their sorting orders,
// and the bundle a tournament uses when it names none. The server's link, time-out and signing salt are the
// module's registered server link; a host or a test may hand them in here instead.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "modules/tournaments/backend/endpoint_caller.h"

namespace plumbay {

class Font;
class Material;

class TournamentsSettings : public Asset {
 public:
  static void Describe(TypeBuilder<TournamentsSettings>& type);

  // The link handed in when it has one, else the registered "Tournaments" link; empty without either.
  TournamentsServerSettings GetServerSettings() const;
  void SetNewWidgetActive(bool active) { IsNewWidget = active; }

  Ref<Font> MediumFont;
  Ref<Font> DefaultFont;
  bool UseSwipeForLeaderboards = false;
  std::string DefaultBundleDataName;
  std::string CalibrationFinishKey = "tournaments_calibration_finish_description_points";
  std::string CalibrationOneLevelLeftKey = "tournaments_calibration_description_1";
  std::string CalibrationManyLevelsLeftKey = "tournaments_calibration_description";
  std::string BannerDescKey = "tournaments_banner_score";
  std::string WidgetCalibrationSingleLevelKey = "tournaments_widget_calibration_1";
  std::string WidgetCalibrationLevelKey = "tournaments_widget_calibration";
  std::vector<std::string> TutorialDescKey = {"tournaments_tutorial_description_1",
                                              "tournaments_tutorial_description_2",
                                              "tournaments_tutorial_description_3"};
  bool TutorialIsStars = true;
  bool UseSpecialIconOnPlayers = false;
  // A value of 0 or more replaces the canvas's sorting order.
  int PopUpSortingOrder = -1;
  int ScreenSortingOrder = -1;
  Ref<Material> ParticlesMaterial;
  bool IsNewWidget = true;
  TournamentsServerSettings Server;
};

}  // namespace plumbay
