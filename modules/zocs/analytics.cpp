#include "modules/zocs/analytics.h"

namespace plumbay::zocs {

void SendGameHandledException(GameHandledException reason, std::string_view object,
                              std::string_view message) {
  TovanikAnalytics::Create("game_handled_exception")
      .AddParam("module", "zocs")
      .AddParam("version", "1.1.2")
      .AddParam("source", "zocs")
      .AddParam("reason", reason)
      .AddParam("object", object)
      .AddParam("message", message)
      .Send();
}

}  // namespace plumbay::zocs
