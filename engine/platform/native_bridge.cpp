/*
 * Holds the one host that native calls go through.
 */
#include "engine/platform/native_bridge.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct BridgeState {
  std::shared_ptr<INativeHost> Host;
};

}  // namespace

void NativeBridge::SetHost(std::shared_ptr<INativeHost> host) {
  Global<BridgeState>().Host = std::move(host);
}

// The reference shares no ownership, so it must not be kept across a SetHost.
INativeHost& NativeBridge::Host() {
  const auto& host = Global<BridgeState>().Host;
  if (!host) throw NativeError("Nothing answers native calls");
  return *host;
}

}  // namespace plumbay
