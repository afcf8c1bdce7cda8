/*
 * Gives the native side a single message handler at the first registration, then passes what
 * arrives to the listeners in the order they registered. The list, the started flag and the
 * version live in one global state, and the list is walked and extended under its mutex.
 */
#include "modules/wrappers/bridge/mirel_dispatcher.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/base/global.h"
#include "modules/wrappers/bridge/android_invoker.h"

namespace plumbay::MirelDispatcher {
namespace {

struct Registration {
  Lifetime Owner;
  Listener Hear;
};

struct DispatcherState {
  // Recursive, because a listener runs while it is held and may register another on the same
  // thread.
  std::recursive_mutex Mutex;
  std::deque<Registration> Listeners;  // A deque, because a running listener may add another.
  bool IsStarted = false;
  std::string ModuleVersion;
};

void OnMessage(const std::string& name, const std::string& data) {
  auto& state = Global<DispatcherState>();
  const std::lock_guard lock(state.Mutex);
  // By index: a listener that is registered meanwhile hears this message too.
  for (std::size_t i = 0; i < state.Listeners.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // Entries of dead owners stay in the list and are passed over here.
    if (state.Listeners[i].Owner.IsAlive()) state.Listeners[i].Hear(name, data);
  }
}

void Start(DispatcherState& state) {
  state.ModuleVersion = AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin);
  const NativeProxy proxy{"com.tovanik.host.JavaMessageHandler", OnMessage};
  AndroidInvoker::CallStatic(AndroidModule::WrapperAndroid, "RegisterMessageHandler",
                             {AndroidInvoker::LogSettings("[vapp]"), proxy});
  // Set last, so that if the native call throws, the next registration tries again.
  state.IsStarted = true;
}

}  // namespace

void RegisterListener(const Tracked* owner, Listener listener) {
  auto& state = Global<DispatcherState>();
  if (!state.IsStarted) Start(state);

  const std::lock_guard lock(state.Mutex);
  if (std::ranges::count(state.Listeners, owner->GetLifetime(), &Registration::Owner) == 0) {
    state.Listeners.push_back({owner->GetLifetime(), std::move(listener)});
  }
}

const std::string& ModuleVersion() { return Global<DispatcherState>().ModuleVersion; }

}  // namespace plumbay::MirelDispatcher
