#include "modules/core/frame/main_thread_dispatcher.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct DispatcherState {
  Ref<MainThreadDispatcher> instance;
  bool isInitialized = false;
  bool applicationQuitting = false;
};

}  // namespace

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
  const auto& state = Global<DispatcherState>();
  if (!state.instance && !state.applicationQuitting) {
    SceneObject::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
  }
  return state.instance;
}

void MainThreadDispatcher::Initialize() {
  if (!Global<DispatcherState>().isInitialized) Instance();
}

void MainThreadDispatcher::OnCreated() {
  auto& state = Global<DispatcherState>();
  if (state.instance) return Destroy();
  state.instance = this;
  state.isInitialized = true;
  Owner().KeepAcrossScenes();
}

void MainThreadDispatcher::OnQuit() { Global<DispatcherState>().applicationQuitting = true; }

}  // namespace plumbay
