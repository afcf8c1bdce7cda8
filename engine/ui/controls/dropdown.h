// A button that shows the chosen one of its options and, when clicked, lists them all. A press outside the
// list closes it. The list is an inactive child in the template, drawn above the rest by a canvas of its own;
// each option is a copy of its item, a toggle that is on for the chosen option, with a text for the name.
#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class Dropdown : public Button, public ISelectHandler {
 public:
  static void Describe(TypeBuilder<Dropdown>& type);

  // With the index of the new choice, when it changes.
  Event<int> ValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);

  // The chosen option's index: 0 while there are none.
  int Value() const { return _value; }
  // Clamped to the options.
  void SetValue(int value);

  bool IsShown() const { return _list && _list->IsActiveSelf(); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;
  void OnDeselect() override { Hide(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowCaption() const;
  void Choose(int value);

  Ref<TextGraphic> _caption;
  Ref<SceneObject> _list;
  Ref<Toggle> _item;  // Inactive; a child of where the items go.
  std::vector<std::string> _options;
  int _value = 0;

  std::vector<Ref<SceneObject>> _shownItems;
};

}  // namespace plumbay
