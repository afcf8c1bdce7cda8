/*
 * Puts theme sprites on images; ThemedSpriteCommon builds a temporary ThemedSpriteData, so single
 * and listed targets share one Apply.
 */
#include "modules/themes/components/themed_sprites.h"

#include "engine/base/log.h"

namespace plumbay {

void ThemedSpriteData::Describe(TypeBuilder<ThemedSpriteData>& type) {
  type.OptionalField("target", &ThemedSpriteData::Target)
      .Field("setNativeSize", &ThemedSpriteData::IsSetNativeSize)
      .Field("usePPU", &ThemedSpriteData::UsePPU)
      .Field("key", &ThemedSpriteData::Key);
}

void ThemedSpriteData::Apply() const {
  const std::optional<ThemeDataSprite> sprite = ThemeManager::GetSpriteExtendedStatic(Key);
  if (!Target || !sprite) return;
  Target->SetSprite(sprite->Value);
  // A multiplier of 0 in the theme counts as 1; a value such as 2 is passed on as it is.
  if (UsePPU) Target->SetPixelsPerUnitMultiplier(sprite->PPUMultiplier == 0 ? 1 : sprite->PPUMultiplier);
  // Comes after SetSprite, so that the size is taken from the new sprite.
  if (IsSetNativeSize) Target->SetNativeSize();
}

void ThemedSpriteCommon::Describe(TypeBuilder<ThemedSpriteCommon>& type) {
  type.Base<ThemedSingleBase>().Field("usePPU", &ThemedSpriteCommon::_usePPU);
}

void ThemedSpriteCommon::OnApply() {
  if (!Target()) Log::Error("[ThemeManager] ThemedSprite. Try Apply without image");
  ThemedSpriteData{.Target = Target(), .UsePPU = _usePPU, .Key = Key()}.Apply();
}

}  // namespace plumbay
