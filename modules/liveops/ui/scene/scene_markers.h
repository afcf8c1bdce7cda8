// Two marks for objects of the event screens: an id by which code may find a marked object (the play
// button, say), and a wish to outlive scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace plumbay {

class LiveOpsDetectableComponent : public Behaviour {
 public:
  static constexpr char PlayButton[] = "play_button";

  static void Describe(TypeBuilder<LiveOpsDetectableComponent>& type);

  // The T on the first live mark of that id; none when no mark has it.
  template <class T>
  static Ref<T> GetComponent(std::string_view id) {
    for (const Ref<LiveOpsDetectableComponent>& mark : Instances()) {
      if (mark && mark->_id == id) return mark->Owner().GetComponent<T>();
    }
    return nullptr;
  }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static std::vector<Ref<LiveOpsDetectableComponent>>& Instances();

  std::string _id;
};

class Keeper : public Behaviour {
 public:
  static void Describe(TypeBuilder<Keeper>& type);

 protected:
  void OnCreated() override;

 private:
  bool _keep = false;
};

}  // namespace plumbay
