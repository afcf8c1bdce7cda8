// The way out to the native modules: a static method, by name, of the class that belongs to a module.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/native_bridge.h"

namespace plumbay {

enum class AndroidModule {
  Lifecycle = 0,
  Consent = 1,
  Ads = 2,
  Ab = 3,
  Analytics = 4,
  Rate = 5,
  EngineUtils = 6,  // Has no class.
  CrossPromo = 7,
  Config = 8,
  EnginePlugin = 9,
  Id = 10,
  Stability = 11,
  MirelUtils = 12,
  HelpDesk = 14,
  WrapperAndroid = 15,
  CrashReports = 16,
  AppUpdatePlugin = 17,
};

namespace AndroidInvoker {

// Throws std::invalid_argument for a module without a class.
std::string GetNativeClassName(AndroidModule module);

// Any thread may call. What the native side throws, as NativeError, reaches the caller.
template <class Result = void>
Result CallStatic(AndroidModule module, const std::string& method, const NativeArguments& arguments = {}) {
  return NativeBridge::CallStatic<Result>(GetNativeClassName(module), method, arguments);
}

// For a method that gives a text, or null, which reads as empty.
std::string CallForText(AndroidModule module, const std::string& method);

// The number in the module's version text, "1.2.3" of "1.2.3-beta"; the whole text if there is none.
std::string GetModuleVersion(AndroidModule module);

// The settings that a module is started with: whether to log under that tag.
std::string LogSettings(std::string_view tag);

}  // namespace AndroidInvoker

}  // namespace plumbay
