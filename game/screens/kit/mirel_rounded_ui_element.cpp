/*
 * Picks the background sprite of a list row from its rounding and shows or hides the separator
 * after it. UpdateRoundingSprite does all the work, both at creation, with the value from the
 * template, and after each SetRounding. A group of three rows takes Top, None and Bottom; a single
 * row takes Around.
 */
#include "game/screens/kit/mirel_rounded_ui_element.h"

#include <stdexcept>

namespace plumbay {

void MirelRoundedUiElementSprites::Describe(TypeBuilder<MirelRoundedUiElementSprites>& type) {
  type.Base<Asset>()
      .Field("pixelSprite", &MirelRoundedUiElementSprites::PixelSprite)
      .Field("roundedTopSprite", &MirelRoundedUiElementSprites::RoundedTopSprite)
      .Field("roundedAroundSprite", &MirelRoundedUiElementSprites::RoundedAroundSprite);
}

void MirelRoundedUiElement::Describe(TypeBuilder<MirelRoundedUiElement>& type) {
  type.Base<Behaviour>()
      .Field("sprites", &MirelRoundedUiElement::_sprites)
      .Field("spriteBackground", &MirelRoundedUiElement::_spriteBackground)
      .OptionalField("nextSeparator", &MirelRoundedUiElement::_nextSeparator)
      .Field("rounding", &MirelRoundedUiElement::_rounding);
}

void MirelRoundedUiElement::SetRounding(ButtonRounding rounding) {
  _rounding = rounding;
  UpdateRoundingSprite();
}

void MirelRoundedUiElement::UpdateRoundingSprite() {
  using enum ButtonRounding;
  _spriteBackground->SetSprite(RoundingSprite());
  // Slicing keeps the corners at their own size however wide the row is.
  _spriteBackground->SetImageType(ImageType::Sliced);
  // There is no sprite for Bottom: the top one is mirrored by a vertical scale of -1. Anything
  // placed under the background object would be mirrored with it.
  _spriteBackground->Owner().SetLocalScale({1, _rounding == Bottom ? -1 : 1, 1});
  if (_nextSeparator) _nextSeparator->SetActive(_rounding == None || _rounding == Top);
}

const Ref<Sprite>& MirelRoundedUiElement::RoundingSprite() const {
  switch (_rounding) {
    case ButtonRounding::None:
      return _sprites->PixelSprite;
    case ButtonRounding::Top:
    case ButtonRounding::Bottom:
      return _sprites->RoundedTopSprite;
    case ButtonRounding::Around:
      return _sprites->RoundedAroundSprite;
  }
  // Reached only by a value outside the enum.
  throw std::out_of_range("No such rounding");
}

}  // namespace plumbay
