// Components that take sprites from the theme. With `usePPU` the image also takes the theme's multiplier.
#pragma once

#include "engine/ui/graphics/image.h"
#include "modules/themes/components/themed_component.h"

namespace plumbay {

struct ThemedSpriteData {
  static void Describe(TypeBuilder<ThemedSpriteData>& type);
  void Apply() const;
  bool operator==(const ThemedSpriteData&) const = default;

  Ref<Image> Target;
  bool IsSetNativeSize = false;
  bool UsePPU = false;
  std::string Key;
};

// Serves for any module's keys.
class ThemedSpriteCommon : public ThemedSingleBase<Image> {
 public:
  static void Describe(TypeBuilder<ThemedSpriteCommon>& type);

  bool UsePPU() const { return _usePPU; }
  void SetUsePPU(bool usePPU) { _usePPU = usePPU; }

 protected:
  void OnApply() override;

 private:
  bool _usePPU = false;
};

class ThemedSpriteList : public ThemedListBase<ThemedSpriteData> {};

}  // namespace plumbay
