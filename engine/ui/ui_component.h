// The base of the interface's components: each has a rectangle to work on.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace plumbay {

class UiComponent : public Behaviour {
 public:
  static void Describe(TypeBuilder<UiComponent>& type);

  RectTransform& Rectangle() const;

 protected:
  void OnAttached() override { Rectangle(); }

  // Stores a value on which the layout depends.
  template <class T>
  void SetLayoutValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetLayoutDirty();
  }
  void SetLayoutDirty() const;
  // For OnEnabled and OnDisabled, which ask for a layout unless the component only follows its object's
  // switch.
  void SetLayoutSwitched() const;

 private:
  mutable Ref<RectTransform> _rectangle;
};

}  // namespace plumbay
