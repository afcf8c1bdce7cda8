#include "modules/wrappers/analytics/tovanik_analytics.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/scene/frame_loop.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"

namespace plumbay {
namespace {

// Other control characters go out unchanged, as the receiving side has always had them.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char character : text) {
    switch (character) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += character;
    }
  }
}

// An event, or what waits for the holds as the events do.
struct HeldEvent {
  std::string Id;
  std::string Json;
  bool WithConsentParams = false;
  Action Then;
};

void Dispatch(const HeldEvent& event) {
  if (event.Then) {
    event.Then();
  } else if (event.WithConsentParams) {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", {event.Id});
  } else {
    AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsSendEvent", {event.Id, event.Json});
  }
}

// How often a quit that waits for the holds runs the main thread's queue.
constexpr std::chrono::milliseconds QueueTurn{2};

// The events that wait for the holds to end: each lasts from its KeptFirst's start until the last write that
// its keep started has ended.
struct Holds {
  std::mutex Mutex;
  std::condition_variable Ended;
  int Count = 0;
  std::vector<HeldEvent> Waiting;
  // Made on the main thread, by the first hold.
  std::optional<Connection> OnQuit;

  // On the main thread, unless a hold has begun since.
  void SendWaiting() {
    std::vector<HeldEvent> released;
    {
      const std::lock_guard lock(Mutex);
      if (Count > 0) return;
      released = std::exchange(Waiting, {});
    }
    for (const HeldEvent& event : released) Dispatch(event);
  }

  // Held when a hold is under way, or when those released still wait for the main thread, which sends them
  // first. False when `event` may go at once.
  bool Hold(HeldEvent& event) {
    const std::lock_guard lock(Mutex);
    if (Count == 0 && Waiting.empty()) return false;
    Waiting.push_back(std::move(event));
    return true;
  }

  // The main thread stops here for the writes under way, which end without it, so that nothing held is lost.
  // The last of them ends its hold under the lock, so once this returns no worker touches the holds again.
  // A write may go on through the main thread's queue, as one that waits for another does, so the queue is
  // run meanwhile.
  void SendAtQuit() {
    {
      std::unique_lock lock(Mutex);
      while (!Ended.wait_for(lock, QueueTurn, [this] { return Count == 0; })) {
        lock.unlock();
        MainThread::RunQueued();
        lock.lock();
      }
    }
    SendWaiting();
  }
};

Holds& SharedHolds() { return Global<Holds>(); }

// Its last share ends the hold: on the thread that ended the KeptFirst the events go out at once, from any
// other through the main thread's queue.
struct KeepEnd {
  const std::thread::id EndedOn = std::this_thread::get_id();

  KeepEnd() = default;
  KeepEnd(const KeepEnd&) = delete;
  KeepEnd& operator=(const KeepEnd&) = delete;
  ~KeepEnd() {
    Holds& holds = SharedHolds();
    const bool onEndingThread = std::this_thread::get_id() == EndedOn;
    {
      const std::lock_guard lock(holds.Mutex);
      if (--holds.Count > 0) return;
      // Still under the lock: a quit that waits for this end may go on to tear the globals down as soon as it
      // holds the lock again.
      if (!onEndingThread) MainThread::Post([] { SharedHolds().SendWaiting(); });
      holds.Ended.notify_all();
    }
    if (onEndingThread) holds.SendWaiting();
  }
};

}  // namespace

TovanikAnalytics::KeptFirst::KeptFirst(std::function<void(const Action&)> keep) : _keep(std::move(keep)) {
  Holds& holds = SharedHolds();
  if (!holds.OnQuit) holds.OnQuit = FrameLoop::Quitting().Connect([] { SharedHolds().SendAtQuit(); });
  const std::lock_guard lock(holds.Mutex);
  ++holds.Count;
}

TovanikAnalytics::KeptFirst::~KeptFirst() {
  auto end = std::make_shared<KeepEnd>();
  Action ended = [end]() mutable { end.reset(); };
  end.reset();
  try {
    if (_keep) _keep(ended);
  } catch (const std::exception& error) {
    Log::Error(std::string("What analytics events tell of could not be kept first: ") + error.what());
  }
}

void TovanikAnalytics::KeptFirst::WhenKept(Action then) {
  HeldEvent held{.Then = std::move(then)};
  if (!SharedHolds().Hold(held)) held.Then();
}

void TovanikAnalytics::HandledException(std::string_view module, std::string_view source,
                                        std::string_view reason, OptionalText version, OptionalText object,
                                        OptionalText message) {
  Create("game_handled_exception")
      .AddParam("module", module)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParamIfNotNull("object", object)
      .AddParamIfNotNull("message", message)
      .AddParamIfNotNull("version", version)
      .Send();
}

void TovanikAnalytics::HandledException(std::string_view module, std::string_view source,
                                        HandledExceptionReason reason, OptionalText version,
                                        OptionalText object, OptionalText message) {
  HandledException(module, source, NameOf(reason), version, object, message);
}

void TovanikAnalytics::WrappersException(std::string_view source, HandledExceptionReason reason,
                                         OptionalText object, OptionalText message) {
  HandledException("wrapper", source, reason, MirelDispatcher::WrapperVersion, object, message);
}

bool TovanikAnalytics::IsSpecialChar(char character) {
  return std::string_view("\b\t\n\r\"\\").find(character) != std::string_view::npos;
}

std::string TovanikAnalytics::RemoveInvalidJsonFieldSymbols(std::string_view text) {
  std::string cleaned(text);
  std::erase_if(cleaned, IsSpecialChar);
  return cleaned;
}

TovanikAnalytics& TovanikAnalytics::AddParam(std::string_view key, std::string_view value) {
  AppendKey(key);
  _parameters += '"';
  AppendEscaped(_parameters, value);
  _parameters += '"';
  return *this;
}

TovanikAnalytics& TovanikAnalytics::AddParamIfNotNull(std::string_view key, OptionalText value) {
  return value ? AddParam(key, *value) : *this;
}

TovanikAnalytics& TovanikAnalytics::AddParamWithValidation(std::string_view key, std::string_view value) {
  return AddParam(key, RemoveInvalidJsonFieldSymbols(value));
}

void TovanikAnalytics::Send(bool withConsentParams) const {
  HeldEvent event{_eventId, "{" + _parameters + "}", withConsentParams};
  if (!SharedHolds().Hold(event)) Dispatch(event);
}

void TovanikAnalytics::AppendKey(std::string_view key) {
  if (!_parameters.empty()) _parameters += ',';
  _parameters.append("\"").append(key).append("\":");
}

}  // namespace plumbay
