/*
 * Keeps one line of text and brings the text graphic, the placeholder and the caret into step with
 * it. OnSelect starts editing; while it lasts, OnKeyboard turns typing into a whole new string for
 * SetText, which filters, cuts, stores, shows and then announces it. Enter, loss of selection,
 * disabling and SetInteractable(false) all lead to EndEditing.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/base/strings.h"
#include "engine/ui/canvas/canvas_group.h"

namespace plumbay {
namespace {

constexpr double CaretBlinkSeconds = 0.5;

// Control characters would break the line, or draw as nothing.
std::u32string Printable(std::string_view text) {
  std::u32string characters = ToUtf32(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
  return characters;
}

}  // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type) {
  type.Base<UiComponent>()
      .Field("textComponent", &TextInput::_textComponent)
      .OptionalField("placeholder", &TextInput::_placeholder)
      .OptionalField("caret", &TextInput::_caret)
      .Field("text", &TextInput::_text)
      .Field("characterLimit", &TextInput::_characterLimit)
      .Field("interactable", &TextInput::_isInteractable);
}

void TextInput::SetText(std::string text) {
  std::u32string characters = Printable(text);
  // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence: with a
  // limit of 3, "añbc" becomes "añb", which is four bytes.
  if (_characterLimit > 0 && std::ssize(characters) > _characterLimit) characters.resize(_characterLimit);
  text = ToUtf8(characters);
  // Compared after filtering and cutting, so a key pressed at the limit, or a lone control
  // character, raises no event.
  if (text == _text) return;
  _text = std::move(text);
  Show();
  ValueChanged(_text);
}

void TextInput::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  if (!interactable) EndEditing();
}

void TextInput::OnSelect(const PointerEvent& /*event*/) {
  if (!_isInteractable || !CanvasGroup::AllowInteraction(Owner()) || _isEditing) return;
  _isEditing = true;
  _caretShownAt = Time::RealNow();
  Show();
}

void TextInput::OnDeselect() { EndEditing(); }

void TextInput::OnKeyboard(const KeyboardInput& input) {
  if (!_isEditing) return;
  _caretShownAt = Time::RealNow();
  switch (input.Key) {
    case EditKey::None:
      return SetText(_text + input.Text);
    case EditKey::Backspace: {
      std::u32string characters = ToUtf32(_text);
      if (characters.empty()) return;
      characters.pop_back();
      return SetText(ToUtf8(characters));
    }
    case EditKey::Enter:
      return EndEditing();
  }
}

void TextInput::OnDisabled() { EndEditing(); }

void TextInput::EndEditing() {
  // The flag falls before the event, so a handler that ends editing again finds nothing to do, and
  // EditEnded comes once for each time editing began.
  if (!std::exchange(_isEditing, false)) return;
  Show();
  EditEnded(_text);
}

void TextInput::Show() const {
  if (_textComponent) {
    _textComponent->SetRichText(false);
    _textComponent->SetText(_text);
  }
  if (_placeholder) _placeholder->Owner().SetActive(_text.empty());
  if (_caret) _caret->Owner().SetActive(_isEditing);
  PlaceCaret();
}

// The caret blinks on real time, and stands still for a moment after each key.
void TextInput::OnAfterUpdate() {
  if (!_isEditing || !_caret) return;
  PlaceCaret();
  // Even half seconds show the caret: 0.7 s after a key gives phase 1, hidden; 1.2 s gives 2,
  // shown.
  const auto phase = static_cast<long long>((Time::RealNow() - _caretShownAt) / CaretBlinkSeconds);
  _caret->SetAlpha(phase % 2 == 0 ? 1 : 0);
}

// The caret is a child of the text, anchored at its centre.
void TextInput::PlaceCaret() const {
  if (!_caret || !_textComponent || !_isEditing) return;
  const Rect area = _textComponent->Rectangle().GetRect();
  // Empty text puts the caret at the left edge of the area.
  const float end = _text.empty() ? area.Min().x : _textComponent->TextBounds().Max().x;
  RectTransform& caret = _caret->Rectangle();
  // For an area from -100 to 100, text ending at -40 and a caret 2 wide, this gives -38.
  caret.SetAnchoredX(end - area.Center().x + caret.Width());
}

}  // namespace plumbay
