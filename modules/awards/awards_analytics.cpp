/*
 * Builds and sends the awards module's analytics events, one function to an event. Each creates
 * the event, adds its parameters in a fixed order and sends it at once; nothing is kept between
 * calls. Each event also carries the module's version.
 */
#include "modules/awards/awards_analytics.h"

#include "modules/awards/awards_constants.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::awards::Analytics {
namespace {

constexpr int64_t BytesPerMebibyte = 1'048'576;

TovanikAnalytics Create(AwardsAnalyticsEvents event) { return TovanikAnalytics::Create(event); }

}  // namespace

void Open() { Create(AwardsAnalyticsEvents::g_awards_open).AddParam("module_ver", VersionStr).Send(); }

void Action(AwardsActions action) {
  Create(AwardsAnalyticsEvents::g_awards_action)
      .AddParam("action", action)
      .AddParam("module_ver", VersionStr)
      .Send();
}

// The disk space arrives in bytes and is sent in whole mebibytes, rounded down: 1,572,864 bytes
// are sent as 1, and anything under 1,048,576 as 0.
void DownloadSuccess(int eventUid, int time1S, int64_t diskSpaceBytes) {
  Create(AwardsAnalyticsEvents::awards_download_success)
      .AddParam("uid", eventUid)
      .AddParam("time_1s", time1S)
      .AddParam("disk_space", diskSpaceBytes / BytesPerMebibyte)
      .AddParam("module_ver", VersionStr)
      .Send();
}

void DownloadError(int eventUid, AwardsLoadFailReason reason, std::string_view message, int time1s) {
  Create(AwardsAnalyticsEvents::awards_download_error)
      .AddParam("uid", eventUid)
      .AddParam("reason", reason)
      .AddParam("time_1s", time1s)
      .AddParam("message", message)
      .AddParam("module_ver", VersionStr)
      .Send();
}

void ToastShow(ToastType type) {
  Create(AwardsAnalyticsEvents::awards_toast_show)
      .AddParam("type", type)
      .AddParam("module_ver", VersionStr)
      .Send();
}

// Unlike the events above, this one names the module and puts its version under "version", not
// "module_ver". An absent object or message leaves its key out altogether, whereas DownloadError
// adds its message in any case.
void SendGameHandledException(std::string_view source, GameHandledException reason, OptionalText object,
                              OptionalText message) {
  Create(AwardsAnalyticsEvents::game_handled_exception)
      .AddParam("module", PackageShortName)
      .AddParam("version", VersionStr)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParamIfNotNull("object", object)
      .AddParamIfNotNull("message", message)
      .Send();
}

}  // namespace plumbay::awards::Analytics
