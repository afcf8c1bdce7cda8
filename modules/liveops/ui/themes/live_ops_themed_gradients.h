// Gradients whose two colours come from theme keys, recoloured at creation and at every change of theme. A
// banner may ask, by a theme state, for one flat colour instead.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace plumbay {

class Image;
class UIGradient;

class LiveOpsThemedGradientBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsThemedGradientBase>& type);

  virtual void Apply() = 0;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  // Both colours, or none when the theme lacks either key.
  std::optional<std::pair<Color, Color>> GetColors() const;

 private:
  void OnThemeChanged() { Apply(); }

  std::string _gradientKeyTop = "lo_in_gradient_top";
  std::string _gradientKeyBottom = "lo_in_gradient_bottom";
};

class LiveOpsBannerGradient : public LiveOpsThemedGradientBase {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerGradient>& type);

  void Apply() override;

 private:
  Ref<Image> _image;
  Ref<UIGradient> _gradient;
  std::string _solidColorStateKey = "lo_in_banner_solid_color";
  std::string _solidColorKey = "lo_in_banner_solid_color";
};

}  // namespace plumbay
