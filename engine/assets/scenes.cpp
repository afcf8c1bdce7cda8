/*
 * Swaps the running scene for another and reports the steps through events. One global Loader
 * holds the list, the queue and the current index, which the functions below read and change. A
 * load runs at once or waits in the queue, which is emptied as a frame begins; both ways end in
 * LoadNow, so the events come in the same order.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"

namespace plumbay::Scenes {
namespace {

struct Loader : Tracked {
  struct Request {
    int index;
    Action done;
  };

  Loader() { FrameLoop::On(Phase::Begin).Add(this, &Loader::LoadPending); }

  void LoadPending() {
    // Emptying the queue first lets a handler ask for another load during this loop: that one goes
    // into the new list and waits for the next frame.
    for (const Request& request : std::exchange(pending, {})) LoadNow(request);
  }

  void LoadNow(const Request& request) {
    loading = true;
    RunLogged("a scene load", [&] {
      if (!std::exchange(begun, true)) beforeFirstScene();
      const Ref<SceneObject> scene = Assets::Load<SceneObject>("scenes/" + names[request.index]);
      // Leaving before Clear keeps the old scene and its index. The request's callback is not
      // called.
      if (!scene) return;
      changing();
      Scene::Clear();
      // Set before the clones are made, so that their hooks already see the new index.
      current = request.index;
      SceneObject::CloneChildren(*scene);
      loaded(current);
      if (request.done) request.done();
    });
    loading = false;
  }

  std::vector<std::string> names;
  std::vector<Request> pending;
  int current = -1;
  bool begun = false;
  bool loading = false;
  Event<> beforeFirstScene;
  Event<> changing;
  Event<int> loaded;
};

int Checked(int index) {
  if (index < 0 || index >= std::ssize(List())) throw std::out_of_range("There is no such scene");
  return index;
}

// An unknown name gives the size of the list, which Checked then refuses: 2 in a list of two.
int IndexOf(const std::string& name) {
  return static_cast<int>(std::ranges::find(List(), name) - List().begin());
}

}  // namespace

void SetList(std::vector<std::string> names) { Global<Loader>().names = std::move(names); }
const std::vector<std::string>& List() { return Global<Loader>().names; }

void Load(int index) {
  if (FrameLoop::IsInFrame() || Global<Loader>().loading) {
    LoadAsync(index);
  } else {
    Global<Loader>().LoadNow({Checked(index)});
  }
}

void Load(const std::string& name) { Load(IndexOf(name)); }
void LoadAsync(int index, Action done) {
  Global<Loader>().pending.push_back({Checked(index), std::move(done)});
}
void LoadAsync(const std::string& name, Action done) { LoadAsync(IndexOf(name), std::move(done)); }

bool IsLoadPending() { return !Global<Loader>().pending.empty(); }
int CurrentIndex() { return Global<Loader>().current; }
std::string CurrentName() { return CurrentIndex() < 0 ? "" : List()[CurrentIndex()]; }

Event<>& BeforeFirstScene() { return Global<Loader>().beforeFirstScene; }
Event<>& Changing() { return Global<Loader>().changing; }
Event<int>& Loaded() { return Global<Loader>().loaded; }

}  // namespace plumbay::Scenes
