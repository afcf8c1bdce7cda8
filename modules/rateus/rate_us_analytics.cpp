/*
 * Builds and sends one game_handled_exception event for a failure with the prompt's texts, giving
 * the module's name and version along with the source, reason and message.
 */
#include "modules/rateus/rate_us_analytics.h"

#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

void RateUsAnalytics::SendLocalizationFailed(std::string_view source, LocalizationFailedReason reason,
                                             std::string_view message) {
  TovanikAnalytics::Create("game_handled_exception")
      .AddParam("module", ModuleName)
      .AddParam("version", ModuleVersion)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParam("message", message)
      .Send();
}

}  // namespace plumbay
