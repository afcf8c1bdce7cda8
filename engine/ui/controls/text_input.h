// One line that the player types into. A press on it starts editing, a press elsewhere or Enter ends it.
// Typing comes through the engine's input (Input::PostText, Input::PostEditKey), and is added at the end:
// Backspace takes back the last character. Its text is plain, whatever the text component would make of tags.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class TextInput : public UiComponent, public IPointerPressHandler, public ISelectHandler {
 public:
  static void Describe(TypeBuilder<TextInput>& type);

  // After every change, also by code.
  Event<const std::string&> ValueChanged;
  // When editing ends, with the text then.
  Event<const std::string&> EditEnded;

  const std::string& GetText() const { return _text; }
  // Cut to the limit.
  void SetText(std::string text);
  bool IsEditing() const { return _isEditing; }
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

  void OnSelect(const PointerEvent& event) override;
  void OnDeselect() override;
  void OnKeyboard(const KeyboardInput& input) override;

 protected:
  void OnEnabled() override { Show(); }
  void OnDisabled() override;

 private:
  void OnAfterUpdate() override;

  void EndEditing();
  void Show() const;
  void PlaceCaret() const;

  Ref<TextGraphic> _textComponent;
  Ref<Graphic> _placeholder;  // Shown while the text is empty.
  Ref<Graphic> _caret;        // A child of the text, placed after it while editing.
  std::string _text;
  int _characterLimit = 0;  // In characters; 0 is none.
  bool _isInteractable = true;

  bool _isEditing = false;
  double _caretShownAt = 0;
};

}  // namespace plumbay
