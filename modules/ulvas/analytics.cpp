#include "modules/ulvas/analytics.h"

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay::ulvas {
namespace {

constexpr std::string_view ModuleShortName = "Ulvas";
constexpr std::string_view PackageVersion = "1.4.1";

struct Switches {
  std::atomic<bool> SendingResourceState = false;
};

}  // namespace

void Analytics::Init(const IConfigController& config) {
  Global<Switches>().SendingResourceState = config.GetConfigValue("ulvas_dev_analytics_enabled", 0) == 1;
}

void Analytics::SendGameHandledException(GameHandledException reason, std::string object,
                                         std::string message) {
  Log::Error(Format("[ulvas] {0}: {1}", object, message));
  MainThread::Post([reason, object = std::move(object), message = std::move(message)] {
    TovanikAnalytics::Create("game_handled_exception")
        .AddParam("module", ModuleShortName)
        .AddParam("version", PackageVersion)
        .AddParam("source", ModuleShortName)
        .AddParam("reason", reason)
        .AddParam("object", object)
        .AddParam("message", message)
        .Send();
  });
}

void Analytics::SendResourceStateChanged(std::string object, ResourceState state) {
  if (!Global<Switches>().SendingResourceState) return;
  MainThread::Post([object = std::move(object), state] {
    TovanikAnalytics::Create("ulvas_resource_state")
        .AddParam("module_ver", PackageVersion)
        .AddParam("version", Application::Version())
        .AddParam("object", object)
        .AddParam("state", state)
        .Send();
  });
}

}  // namespace plumbay::ulvas
