/*
 * Wraps the Button on the same object. MirelButton keeps each listener's connection in a list
 * beside a key made from its arguments, so that Unsubscribe can find it again. ExtendedMirelButton
 * adds setters for the look, which skip a missing background or label, and sizing by the text.
 */
#include "game/screens/kit/mirel_button.h"

#include "engine/ui/layout/layout_element.h"

namespace plumbay {

void MirelButton::Describe(TypeBuilder<MirelButton>& type) { type.Base<UiComponent>(); }

// A plain action arrives with an empty key, which matches no Unsubscribe; only UnsubscribeAll
// removes it.
void MirelButton::Listen(std::any key, Action onClick) {
  auto link = std::make_shared<Connection>(GetButton()->Clicked.Connect(std::move(onClick)));
  _subscriptions.push_back({std::move(key), std::move(link)});
}

void MirelButton::UnsubscribeAll() {
  _subscriptions.clear();
  // This also drops listeners that were added to the Button directly, not through this class.
  GetButton()->Clicked.Clear();
}

void ExtendedMirelButton::Describe(TypeBuilder<ExtendedMirelButton>& type) {
  type.Base<MirelButton>()
      .OptionalField("bg", &ExtendedMirelButton::_bg)
      .OptionalField("label", &ExtendedMirelButton::_label);
}

void ExtendedMirelButton::SetVisible(bool isVisible) {
  if (!GetButton()) return;
  SetInteractable(isVisible);
  if (_bg) _bg->Owner().SetActive(isVisible);
  if (_label) _label->Owner().SetActive(isVisible);
}

void ExtendedMirelButton::SetSprite(const Ref<Sprite>& sprite) {
  if (_bg) _bg->SetSprite(sprite);
}

void ExtendedMirelButton::SetBgColor(Color color) {
  if (_bg) _bg->SetColor(color);
}

void ExtendedMirelButton::SetTitle(std::string title) {
  if (_label) _label->SetText(std::move(title));
}

void ExtendedMirelButton::SetTextColor(Color color) {
  if (_label) _label->SetColor(color);
}

void ExtendedMirelButton::SetWidthByText(float borderTextPadding) {
  AskForWidth(_label->TextBounds().width + borderTextPadding);
}

// With text 180 wide, a padding of 40 and a maximum of 200, the button wants 220, gets 200, and
// leaves the label 160.
void ExtendedMirelButton::SetWidthByTextConstrain(float borderTextPadding, float maxWidth) {
  const float wanted = _label->TextBounds().width + borderTextPadding;
  const bool isTooLong = maxWidth < wanted;
  _label->SetAutoSize(isTooLong);
  AskForWidth(std::min(wanted, maxWidth));
  // A label that stretches with the button has followed it already.
  RectTransform& label = _label->Rectangle();
  if (isTooLong && label.AnchorMin().x == label.AnchorMax().x) label.SetWidth(maxWidth - borderTextPadding);
}

void ExtendedMirelButton::AskForWidth(float width) {
  const Ref<LayoutElement> layout = GetComponent<LayoutElement>();
  // A LayoutElement states the width as a wish, so that a layout group above can honour it instead
  // of overwriting a size set directly.
  if (!layout) return SetWidth(width);
  layout->SetMinWidth(width);
  layout->SetPreferredWidth(width);
}

}  // namespace plumbay
