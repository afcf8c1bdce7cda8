/*
 * Records the calls into the native side and plays adverts by the real clock. CallStatic notes a
 * call in a list under a mutex, then lets the base class find the answer, some of which the
 * constructor sets. The event queries are computed from that same list, so clearing it clears them
 * too. Play posts an advert's opening states and queues it; a handler in the Update phase posts
 * the closing states once its time is up, so frames must run for an advert to end.
 */
#include "tests/native_support/scripted_stand_in.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/base/json.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

// The game "shows" this one only to have a lack of adverts counted.
constexpr std::string_view NotReadyPlacement = "gamescreen_progress_is_ready_false";

template <class Item>
std::vector<std::string> Texts(const std::vector<Item>& items, std::string Item::* member) {
  std::vector<std::string> texts;
  for (const Item& item : items) texts.push_back(item.*member);
  return texts;
}

}  // namespace

// Parses the JSON anew at each call. From {"screen":"main_screen","count":2}, "screen" gives
// main_screen and "count" gives 2. A missing key and an empty text both give an empty string, so
// the result cannot tell them apart.
std::string AnalyticsEvent::Parameter(const std::string& key) const {
  const Json parameters = ParseJson(Parameters);
  const auto value = parameters.find(key);
  if (value == parameters.end()) return {};
  return value->is_string() ? value->get<std::string>() : value->dump();
}

void PrintTo(const AnalyticsEvent& event, std::ostream* out) {
  *out << event.Name << ' ' << event.Parameters;
}

ScriptedStandIn::ScriptedStandIn() {
  Answer("GetVuid", "test-user");
  Answer("GetMirelAppId", "test-app");
  // The shift is done in 64 bits, as it would overflow an int; it gives 8,589,934,592 bytes, or 8
  // GiB.
  Answer("GetAvailableDiskMemoryBytes", std::int64_t{1} << 33);
  for (const char* method : {"IsInterstitialReady", "IsRewardedCached"}) {
    // The outcome is read at each call, so a later SetAdverts changes the answer. Refused counts
    // as ready here, and it is Play that then declines.
    AnswerWith(method, [this](auto&) { return _outcome != AdvertOutcome::NotReady; });
  }
  AnswerWith("ShowInterstitial",
             [this](auto& arguments) { return Play(std::get<std::string>(arguments.at(0)), false); });
  AnswerWith("ShowRewarded",
             [this](auto& arguments) { return Play(std::get<std::string>(arguments.at(0)), true); });
  FrameLoop::On(Phase::Update).Add(this, &ScriptedStandIn::CloseFinishedAdverts);
}

NativeValue ScriptedStandIn::CallStatic(const std::string& className, const std::string& method,
                                        const NativeArguments& arguments) {
  // Recorded before it is answered, so the call stands in the list ahead of any that its answer
  // causes.
  Record({className, method, arguments});
  return NativeStandIn::CallStatic(className, method, arguments);
}

void ScriptedStandIn::MoveTaskToBack() { Record({"", "moveTaskToBack", {}}); }
void ScriptedStandIn::RaiseUncaught(const NativeThrowable& throwable) {
  Record({"", "uncaughtException", {throwable}});
}

std::vector<NativeCall> ScriptedStandIn::Calls() const {
  const std::lock_guard lock(_callsMutex);
  // The copy is made under the lock, so a caller can go through it while other threads record.
  return _calls;
}

std::vector<std::string> ScriptedStandIn::Methods() const { return Texts(Calls(), &NativeCall::Method); }

std::vector<NativeArguments> ScriptedStandIn::CallsOf(std::string_view method) const {
  const std::lock_guard lock(_callsMutex);
  std::vector<NativeArguments> found;
  for (const NativeCall& call : _calls) {
    if (call.Method == method) found.push_back(call.Arguments);
  }
  return found;
}

std::vector<AnalyticsEvent> ScriptedStandIn::Events() const {
  std::vector<AnalyticsEvent> events;
  for (const NativeArguments& arguments : CallsOf("AnalyticsSendEvent")) {
    // An event with fewer than two arguments, or with one of these not a text, throws here instead
    // of being left out.
    events.push_back({std::get<std::string>(arguments.at(0)), std::get<std::string>(arguments.at(1))});
  }
  return events;
}

std::vector<AnalyticsEvent> ScriptedStandIn::Events(std::string_view name) const {
  std::vector<AnalyticsEvent> events = Events();
  std::erase_if(events, [&](const AnalyticsEvent& event) { return event.Name != name; });
  return events;
}

std::vector<std::string> ScriptedStandIn::EventNames() const {
  return Texts(Events(), &AnalyticsEvent::Name);
}

std::vector<std::string> ScriptedStandIn::EventParameters(std::string_view name) const {
  return Texts(Events(name), &AnalyticsEvent::Parameters);
}

void ScriptedStandIn::Forget() {
  const std::lock_guard lock(_callsMutex);
  _calls.clear();
}

// For the parameters {"screen":"main_screen","placement":""} and the keys screen and placement,
// the result is "main_screen " with the separator kept at its end, so an empty value still shows.
std::vector<std::string> ScriptedStandIn::TakeEvents(std::string_view name,
                                                     std::initializer_list<std::string> keys,
                                                     std::string_view separator) {
  std::vector<std::string> taken;
  for (const AnalyticsEvent& event : Events(name)) {
    std::string joined;
    for (const std::string& key : keys) {
      // The address, not the text, tells the first key, so a key given twice still gets its
      // separator.
      if (&key != keys.begin()) joined += separator;
      joined += event.Parameter(key);
    }
    taken.push_back(std::move(joined));
  }
  Forget();
  return taken;
}

void ScriptedStandIn::Release(const std::string& name) {
  // The name must go first, or Deliver would hold the messages back again when they are posted
  // below.
  _withheldNames.erase(name);
  // A multimap keeps equal keys in the order of insertion, so the messages go out in the order
  // they came.
  for (auto [held, end] = _withheld.equal_range(name); held != end; ++held) Post(name, held->second);
  _withheld.erase(name);
}

void ScriptedStandIn::SetAdverts(AdvertOutcome outcome, double seconds) {
  _outcome = outcome;
  _advertSeconds = seconds;
}

void ScriptedStandIn::Deliver(const std::string& name, const std::string& data) {
  if (_withheldNames.contains(name)) {
    _withheld.emplace(name, data);
  } else {
    Send(name, data);
  }
}

bool ScriptedStandIn::Play(const std::string& placement, bool isRewarded) {
  // This relies on the order of AdvertOutcome: NotReady and Refused stand before the outcomes that
  // show something. Nothing is posted or queued for a declined advert.
  if (_outcome <= AdvertOutcome::Refused || placement == NotReadyPlacement) return false;
  Advert& advert = _playing.emplace_back();
  advert.Message = isRewarded ? "VARewardedStateChanged" : "VAInterstitialStateChanged";
  advert.EndTime = Time::RealNow() + _advertSeconds;
  // With Clicked, a rewarded video ends with clicked, completed, closed, and an interstitial with
  // clicked, closed. ClosedEarly leaves closed alone for both.
  if (_outcome == AdvertOutcome::Clicked) advert.ClosingStates.emplace_back("clicked");
  if (isRewarded && _outcome != AdvertOutcome::ClosedEarly) advert.ClosingStates.emplace_back("completed");
  advert.ClosingStates.emplace_back("closed");
  PostState(advert.Message, "showing");
  PostState(advert.Message, "shown");
  return true;
}

void ScriptedStandIn::CloseFinishedAdverts() {
  // Only the front is looked at, so adverts close in the order they were shown, and one with a
  // shorter time waits for a longer one ahead of it. An advert of 0.5 seconds begun at 10.0 closes
  // in the first update at or after 10.5.
  for (; !_playing.empty() && _playing.front().EndTime <= Time::RealNow(); _playing.pop_front()) {
    for (const std::string& state : _playing.front().ClosingStates)
      PostState(_playing.front().Message, state);
  }
}

void ScriptedStandIn::Record(NativeCall call) {
  const std::lock_guard lock(_callsMutex);
  _calls.push_back(std::move(call));
}

}  // namespace plumbay
