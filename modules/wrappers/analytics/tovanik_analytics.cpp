#include "modules/wrappers/analytics/tovanik_analytics.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/platform/preferences.h"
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
  // In the note of the events to be told at the next start, until it is told.
  bool Noted = false;
};

// The events to be told at the next start, in their order, each as [id, parameters, with consent
// parameters]. Two alike are one as good as the other, so an event told drops the first of its likes.
constexpr char UntoldKey[] = "TovanikAnalytics.Untold";

Json NoteOf(const HeldEvent& event) { return Json::array({event.Id, event.Json, event.WithConsentParams}); }

Json ReadUntold() {
  Json note;
  try {
    note = ParseJson(Preferences::GetString(UntoldKey, "[]"));
  } catch (const JsonError&) {
    note = nullptr;  // As unreadable as a text that is no list.
  }
  if (note.is_array()) return note;
  Log::Error("The analytics events to be told at the start could not be read, and are dropped");
  return Json::array();
}

void WriteUntold(const Json& note) {
  if (note.empty()) {
    Preferences::DeleteKey(UntoldKey);
  } else {
    Preferences::SetString(UntoldKey, note.dump());
  }
}

void NoteUntold(const std::vector<HeldEvent>& events) {
  if (events.empty()) return;
  Json note = ReadUntold();
  for (const HeldEvent& event : events) note.push_back(NoteOf(event));
  WriteUntold(note);
}

// Their drop goes to the disk at once: until it is there, a process ended would tell them again.
void DropUntold(const std::vector<HeldEvent>& told) {
  Json note = ReadUntold();
  bool dropped = false;
  for (const HeldEvent& event : told) {
    if (!event.Noted) continue;
    const Json entry = NoteOf(event);
    for (auto like = note.begin(); like != note.end(); ++like) {
      if (*like != entry) continue;
      note.erase(like);
      dropped = true;
      break;
    }
  }
  if (!dropped) return;
  WriteUntold(note);
  Preferences::SaveInBackground([] {});
}

void Dispatch(const HeldEvent& event) {
  if (event.Then) {
    event.Then();
  } else if (event.WithConsentParams) {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", {event.Id});
  } else {
    AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsSendEvent", {event.Id, event.Json});
  }
}

void Tell(const std::vector<HeldEvent>& events) {
  for (const HeldEvent& event : events) Dispatch(event);
  if (std::ranges::any_of(events, &HeldEvent::Noted)) DropUntold(events);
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
  // Holds that note their events to be told at the next start, made and not yet ended, and the events that
  // they are to note as they end.
  int Noting = 0;
  std::vector<HeldEvent> ToNote;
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
    Tell(released);
  }

  // Held when a hold is under way, or when those released still wait for the main thread, which sends them
  // first. False when `event` may go at once.
  bool Hold(HeldEvent& event) {
    const std::lock_guard lock(Mutex);
    if (Count == 0 && Waiting.empty()) return false;
    if (Noting > 0 && !event.Then && !event.Noted) {
      event.Noted = true;
      ToNote.push_back(event);
    }
    Waiting.push_back(std::move(event));
    return true;
  }

  // As a noting hold ends, all that is not noted yet goes with its write, that of an outer hold too: should
  // the process end before the outer one's write, its events would be told twice rather than lost.
  std::vector<HeldEvent> TakeToNote() {
    const std::lock_guard lock(Mutex);
    --Noting;
    return std::exchange(ToNote, {});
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

TovanikAnalytics::KeptFirst::KeptFirst(std::function<void(const Action&)> keep, Untold untold)
    : _keep(std::move(keep)), _untold(untold) {
  Holds& holds = SharedHolds();
  if (!holds.OnQuit) holds.OnQuit = FrameLoop::Quitting().Connect([] { SharedHolds().SendAtQuit(); });
  const std::lock_guard lock(holds.Mutex);
  ++holds.Count;
  if (_untold == Untold::ToldAtNextStart) ++holds.Noting;
}

TovanikAnalytics::KeptFirst::~KeptFirst() {
  auto end = std::make_shared<KeepEnd>();
  Action ended = [end]() mutable { end.reset(); };
  end.reset();
  if (_untold == Untold::ToldAtNextStart) NoteUntold(SharedHolds().TakeToNote());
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

void TovanikAnalytics::TellUntold() {
  std::vector<HeldEvent> untold;
  Json readable = Json::array();
  const Json note = ReadUntold();
  for (const Json& entry : note) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string() || !entry[1].is_string() ||
        !entry[2].is_boolean()) {
      continue;
    }
    readable.push_back(entry);
    untold.push_back({.Id = entry[0].get<std::string>(),
                      .Json = entry[1].get<std::string>(),
                      .WithConsentParams = entry[2].get<bool>(),
                      .Noted = true});
  }
  if (readable.size() != note.size()) {
    Log::Error("Some analytics events to be told at the start could not be read, and are dropped");
    WriteUntold(readable);
  }
  std::vector<HeldEvent> now;
  for (HeldEvent& event : untold) {
    if (!SharedHolds().Hold(event)) now.push_back(std::move(event));
  }
  Tell(now);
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
