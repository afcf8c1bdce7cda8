// The way in from the native modules. They all send through one proxy, a name and a text each time, and every
// listener hears every message and picks out its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace plumbay::MirelDispatcher {

// The version of this set of native services.
inline constexpr std::string_view WrapperVersion = "2.0.0";

using Listener = std::function<void(std::string_view name, std::string_view data)>;

// An owner has one listener, for as long as it lives; a second is ignored. The first registration of a run
// hands the proxy to the native side. Listeners run on the sending thread, one message at a time; one that
// throws keeps the message from the rest, and the sender gets the exception.
void RegisterListener(const Tracked* owner, Listener listener);

template <class Owner>
void RegisterListener(Owner* owner, void (Owner::*method)(std::string_view, std::string_view)) {
  RegisterListener(owner, std::bind_front(method, owner));
}

// That of the native plug-in host; empty until the first registration.
const std::string& ModuleVersion();

}  // namespace plumbay::MirelDispatcher
