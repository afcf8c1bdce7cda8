// The native side as a test wants it: it records every call, holds back any message, and plays any advert.
// Left alone it starts the services and has no adverts, like the desktop's.
//
//   Native().Answer("GetApplies", 2);
//   Native().Withhold("VConsent");  ...  Native().Release("VConsent");
//   Native().SetAdverts(AdvertOutcome::Watched);
//   EXPECT_THAT(Native().EventParameters("g_screen"),
//   ElementsAre(R"({"screen":"main_screen","placement":""})"));
#pragma once

#include <iosfwd>
#include <set>
#include <vector>

#include "modules/wrappers/stand_in/native_stand_in.h"

namespace plumbay {

struct NativeCall {
  std::string ClassName;
  std::string Method;
  NativeArguments Arguments;
};

struct AnalyticsEvent {
  std::string Name;
  std::string Parameters;  // JSON text.

  // A text without its quotes, a number as written; empty if the event lacks the parameter.
  std::string Parameter(const std::string& key) const;
  bool operator==(const AnalyticsEvent&) const = default;
};

void PrintTo(const AnalyticsEvent& event, std::ostream* out);

enum class AdvertOutcome {
  NotReady,
  Refused,      // Ready when asked, but not shown.
  ClosedEarly,  // showing, shown, closed.
  Watched,      // A rewarded video also reports `completed` before `closed`.
  Clicked,      // The same, with `clicked` first.
};

class ScriptedStandIn : public NativeStandIn {
 public:
  ScriptedStandIn();

  NativeValue CallStatic(const std::string& className, const std::string& method,
                         const NativeArguments& arguments) override;
  void MoveTaskToBack() override;
  void RaiseUncaught(const NativeThrowable& throwable) override;

  // What the program did

  std::vector<NativeCall> Calls() const;
  std::vector<std::string> Methods() const;
  // The arguments of each call of that method.
  std::vector<NativeArguments> CallsOf(std::string_view method) const;
  std::vector<AnalyticsEvent> Events() const;
  std::vector<AnalyticsEvent> Events(std::string_view name) const;
  std::vector<std::string> EventNames() const;
  std::vector<std::string> EventParameters(std::string_view name) const;
  // Calls and events alike.
  void Forget();
  // Each event of that name, as the values of these parameters joined by the separator; then forgets all
  // calls and events, so that the next take sees only what came after.
  std::vector<std::string> TakeEvents(std::string_view name, std::initializer_list<std::string> keys,
                                      std::string_view separator = " ");

  // Messages

  // At once, on the calling thread, withheld or not. What a listener throws comes back here.
  void Send(const std::string& name, const std::string& data = {}) { NativeStandIn::Deliver(name, data); }
  // Keeps back the posted messages of that name, until Release posts them again.
  void Withhold(std::string name) { _withheldNames.insert(std::move(name)); }
  void Release(const std::string& name);

  // Adverts

  // For both kinds. An accepted advert stays on screen for that many real seconds.
  void SetAdverts(AdvertOutcome outcome, double seconds = 0.5);
  bool IsAdvertOnScreen() const { return !_playing.empty(); }

 protected:
  void Deliver(const std::string& name, const std::string& data) override;

 private:
  struct Advert {
    std::string Message;
    std::vector<std::string> ClosingStates;
    double EndTime = 0;
  };

  bool Play(const std::string& placement, bool isRewarded);
  void CloseFinishedAdverts();
  void Record(NativeCall call);

  mutable std::mutex _callsMutex;
  std::vector<NativeCall> _calls;
  std::set<std::string> _withheldNames;
  std::multimap<std::string, std::string> _withheld;
  AdvertOutcome _outcome = AdvertOutcome::NotReady;
  double _advertSeconds = 0;
  std::deque<Advert> _playing;
};

}  // namespace plumbay
