#include "modules/wrappers/stand_in/native_stand_in.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"

namespace plumbay {
namespace {

constexpr std::int64_t Never = -1;
constexpr std::size_t ScriptCodeLength = 4;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// "sr-Latn-RS" has the code sr, the script Latn and the country RS.
Json LanguageOf(const std::string& tag) {
  const std::vector<std::string> parts = Split(Replace(tag, "_", "-"), '-');
  Json language{{"Code", parts.front()}, {"Country", ""}, {"Script", ""}};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    language[parts[i].size() == ScriptCodeLength ? "Script" : "Country"] = parts[i];
  }
  return language;
}

std::string PreferredLanguagesJson() {
  Json languages = Json::array();
  for (const std::string& tag : Application::PreferredLanguages()) languages.push_back(LanguageOf(tag));
  return Dump({{"Languages", languages}});
}

std::int64_t FreeDiskBytes() {
  std::error_code error;
  const auto space = std::filesystem::space(Application::DataFolder(), error);
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

int RoundToPixels(float length) { return static_cast<int>(std::lround(length)); }

}  // namespace

NativeStandIn::NativeStandIn() {
  AnswerStartUp();
  AnswerAdverts();
  AnswerDevice();
  AnswerScreens();
  FrameLoop::On(Phase::End).Add(this, &NativeStandIn::CollectPosted);
  FrameLoop::On(Phase::Input).Add(this, &NativeStandIn::DeliverDue);
  FrameLoop::FocusChanged().Add(this, &NativeStandIn::OnFocusChanged);
}

NativeValue NativeStandIn::CallStatic(const std::string& className, const std::string& method,
                                      const NativeArguments& arguments) {
  std::unique_lock lock(_mutex);
  const auto known = _answerers.find(method);
  if (known == _answerers.end()) throw NativeError("No such method: " + className + "." + method);
  const Answerer answerer = known->second;
  lock.unlock();
  return answerer(arguments);
}

void NativeStandIn::Answer(const std::string& method, NativeValue result) {
  AnswerWith(method, [result = std::move(result)](const NativeArguments&) { return result; });
}

void NativeStandIn::AnswerWith(const std::string& method, Answerer answerer) {
  const std::lock_guard lock(_mutex);
  _answerers[method] = std::move(answerer);
}

void NativeStandIn::OnCall(const std::string& method, std::function<void(const NativeArguments&)> action) {
  AnswerWith(method, [action = std::move(action)](const NativeArguments& arguments) {
    action(arguments);
    return NativeValue();
  });
}

void NativeStandIn::Post(std::string name, std::string data) {
  const std::lock_guard lock(_mutex);
  (_isDelivering ? _posted : _due).push_back({std::move(name), std::move(data)});
}

void NativeStandIn::PostState(std::string name, std::string_view state) {
  Post(std::move(name), Dump({{"state", state}}));
}

void NativeStandIn::PostConfig() {
  Json config = ParseJson(_configJson);
  config.emplace("config_app_version", Application::Version());
  Post("VConfigReceived", Dump({{"config", Dump(config)}}));
}

void NativeStandIn::Deliver(const std::string& name, const std::string& data) {
  if (_proxy.OnMessage) _proxy.OnMessage(name, data);
}

void NativeStandIn::AnswerStartUp() {
  Answer("GetModuleVersion", std::string(MirelDispatcher::WrapperVersion));
  OnCall("RegisterMessageHandler",
         [this](auto& arguments) { _proxy = std::get<NativeProxy>(arguments.at(1)); });
  OnCall("ConsentInit", [this](auto&) { Post("VConsent", R"({"consent":false})"); });
  OnCall("ConfigInit", [this](auto&) { PostConfig(); });
  OnCall("AbTestInit", [this](auto&) {
    Post("VABTestUpdated", "{}");
    OnModuleStarted();
  });
  OnCall("AdsInit", [this](auto&) {
    Post("VASdkInitialized");
    OnModuleStarted();
  });
  for (const char* method : {"LifecycleInit", "SubscribeOnConsentChanges", "SubscribeOnDeleteUserData",
                             "DeleteUserDataFinished", "RateInit", "Initialize", "CrossPromoInit",
                             "AnalyticsSendEvent", "SendEventWithConsentParams", "LogException"}) {
    Answer(method, {});
  }
}

void NativeStandIn::AnswerAdverts() {
  for (const char* method :
       {"EnableBanner", "DisableBanner", "EnableInterstitial", "DisableInterstitial", "EnableRewarded",
        "DisableRewarded", "ShowBanner", "HideBanner", "SetLevelAttempt", "SetAppScreen"}) {
    Answer(method, {});
  }
  for (const char* method : {"IsInterstitialReady", "ShowInterstitial", "IsRewardedCached", "ShowRewarded"}) {
    Answer(method, false);
  }
  Answer("GetBannerHeight", 0);
}

void NativeStandIn::AnswerDevice() {
  Answer("GetVuid", "");
  Answer("GetMirelAppId", "");
  Answer("GetCurrentSessionId", 1);
  Answer("GetApplies", 0);
  for (const char* method : {"GetInstallDate", "GetLastAnrTimeInterval", "GetLastCrashTimeInterval"}) {
    Answer(method, Never);
  }
  for (const char* method :
       {"GetDeeplink", "ResetDeeplink", "ShowStatusBar", "HideStatusBar", "SetStatusBarStyle"}) {
    Answer(method, {});
  }
  AnswerWith("GetPreferredLanguages", [](auto&) { return PreferredLanguagesJson(); });
  AnswerWith("GetAvailableDiskMemoryBytes", [](auto&) { return FreeDiskBytes(); });
  AnswerWith("getNativeScale", [](auto&) { return Screen::Density(); });
  AnswerWith("GetStatusBarHeight", [](auto&) { return RoundToPixels(Screen::Metrics().TopInset); });
  AnswerWith("PointsToPixels", [](auto& arguments) {
    return RoundToPixels(static_cast<float>(std::get<int>(arguments.at(0))) * Screen::Density());
  });
}

void NativeStandIn::AnswerScreens() {
  for (const char* method : {"ShowPrivacySettings", "ShowPrivacyPreferences", "ShowHelpCenter",
                             "ShowUserTickets", "OpenAppInPlayStore"}) {
    Answer(method, {});
  }
  OnCall("CheckTickets", [this](auto&) { Post("VTicketsCountUpdated", "0"); });
  OnCall("ShowRateUsDialog", [this](auto&) { PostState("VRDialogStateChanged", "closed"); });
  OnCall("RequestNotificationPermission", [this](auto&) {
    Post("VPermissionRequestResult",
         R"({"permission":"android.permission.POST_NOTIFICATIONS","result":false})");
  });
}

void NativeStandIn::OnModuleStarted() {
  if (--_modulesBeforeSession == 0) PostState("VLSessionStateChanged", "started");
}

void NativeStandIn::OnFocusChanged(bool hasFocus) {
  PostState("VLApplicationStateChanged", hasFocus ? "foreground" : "background");
}

void NativeStandIn::CollectPosted() {
  const std::lock_guard lock(_mutex);
  std::ranges::move(_posted, std::back_inserter(_due));
  _posted.clear();
  _isDelivering = false;
}

void NativeStandIn::DeliverDue() {
  std::unique_lock lock(_mutex);
  _isDelivering = true;
  const std::deque<Message> due = std::exchange(_due, {});
  lock.unlock();
  for (const Message& message : due) {
    RunLogged(message.Name, [&] { Deliver(message.Name, message.Data); });
  }
}

}  // namespace plumbay
