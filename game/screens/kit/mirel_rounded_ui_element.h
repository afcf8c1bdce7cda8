// The background of a row in a grouped list: only the group's outer corners are round.
#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

class MirelRoundedUiElementSprites : public Asset {
 public:
  static void Describe(TypeBuilder<MirelRoundedUiElementSprites>& type);

  Ref<Sprite> PixelSprite, RoundedTopSprite, RoundedAroundSprite;
};

enum class ButtonRounding { None, Top, Bottom, Around };
constexpr auto NamesOf(ButtonRounding) {
  return NamesInOrder<ButtonRounding>("None", "Top", "Bottom", "Around");
}

class MirelRoundedUiElement : public Behaviour {
 public:
  static void Describe(TypeBuilder<MirelRoundedUiElement>& type);

  ButtonRounding Rounding() const { return _rounding; }
  // A row that is round at the bottom ends its group, and hides the separator below it.
  void SetRounding(ButtonRounding rounding);
  void UpdateRoundingSprite();

 private:
  void OnCreated() override { UpdateRoundingSprite(); }
  const Ref<Sprite>& RoundingSprite() const;

  Ref<MirelRoundedUiElementSprites> _sprites;
  Ref<Image> _spriteBackground;
  Ref<SceneObject> _nextSeparator;
  ButtonRounding _rounding = ButtonRounding::None;
};

}  // namespace plumbay
