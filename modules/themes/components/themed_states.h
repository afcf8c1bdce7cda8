// Components that switch objects, or other components, on and off as the theme says.
#pragma once

#include "modules/themes/components/themed_component.h"

namespace plumbay {

// Switch is a member function fixed at compile time, so one template serves both whole objects,
// through SetActive, and single components, through SetEnabled.
template <class T, void (T::*Switch)(bool)>
struct ThemedSwitch {
  static void Describe(TypeBuilder<ThemedSwitch>& type) {
    type.OptionalField("target", &ThemedSwitch::Target).Field("key", &ThemedSwitch::Key);
  }
  void Apply() const {
    // An empty optional means that the key is unknown and leaves the target alone, whereas a
    // stored false switches it off.
    const std::optional<bool> state = ThemeManager::GetStateStatic(Key);
    if (Target && state) (*Target.*Switch)(*state);
  }
  bool operator==(const ThemedSwitch&) const = default;

  Ref<T> Target;
  std::string Key;
};

using ThemedStateData = ThemedSwitch<SceneObject, &SceneObject::SetActive>;
using ThemedComponentStateData = ThemedSwitch<Component, &Component::SetEnabled>;

class ThemedStateList : public ThemedListBase<ThemedStateData> {};
class ThemedComponentStateList : public ThemedListBase<ThemedComponentStateData> {};

}  // namespace plumbay
