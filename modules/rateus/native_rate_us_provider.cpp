/*
 * Answers the rating prompt's questions from the utilities' history and passes the dialog and
 * store calls to Android's native side.
 */
#include "modules/rateus/native_rate_us_provider.h"

#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {
namespace {

TimeSpan SpanOf(std::int64_t seconds) {
  // The value -1 stands for no known event and becomes a zero span, just as 0 seconds does.
  constexpr std::int64_t Unknown = -1;
  return seconds == Unknown ? TimeSpan() : TimeSpan::FromSeconds(static_cast<double>(seconds));
}

}  // namespace

TimeSpan NativeRateUsProviderMock::GetLastAnrDateTime() const { return SpanOf(_utils->SecondsFromLastAnr()); }

TimeSpan NativeRateUsProviderMock::GetLastCrashDateTime() const {
  return SpanOf(_utils->SecondsFromLastCrash());
}

bool NativeRateUsProviderIos::OpenAppInPlayStore() { return Reachability::HasNetwork(); }

void NativeRateUsProviderAndroid::ShowRateDialog(int /*delayMilliseconds*/) {
  AndroidInvoker::CallStatic(AndroidModule::Rate, "ShowRateUsDialog");
}

bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
  AndroidInvoker::CallStatic(AndroidModule::Rate, "OpenAppInPlayStore", {Application::Identifier()});
  // Says only that the call was made, not that the store opened.
  return true;
}

}  // namespace plumbay
