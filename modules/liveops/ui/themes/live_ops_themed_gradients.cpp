/*
 * Applies theme colours to a gradient when the object is created and again on each theme change,
 * through the virtual Apply. The banner version picks between a flat colour and the gradient, and
 * each branch undoes what the other left behind.
 */
#include "modules/liveops/ui/themes/live_ops_themed_gradients.h"

#include "engine/ui/graphics/image.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui_elements/gradients/ui_gradient.h"

namespace plumbay {

void LiveOpsThemedGradientBase::Describe(TypeBuilder<LiveOpsThemedGradientBase>& type) {
  using Self = LiveOpsThemedGradientBase;
  type.Base<Behaviour>()
      .OptionalField("gradientKeyTop", &Self::_gradientKeyTop)
      .OptionalField("gradientKeyBottom", &Self::_gradientKeyBottom);
}

void LiveOpsThemedGradientBase::OnCreated() {
  Apply();
  ThemeManager::OnThemeChanged().Add(this, &LiveOpsThemedGradientBase::OnThemeChanged);
}

void LiveOpsThemedGradientBase::OnDestroyed() {
  // Names the same object and method as OnCreated did, so the theme signal no longer calls a
  // destroyed behaviour.
  ThemeManager::OnThemeChanged().Remove(this, &LiveOpsThemedGradientBase::OnThemeChanged);
}

std::optional<std::pair<Color, Color>> LiveOpsThemedGradientBase::GetColors() const {
  const std::optional<Color> top = ThemeManager::GetColorStatic(_gradientKeyTop);
  const std::optional<Color> bottom = ThemeManager::GetColorStatic(_gradientKeyBottom);
  if (!top || !bottom) return std::nullopt;
  return std::pair(*top, *bottom);
}

void LiveOpsBannerGradient::Describe(TypeBuilder<LiveOpsBannerGradient>& type) {
  using Self = LiveOpsBannerGradient;
  type.Base<LiveOpsThemedGradientBase>()
      .Field("image", &Self::_image)
      .Field("gradient", &Self::_gradient)
      .OptionalField("solidColorStateKey", &Self::_solidColorStateKey)
      .OptionalField("solidColorKey", &Self::_solidColorKey);
}

void LiveOpsBannerGradient::Apply() {
  // A theme without this state counts as false and gets the gradient. The state and colour keys
  // are the same string by default, but go through separate lookups.
  if (ThemeManager::GetStateStatic(_solidColorStateKey).value_or(false)) {
    if (_gradient) _gradient->SetEnabled(false);
    const std::optional<Color> solid = ThemeManager::GetColorStatic(_solidColorKey);
    if (solid && _image) _image->SetColor(*solid);
    return;
  }
  // Removes the tint of an earlier flat colour, which would otherwise remain under the gradient.
  if (_image) _image->SetColor(Color::White());
  if (!_gradient) return;
  _gradient->SetEnabled(true);
  // If either colour is missing, the gradient is still enabled but keeps the colours it had.
  if (const auto colors = GetColors()) {
    _gradient->Color1 = colors->first;
    _gradient->Color2 = colors->second;
    _gradient->ManualUpdate();
  }
}

}  // namespace plumbay
