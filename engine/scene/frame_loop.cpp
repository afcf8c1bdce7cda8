/*
 * Runs a frame as a set order of steps, in which the world's component hooks alternate with phase
 * events that other parts of the engine connect to. Focus, pause and shutdown take the same two
 * routes, the components first and then the events. The events and the in-frame flag live in one
 * global Loop, which Shutdown resets so that another run can begin.
 */
#include "engine/scene/frame_loop.h"

#include <array>

#include "engine/base/date_time.h"
#include "engine/base/threads.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace plumbay::FrameLoop {
namespace {

struct Loop {
  // Phases index this directly, so End has to stay the last of them.
  std::array<Event<>, static_cast<int>(Phase::End) + 1> phases;
  Event<bool> focusChanged, pauseChanged;
  Event<> quitting, suspended;
  bool inFrame = false;
};

template <class... Args>
void Raise(const Event<Args...>& event, Args... args) {
  event.ForEachHandler([&](const auto& handler) { RunLogged("the frame loop", [&] { handler(args...); }); });
}

}  // namespace

void RunFrame(double realSeconds) {
  if (std::exchange(Global<Loop>().inFrame, true))
    throw std::logic_error("A frame cannot run inside a frame");
  World& world = World::Get();
  Time::Advance(realSeconds);
  Clock::Advance(realSeconds);

  Raise(On(Phase::Begin));
  // Handlers, queued work and routines may all bring in new components, so starts are run again
  // after such steps, ahead of those that update or draw.
  world.RunStarts();
  Raise(On(Phase::Input));
  MainThread::RunQueued();
  world.RunStarts();
  for (int step = 0; step < Time::FixedStepsThisFrame(); ++step) Raise(On(Phase::FixedStep));
  world.RunUpdates();
  Raise(On(Phase::Update));
  detail::ResumeRoutines();
  world.RunStarts();
  Raise(On(Phase::Tweens));
  world.RunStarts();
  world.RunAfterUpdates();
  // What was asked to go goes before layout and drawing can meet it; the second call below takes
  // what was doomed since.
  world.DestroyDoomed();
  world.RunStarts();
  Raise(On(Phase::Layout));
  Raise(On(Phase::Draw));
  world.RunEndOfFrame();
  detail::ResumeRoutinesAtEndOfFrame();
  Raise(On(Phase::End));
  world.DestroyDoomed();
  world.FreeBuried();

  Global<Loop>().inFrame = false;
}

bool IsInFrame() { return Global<Loop>().inFrame; }

Event<>& On(Phase phase) { return Global<Loop>().phases[static_cast<int>(phase)]; }

void SetFocus(bool hasFocus) {
  World::Get().SendFocus(hasFocus);
  Raise(FocusChanged(), hasFocus);
}

void SetPaused(bool paused) {
  World::Get().SendPause(paused);
  Raise(PauseChanged(), paused);
  if (paused) Raise(Suspended());
}

Event<bool>& FocusChanged() { return Global<Loop>().focusChanged; }
Event<bool>& PauseChanged() { return Global<Loop>().pauseChanged; }
Event<>& Quitting() { return Global<Loop>().quitting; }
Event<>& Suspended() { return Global<Loop>().suspended; }

void Shutdown() {
  World& world = World::Get();
  world.SendQuit();
  Raise(Quitting());
  // The scene goes before the services that are kept across scenes, which its hooks may still use.
  world.DestroyRoots(/*alsoKept=*/false);
  while (!world.Roots().empty()) world.DestroyRoots(/*alsoKept=*/true);
  // Those of services, which outlive the scene, may hold requests and files that need the workers.
  detail::StopAllRoutines();
  Workers::Shutdown();
  // Destruction only buries objects, so they are freed here, before the globals are reset.
  world.FreeBuried();
  ResetGlobals();
}

}  // namespace plumbay::FrameLoop
