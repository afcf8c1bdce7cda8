/*
 * Passes questions about sessions, identifiers, install date and region to the native modules, and
 * turns the native side's messages into events for the game. Initialisation registers the listener
 * first and then starts the native modules; the first consent message completes it. State messages
 * that tell of leaving are raised on the spot, the others through the main thread's queue. A
 * request to delete user data goes out to the handlers, and the native side hears that it is
 * finished once their answers are all in.
 */
#include "modules/wrappers/app/app_controller.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/native_message.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

using AndroidInvoker::CallForText;
using AndroidInvoker::CallStatic;

constexpr std::int64_t NoInstallDate = -1;

// Local time. Where the file system keeps no such time, that of the last change has to do.
DateTime CreationTime(const std::filesystem::path& path) {
  struct statx facts{};
  // The kernel may succeed without filling each field asked for, so the mask must be tested before
  // the birth time is read. If the call itself fails, the present moment is returned.
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) return Clock::Now();
  const statx_timestamp time = (facts.stx_mask & STATX_BTIME) ? facts.stx_btime : facts.stx_mtime;
  return DateTime::FromUnixSeconds(static_cast<double>(time.tv_sec)).ToLocalTime();
}

}  // namespace

MirelAppController::MirelAppController() {
  WrapperContext::BindWithImplementation<IMirelAppController>(this);
}

Service<MirelAppController> MirelAppController::GetInstance() {
  return WrapperContext::GetInstance<MirelAppController>();
}

int MirelAppController::SessionNumber() const {
  return CallStatic<int>(AndroidModule::Lifecycle, "GetCurrentSessionId");
}

std::string MirelAppController::Vaid() const { return CallForText(AndroidModule::Id, "GetMirelAppId"); }
std::string MirelAppController::Vuid() const { return CallForText(AndroidModule::Id, "GetVuid"); }

DateTime MirelAppController::InstallDate() const {
  const auto milliseconds = CallStatic<std::int64_t>(AndroidModule::MirelUtils, "GetInstallDate");
  if (milliseconds == NoInstallDate) return CreationTime(Application::PersistentDataPath());
  return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

MirelRegion MirelAppController::GetRegion() const {
  const auto region = static_cast<MirelRegion>(CallStatic<int>(AndroidModule::Consent, "GetApplies"));
  // A number that names no region is reported as Other, so callers get only named values.
  return NameOf(region).empty() ? MirelRegion::Other : region;
}

void MirelAppController::ShowPrivacyRights() { CallStatic(AndroidModule::Consent, "ShowPrivacySettings"); }

void MirelAppController::ShowPrivacyPreferences() {
  CallStatic(AndroidModule::Consent, "ShowPrivacyPreferences");
}

void MirelAppController::OnInitialize() {
  FrameLoop::FocusChanged().Add(this, [this](bool hasFocus) { EngineFocusChanged(hasFocus); });
  FrameLoop::Quitting().Add(this, &MirelAppController::OnApplicationQuitting);
  // Must come before the native calls below, whose messages could otherwise arrive with nobody
  // listening.
  MirelDispatcher::RegisterListener(this, &MirelAppController::OnNativeMessage);
  ConsentShown();
  CallStatic(AndroidModule::Consent, "ConsentInit");
  CallStatic(AndroidModule::Lifecycle, "LifecycleInit");
  CallStatic(AndroidModule::Consent, "SubscribeOnConsentChanges");
  CallStatic(AndroidModule::Consent, "SubscribeOnDeleteUserData");
}

void MirelAppController::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name == "VConsent") {
    OnConsent(data);
  } else if (name == "VLApplicationStateChanged") {
    // Data that yields no state is dropped without raising an event.
    if (const auto state = NativeMessage::State<MirelAppState>(data)) OnAppStateChanged(*state);
  } else if (name == "VLSessionStateChanged") {
    if (const auto state = NativeMessage::State<MirelSessionState>(data)) OnSessionStateChanged(*state);
  } else if (name == "VContactSupport") {
    ContactSupport();
  } else if (name == "VDeleteUserData") {
    OnRemoveUserData();
  }
}

void MirelAppController::OnConsent(std::string_view data) {
  // Consent can be reported again later; only the first report completes initialisation, and it
  // does so before ConsentAccepted is raised.
  if (!IsInitialized()) SetInitialized();
  ConsentAccepted(NativeMessage::Flag(data, "consent"));
}

// News of leaving cannot wait for the main thread's next frame, which may never come. News of returning can.
void MirelAppController::OnAppStateChanged(MirelAppState state) {
  if (state == MirelAppState::background) return AppStateChanged(state);
  MainThread::Post(Guarded(this, [this, state] { AppStateChanged(state); }));
}

void MirelAppController::OnSessionStateChanged(MirelSessionState state) {
  // Handlers of these two states run on whichever thread brought the message.
  const bool isLeaving = state == MirelSessionState::may_stop || state == MirelSessionState::stopped;
  if (isLeaving) return SessionStateChanged(state);
  MainThread::Post(Guarded(this, [this, state] { SessionStateChanged(state); }));
}

void MirelAppController::OnRemoveUserData() {
  _removeUserDataListeners = 0;
  // Counts every handler before calling the first, since one may answer at once. With two
  // handlers, counting during the calls would go 1, 0 and report the end before the second had
  // begun.
  RemoveUserData.ForEachHandler([this](const auto& /*handler*/) { ++_removeUserDataListeners; });
  // With no handlers nobody would ever answer, so the end is reported here.
  if (_removeUserDataListeners == 0) return CallStatic(AndroidModule::Consent, "DeleteUserDataFinished");
  RemoveUserData(Guarded(this, &MirelAppController::OnUserDataRemoved));
}

void MirelAppController::OnUserDataRemoved() {
  // Each handler has to answer exactly once: three handlers take the count through 2 and 1 to 0,
  // and only the last answer reaches the native side.
  if (--_removeUserDataListeners == 0) CallStatic(AndroidModule::Consent, "DeleteUserDataFinished");
}

void MirelAppController::OnApplicationQuitting() { FrameLoop::FocusChanged().RemoveAll(this); }

}  // namespace plumbay
