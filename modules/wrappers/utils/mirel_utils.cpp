/*
 * Answers questions about the device and flips its switches through static calls into Android
 * modules, and turns two kinds of native message into events. Most methods are a single call and
 * do not check for initialization, but the events depend on Initialize, which registers the
 * listener. The status bar's style and visibility are what was last asked for here, not read back
 * from the device.
 */
#include "modules/wrappers/utils/mirel_utils.h"

#include "engine/base/strings.h"
#include "engine/base/type_table.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/native_message.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

using AndroidInvoker::CallForText;
using AndroidInvoker::CallStatic;

// The native answer is an object with the list in a field, so the parser needs a type around the
// list.
struct PreferredLanguages {
  std::vector<Language> Languages;

  static void Describe(TypeBuilder<PreferredLanguages>& type) {
    type.Field("Languages", &PreferredLanguages::Languages);
  }
};

}  // namespace

// An empty country keeps its separator, so "pt" alone gives "pt_"; an empty script adds nothing.
std::string Language::ToString() const { return Code + "_" + Country + (Script.empty() ? "" : "_" + Script); }

void Language::Describe(TypeBuilder<Language>& type) {
  type.Field("Code", &Language::Code).Field("Country", &Language::Country).Field("Script", &Language::Script);
}

// Binding happens on construction, so the interface can be found before Initialize has run.
MirelUtils::MirelUtils() { WrapperContext::BindWithImplementation<IMirelUtils>(this); }

void MirelUtils::Initialize() {
  if (_isInitialized) return;
  // Listening starts before the native call, so a message sent in answer to it is not missed.
  MirelDispatcher::RegisterListener(this, &MirelUtils::OnNativeMessage);
  CallStatic(AndroidModule::Rate, "RateInit");
  // Set before the event, so that its listeners already see the object as initialized and a
  // repeated call returns at once.
  _isInitialized = true;
  Initialized(*this);
}

void MirelUtils::SetStatusBar(StatusBarStyle style) {
  if (style == StatusBarStyle::Default) return;
  _statusBarStyle = style;
  // The native side takes a flag: true for Light, false for Dark.
  CallStatic(AndroidModule::MirelUtils, "SetStatusBarStyle", {style == StatusBarStyle::Light});
}

void MirelUtils::ShowStatusBar() {
  CallStatic(AndroidModule::EnginePlugin, "ShowStatusBar");
  _isStatusBarShowLastInvoke = true;
  // Sends the remembered style again once the bar is shown. If none was ever set it is still
  // Default, and the call returns without reaching the native side.
  SetStatusBar(_statusBarStyle);
}

void MirelUtils::HideStatusBar() {
  CallStatic(AndroidModule::EnginePlugin, "HideStatusBar");
  _isStatusBarShowLastInvoke = false;
}

void MirelUtils::SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) {
  CallStatic(AndroidModule::Ads, "SetAppScreen", {toLowerCase ? ToLower(screenId) : std::string(screenId)});
}

std::int64_t MirelUtils::SecondsFromLastAnr() const {
  return CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval");
}

std::int64_t MirelUtils::SecondsFromLastCrash() const {
  return CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval");
}

std::vector<Language> MirelUtils::GetDevicePreferredLanguages() const {
  return FromJsonText<PreferredLanguages>(CallForText(AndroidModule::MirelUtils, "GetPreferredLanguages"))
      .Languages;
}

std::int64_t MirelUtils::GetAvailableDiskMemoryBytes() const {
  return CallStatic<std::int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes");
}

void MirelUtils::RequestPermissionForNotifications() {
  CallStatic(AndroidModule::MirelUtils, "RequestNotificationPermission");
}

void MirelUtils::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name == "VRDialogStateChanged") {
    // A state that cannot be read raises no event.
    if (const auto state = NativeMessage::State<RateDialogState>(data)) RateDialogStateChanged(*state);
  } else if (name == "VPermissionRequestResult" &&
             NativeMessage::Text(data, "permission") == "android.permission.POST_NOTIFICATIONS") {
    RequestForNotificationsResult(NativeMessage::Flag(data, "result"));
  }
}

std::string MirelStaticUtils::GetDeeplink() { return CallForText(AndroidModule::MirelUtils, "GetDeeplink"); }
void MirelStaticUtils::ResetDeeplink() { CallStatic(AndroidModule::MirelUtils, "ResetDeeplink"); }

}  // namespace plumbay
