// Hands actions to the main thread. The queue is the engine's, which the frame loop empties whether or not
// the component exists, so enqueueing never touches the scene and is safe from any thread.
#pragma once

#include "engine/base/threads.h"
#include "engine/scene/behaviour.h"

namespace plumbay {

class MainThreadDispatcher : public Behaviour {
 public:
  static void EnqueueStatic(Action action) { MainThread::Post(std::move(action)); }
  static void Enqueue(Action action) { MainThread::Post(std::move(action)); }

  // Made when there is none, unless the program is quitting. Main thread only.
  static Ref<MainThreadDispatcher> Instance();
  // The same, but only if there has never been one.
  static void Initialize();

 protected:
  // A second dispatcher removes itself.
  void OnCreated() override;
  void OnQuit() override;
};

}  // namespace plumbay
