/*
 * Runs routines through RoutineScope frame by frame and compares the letters their calls leave in
 * a journal, so that a wrong order shows as well as a call too many. The fixture supplies the host
 * component, the journal and a frame counter. Service is an owner that can be destroyed from
 * inside its own callbacks; the other tests move scopes, deactivate the host, stop time or throw.
 */
#include "engine/scene/routine_scope.h"

#include "engine/base/threads.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class RoutineScopeTest : public EngineTest {
 protected:
  Action Note(char letter) {
    return [this, letter] { _journal += letter; };
  }

  Routine CountFrames() {
    while (true) {
      co_await NextFrame();
      ++_frames;
    }
  }

  Ref<Behaviour> _host = SceneObject::Create("Host")->AddComponent<Behaviour>();
  std::string _journal;
  int _frames = 0;
};

// Not a component. Each call also counts in a member of its own, so that the sanitizers see whatever of it
// runs after its death.
class Service {
 public:
  enum class Death { BetweenFrames, InItsTick, InItsRoutine };

  // `self` is the very pointer that will own this object, still empty while the constructor runs.
  // That is enough, because nothing started here calls Note before a frame has passed.
  Service(std::unique_ptr<Service>& self, std::string& journal, Behaviour& host, Death death)
      : _self(self), _journal(journal), _death(death) {
    _routines.EachFrame([this] { Note('t', Death::InItsTick); });
    _routines.Start(EachFrame());
    // Both delayed calls fall due long after the second frame, so a 'd' or an 'h' in the journal
    // means that a call outlived the service.
    _routines.Start(CallAfterSeconds(0.5, [this] { Note('d'); }));
    _routines.StartOn(host, CallAfterRealSeconds(0.5, [this] { Note('h'); }));
  }

 private:
  Routine EachFrame() {
    while (true) {
      co_await NextFrame();
      if (Note('r', Death::InItsRoutine)) co_return;
    }
  }

  // Whether it has died: that is due in the second frame.
  bool Note(char letter, std::optional<Death> here = std::nullopt) {
    _journal += letter;
    // Each frame calls 't' and then 'r', so calls 3 and 4 belong to the second frame. An empty
    // `here` equals no Death, so 'd' and 'h' never kill.
    const bool dies = ++_calls > 2 && here == _death;
    if (dies) _self.reset();
    // The reset has destroyed this object, so only the local may be read from here on.
    return dies;
  }

  std::unique_ptr<Service>& _self;
  std::string& _journal;
  Death _death;
  int _calls = 0;
  // Declared last, so it is destroyed first, while the members its callbacks use still exist.
  RoutineScope _routines;
};

TEST_F(RoutineScopeTest, NothingThatAnOwnerHeldRunsAfterItDies) {
  using enum Service::Death;
  for (const auto& [death, journal] :
       {std::pair{BetweenFrames, "trtr"}, {InItsTick, "trt"}, {InItsRoutine, "trtr"}}) {
    _journal.clear();
    _frames = 0;
    std::unique_ptr<Service> service;
    service = std::make_unique<Service>(service, _journal, *_host, death);
    _host->StartRoutine(CountFrames());
    RunFrames(2);
    if (death == BetweenFrames) service.reset();
    ASSERT_FALSE(service) << journal;
    RunFor(1);
    EXPECT_EQ(_journal, journal);
    // What the host runs for others goes on.
    EXPECT_GT(_frames, 60);
    // CountFrames never ends by itself and would go on counting into the next case.
    _host->StopAllRoutines();
  }
}

TEST_F(RoutineScopeTest, AMoveHandsOverWhatItOwnsAndAnAssignmentStopsIt) {
  RoutineScope second;
  RoutineHandle call;
  {
    RoutineScope first;
    first.EachFrame(Note('t'));
    call = first.Start(CallAfterFrames(2, Note('c')));
    // The tick and the call pass through two scopes that both die with this block, yet the next
    // frame still runs the tick.
    RoutineScope moved(std::move(first));
    second = std::move(moved);
  }
  RunFrames();
  EXPECT_EQ(_journal, "t");
  EXPECT_TRUE(second.IsRunning() && call.IsRunning());

  // The call was due in the second of the next two frames; neither it nor the tick may run now.
  // The scope itself stays usable.
  second = RoutineScope();
  RunFrames(2);
  EXPECT_EQ(_journal, "t");
  EXPECT_FALSE(call.IsRunning());

  second.Start(CallAfterFrames(1, Note('a')));
  RunFrames();
  EXPECT_EQ(_journal, "ta");
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineScopeTest, ARoutineOnAComponentEndsWithEitherOwner) {
  {
    RoutineScope scope;
    scope.StartOn(*_host, CountFrames());
    _host->Owner().SetActive(false);
    EXPECT_FALSE(scope.IsRunning());
    // An inactive host refuses the routine: the handle is not running and one line is logged.
    EXPECT_FALSE(scope.StartOn(*_host, CountFrames()).IsRunning());
    EXPECT_EQ(TakeLog().size(), 1u);

    _host->Owner().SetActive(true);
    scope.StartOn(*_host, CountFrames());
    RunFrames(2);
  }
  RunFrames(2);
  // Only the two frames before the scope died count, though the host is still active.
  EXPECT_EQ(_frames, 2);
}

TEST_F(RoutineScopeTest, DelayedCallsKeepTheirMoments) {
  RoutineScope routines;
  Time::SetScale(0);
  // Posted, so that the calls are started from within a frame rather than between two.
  MainThread::Post([&] {
    routines.Start(CallAfterSeconds(0.0009, Note('n')));
    routines.Start(CallAfterFrames(1, Note('e')));
    routines.Start(CallAfterSeconds(-1, Note('!')));
    routines.Start(CallAfterFrames(0, Note('0')));
    routines.Start(CallAfterFrames(2, Note('2')));
    routines.Start(CallAfterRealSeconds(0.5, Note('r')));
    routines.Start(CallAfterSeconds(0.5, Note('s')));
    routines.Start(CallAfterFrames(1, Note('x'))).Stop();
    routines.Start(CallAfterSeconds(0, nullptr));
  });
  RunFrames();
  // Delays of zero or less run inside Start, hence '!' and '0' before 'e', which was started
  // earlier.
  EXPECT_EQ(_journal, "!0e");
  RunFrames();
  EXPECT_EQ(_journal, "!0en2");
  RunFrames(60);
  // At scale 0 the half second of game time never passes, while the one of real time does.
  EXPECT_EQ(_journal, "!0en2r");
}

TEST_F(RoutineScopeTest, WhatFailsIsLoggedAndTheRestGoesOn) {
  RoutineScope routines;
  routines.EachFrame([this] {
    _journal += 't';
    // Only the first tick throws, and the later ones must still come.
    if (_journal.size() == 1) throw std::runtime_error("a tick");
  });
  routines.Start(CallAfterFrames(1, [] { throw std::runtime_error("a call"); }));
  routines.Start(CallAfterFrames(3, Note('3')));
  RunFrames(3);
  EXPECT_EQ(_journal, "ttt3");
  EXPECT_EQ(TakeExceptions().size(), 2u);

  _host->Owner().SetActive(false);
  // On an inactive host not even a call without delay runs.
  _host->StartRoutine(CallAfterFrames(0, Note('x')));
  EXPECT_EQ(_journal, "ttt3");
}

}  // namespace
}  // namespace plumbay
