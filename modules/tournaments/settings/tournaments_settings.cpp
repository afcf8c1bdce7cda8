/*
 * Binds the designers' settings to their names in the data and picks the server settings the
 * module works with. The two are separate: Server is not among the described fields, so it holds
 * what code puts there, and GetServerSettings falls back to the registered link when Server names
 * no link.
 */
#include "modules/tournaments/settings/tournaments_settings.h"

#include "engine/render/material.h"
#include "engine/text/font.h"
#include "modules/tournaments/settings/server_link.h"

namespace plumbay {

void TournamentsSettings::Describe(TypeBuilder<TournamentsSettings>& type) {
  type.Base<Asset>()
      .OptionalField("mediumFont", &TournamentsSettings::MediumFont)
      .OptionalField("defaultFont", &TournamentsSettings::DefaultFont)
      .OptionalField("useSwipeForLeaderboards", &TournamentsSettings::UseSwipeForLeaderboards)
      .OptionalField("defaultBundleDataName", &TournamentsSettings::DefaultBundleDataName)
      .OptionalField("calibrationFinishKey", &TournamentsSettings::CalibrationFinishKey)
      .OptionalField("calibrationOneLevelLeftKey", &TournamentsSettings::CalibrationOneLevelLeftKey)
      .OptionalField("calibrationManyLevelsLeftKey", &TournamentsSettings::CalibrationManyLevelsLeftKey)
      .OptionalField("bannerDescKey", &TournamentsSettings::BannerDescKey)
      .OptionalField("widgetCalibrationSingleLevelKey", &TournamentsSettings::WidgetCalibrationSingleLevelKey)
      .OptionalField("widgetCalibrationLevelKey", &TournamentsSettings::WidgetCalibrationLevelKey)
      .OptionalField("tutorialDescKey", &TournamentsSettings::TutorialDescKey)
      .OptionalField("tutorialIsStars", &TournamentsSettings::TutorialIsStars)
      .OptionalField("useSpecialIconOnPlayers", &TournamentsSettings::UseSpecialIconOnPlayers)
      .OptionalField("popUpSortingOrder", &TournamentsSettings::PopUpSortingOrder)
      .OptionalField("screenSortingOrder", &TournamentsSettings::ScreenSortingOrder)
      .OptionalField("particlesMaterial", &TournamentsSettings::ParticlesMaterial)
      .OptionalField("isNewWidget", &TournamentsSettings::IsNewWidget);
}

// The link alone decides: a Server with a salt or time-out but an empty Link is passed over whole,
// not merged with the registered one. When its Link is set, its other values are used as they are,
// too. The result is a copy and does not follow later changes to Server.
TournamentsServerSettings TournamentsSettings::GetServerSettings() const {
  if (!Server.Link.empty()) return Server;
  const Ref<TournamentsServerLink> link =
      plumbay::ServerSettings::GetLinkObject<TournamentsServerLink>(TournamentsServerLink::ModuleNameConst);
  return link ? link->Settings() : TournamentsServerSettings{};
}

}  // namespace plumbay
