#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <optional>

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct ReachabilityState {
  std::optional<bool> Fixed;
};

bool IsConnected(const ifaddrs& entry) {
  return entry.ifa_addr && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK) &&
         (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

bool Reachability::HasNetwork() {
  if (const auto fixed = Global<ReachabilityState>().Fixed) return *fixed;
  ifaddrs* first = nullptr;
  // When the system will not say, let the request find out.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (IsConnected(*entry)) return true;
  }
  return false;
}

void Reachability::Override(bool hasNetwork) { Global<ReachabilityState>().Fixed = hasNetwork; }

}  // namespace plumbay
