// One frame, step by step. The host decides when frames happen and how long they are: the desktop by the real
// clock, tests by a virtual one. Whatever a callback throws is logged, and the frame goes on.
#pragma once

#include "engine/base/event.h"

namespace plumbay {

// Where the engine's other parts join the frame, in order.
enum class Phase {
  Begin,      // Scene loads.
  Input,      // Followed by the main-thread queue.
  FixedStep,  // Once for each fixed step due (Time::FixedStep), before the components' OnUpdate.
  Update,     // Followed by routines.
  Tweens,     // Followed by OnAfterUpdate and by the destruction of what was asked to go.
  Layout,
  Draw,
  End,  // After OnEndOfFrame and the routines that waited for it.
};

namespace FrameLoop {

void RunFrame(double realSeconds);
bool IsInFrame();

Event<>& On(Phase phase);

// The host reports these. Components hear first, then the events.
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& Quitting();
// Raised once everyone has heard of a pause: the moment to write down what they changed.
Event<>& Suspended();

// Ends the run: quit hooks, every object destroyed, workers joined, globals reset. Another run may follow.
void Shutdown();

}  // namespace FrameLoop

}  // namespace plumbay
