// Plays a run of native messages, a name and its data on each line, to freshly created services. A listener
// may refuse its data with JsonError; anything else that is thrown is a fault.

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/frame_loop.h"
#include "modules/wrappers/crash_reports/stack_trace.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/native_support/native_services.h"
#include "tests/native_support/scripted_stand_in.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() {
  return {ToBytes(R"(VConsent {"consent":true}
VConfigReceived {"config":"{\"config_app_version\":\"1.1.0\",\"zendesk_days_after_ticket\":\"30\"}"}
VABTestUpdated {"test":"group","other":1}
VASdkInitialized
VAInterstitialStateChanged {"state":"closed"}
VARewardedStateChanged {"state":"completed"}
VCrossPromoCallbackChanged {"state":"noAds"}
VTicketsCountUpdated 3)"),
          ToBytes(R"(VLApplicationStateChanged {"state":"foreground"}
VLSessionStateChanged {"state":"may_stop"}
VRDialogStateChanged {"state":"rated"}
VPermissionRequestResult {"permission":"android.permission.POST_NOTIFICATIONS","result":true}
VDeleteUserData
VContactSupport)"),
          ToBytes("Game.Board.Drop (int) (at game/board.cpp:12)")};
}

void FuzzOne(ByteSpan input) {
  ParseStackTraceString(AsText(input));

  const Log::Listener failOnException([](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) std::abort();
  });
  const auto native = std::make_shared<ScriptedStandIn>();
  NativeBridge::SetHost(native);
  const NativeServices services;
  for (const std::string& line : Split(AsText(input), '\n')) {
    const std::size_t blank = std::min(line.find(' '), line.size());
    try {
      native->Send(line.substr(0, blank), line.substr(blank));
    } catch (const JsonError&) {
      continue;
    }
    FrameLoop::RunFrame(1);
  }
  FrameLoop::Shutdown();
}

}  // namespace plumbay
