#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/global.h"

namespace plumbay {
namespace {

// Asking the system takes a round trip to the kernel, and some screens ask every frame.
constexpr auto AnswerLasts = std::chrono::seconds(1);

struct ReachabilityState {
  std::optional<bool> Fixed;
  std::mutex Mutex;
  std::optional<bool> Last;
  std::chrono::steady_clock::time_point LastAsked;
};

bool IsConnected(const ifaddrs& entry) {
  return entry.ifa_addr && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK) &&
         (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

bool AskTheSystem() {
  ifaddrs* first = nullptr;
  // When the system will not say, let the request find out.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (IsConnected(*entry)) return true;
  }
  return false;
}

}  // namespace

bool Reachability::HasNetwork() {
  ReachabilityState& state = Global<ReachabilityState>();
  if (const auto fixed = state.Fixed) return *fixed;
  const std::lock_guard lock(state.Mutex);
  const auto now = std::chrono::steady_clock::now();
  if (!state.Last || now - state.LastAsked >= AnswerLasts) {
    state.Last = AskTheSystem();
    state.LastAsked = now;
  }
  return *state.Last;
}

void Reachability::Override(bool hasNetwork) { Global<ReachabilityState>().Fixed = hasNetwork; }

}  // namespace plumbay
