// A call every frame for objects that are not components, in the order they were added. What is added or
// removed during a pass counts from the next; an object that is gone is skipped.
#pragma once

#include "engine/scene/behaviour.h"
#include "modules/core/frame/shared_component.h"

namespace plumbay {

class IVUpdate : public virtual Tracked {
 public:
  virtual void VUpdate() = 0;
};

class IVLateUpdate : public virtual Tracked {
 public:
  virtual void VLateUpdate() = 0;
};

class VUpdater : public Behaviour {
 public:
  static Ref<VUpdater> Instance() { return SharedComponent<VUpdater>(); }

  void Add(IVUpdate* object) { _updates.Add(object, &IVUpdate::VUpdate); }
  void Remove(IVUpdate* object) { _updates.Remove(object, &IVUpdate::VUpdate); }

 private:
  void OnUpdate() override { _updates(); }

  Event<> _updates;
};

// After every update of the frame.
class VLateUpdater : public Behaviour {
 public:
  static Ref<VLateUpdater> Instance() { return SharedComponent<VLateUpdater>(); }

  void Add(IVLateUpdate* object) { _lateUpdates.Add(object, &IVLateUpdate::VLateUpdate); }
  void Remove(IVLateUpdate* object) { _lateUpdates.Remove(object, &IVLateUpdate::VLateUpdate); }

 private:
  void OnAfterUpdate() override { _lateUpdates(); }

  Event<> _lateUpdates;
};

}  // namespace plumbay
