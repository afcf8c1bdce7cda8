/*
 * Maps the server link's stored fields onto its members, checks the salt in OnLoaded, and
 * registers the module's types together with those of the backend and UI modules it builds on.
 */
#include "modules/tournaments/settings/server_link.h"

#include <algorithm>
#include <stdexcept>

#include "modules/backend/register_types.h"
#include "modules/tournaments/resources/bundle_data.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/settings/tournaments_theme.h"
#include "modules/tournaments/ui/ui_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void TournamentsServerLink::Describe(TypeBuilder<TournamentsServerLink>& type) {
  type.Base<BaseServerLink>()
      .OptionalField("target", &TournamentsServerLink::_target)
      .Field("productionLink", &TournamentsServerLink::_productionLink)
      .OptionalField("stagingLink", &TournamentsServerLink::_stagingLink)
      .OptionalField("timeOut", &TournamentsServerLink::_timeOut)
      .Field("salt", &TournamentsServerLink::_salt);
}

void TournamentsServerLink::OnLoaded() {
  // Bytes are tested, not letters: space to tilde passes, so a tab fails, and so does each byte of
  // an accented UTF-8 letter, whether char is signed or not. Such a salt, or a printable one of 13
  // or 15 bytes, throws.
  const bool ascii = std::ranges::all_of(_salt, [](char c) { return c >= ' ' && c <= '~'; });
  if (_salt.size() != SaltLength || !ascii) throw std::invalid_argument("salt must be 14 ASCII characters");
}

void RegisterTournamentsTypes() {
  RegisterBackendTypes();
  RegisterUiElementsTypes();
  RegisterTypes<TournamentsServerLink, TournamentsSettings, TournamentsBundleData, ThemeSettingTournaments,
                ThemedColorTournaments>();
  RegisterTournamentsUiTypes();
}

}  // namespace plumbay
