/*
 * Maps a module to the full name of its Java class and reads text from that class's static methods
 * through the native bridge. The version reader builds on the text call, and the text call on the
 * name look-up, so a module without a class fails with the look-up's exception before the bridge
 * is reached. Nothing is stored between calls.
 */
#include "modules/wrappers/bridge/android_invoker.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/format.h"
#include "modules/core/logging/v_log.h"

namespace plumbay::AndroidInvoker {
namespace {

// The package segment is given apart from the class name because the two need not agree: Consent
// becomes com.tovanik.consent2.host.ConsentPlugin.
std::string PluginClass(std::string_view package, std::string_view name) {
  return fmt::format("com.tovanik.{}.host.{}", package, name);
}

std::string WrapperClass(std::string_view name) { return fmt::format("com.tovanik.wrappers.{}", name); }

}  // namespace

std::string GetNativeClassName(AndroidModule module) {
  switch (module) {
    case AndroidModule::Lifecycle:
      return PluginClass("lifecycle", "LifecyclePlugin");
    case AndroidModule::Consent:
      return PluginClass("consent2", "ConsentPlugin");
    case AndroidModule::Ads:
      return PluginClass("ads", "AdsPlugin");
    case AndroidModule::Ab:
      return PluginClass("abtest", "AbTestPlugin");
    case AndroidModule::Analytics:
      return PluginClass("analytics", "AnalyticsPlugin");
    case AndroidModule::Rate:
      return PluginClass("rate", "RateDialogPlugin");
    case AndroidModule::CrossPromo:
      return PluginClass("crosspromo", "CrossPromoPlugin");
    case AndroidModule::Config:
      return PluginClass("config", "ConfigPlugin");
    case AndroidModule::EnginePlugin:
      return PluginClass("modules", "HostPlugin");
    case AndroidModule::Id:
      return PluginClass("identification", "IdentificationPlugin");
    case AndroidModule::Stability:
      return PluginClass("stability", "StabilityPlugin");
    case AndroidModule::AppUpdatePlugin:
      return PluginClass("appupdate", "AppUpdatePlugin");
    case AndroidModule::MirelUtils:
      return WrapperClass("MirelUtils");
    case AndroidModule::HelpDesk:
      return WrapperClass("ZendeskUtils");
    case AndroidModule::WrapperAndroid:
      return WrapperClass("WrapperAndroid");
    case AndroidModule::CrashReports:
      return WrapperClass("Crashlytics");
    // Leaves the switch for the throw below, as does a number cast to the type that has no
    // enumerator, such as 13.
    case AndroidModule::EngineUtils:
      break;
  }
  throw std::invalid_argument(Format("Wrong android module type: {0}", static_cast<int>(module)));
}

std::string CallForText(AndroidModule module, const std::string& method) {
  const NativeValue result = NativeBridge::Host().CallStatic(GetNativeClassName(module), method, {});
  // The result can hold several kinds of value, and get_if gives null unless it holds a string, so
  // a null or a number ends up as empty text instead of an exception.
  const auto* text = std::get_if<std::string>(&result);
  return text ? *text : "";
}

std::string GetModuleVersion(AndroidModule module) {
  const std::string text = CallForText(module, "GetModuleVersion");
  std::smatch number;
  // The match points into text, which therefore has to be a named string that outlives it. The
  // search takes the first fit anywhere, with the third part optional: "v12.3 b" gives "12.3".
  return std::regex_search(text, number, std::regex(R"(\d{1,2}\.\d{1,2}(\.\d{1,3})?)")) ? number.str() : text;
}

// Not quite JSON: the native side expects True and False capitalised.
std::string LogSettings(std::string_view tag) { return Format(R"({{"logs":{0}}})", VLog::IsLog(tag)); }

}  // namespace plumbay::AndroidInvoker
