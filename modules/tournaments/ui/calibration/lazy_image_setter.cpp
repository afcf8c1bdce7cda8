/*
 * Loads sprites through lazy references when a window or component needs them and gives them back
 * to the bundle afterwards. The list variant follows outside calls to Show and Hide, while the
 * single-picture variant follows its own component's lifecycle.
 */
#include "modules/tournaments/ui/calibration/lazy_image_setter.h"

#include "engine/assets/bundle.h"

namespace plumbay {

void LazyImageSpriteSetter::Describe(TypeBuilder<LazyImageSpriteSetter>& type) {
  type.Field("sprite", &LazyImageSpriteSetter::_sprite).Field("image", &LazyImageSpriteSetter::_image);
}

void LazyImageSetterController::Describe(TypeBuilder<LazyImageSetterController>& type) {
  type.Base<Behaviour>().Field("lazyImages", &LazyImageSetterController::_lazyImages);
}

void LazyImageSetterController::Show() {
  for (const LazyImageSpriteSetter& lazy : _lazyImages) {
    if (lazy._image) lazy._image->SetSprite(lazy._sprite.Load());
  }
}

void LazyImageSetterController::Hide() {
  for (const LazyImageSpriteSetter& lazy : _lazyImages) {
    if (!lazy._image) continue;
    // The sprite is remembered before the image is cleared, so the image no longer points at it
    // when it is unloaded.
    const Ref<Sprite> shown = lazy._image->GetSprite();
    lazy._image->SetSprite(nullptr);
    if (shown) Bundle::UnloadAsset(*shown);
  }
}

void LazySpriteSetter::Describe(TypeBuilder<LazySpriteSetter>& type) {
  type.Base<Behaviour>()
      .Field("sprite", &LazySpriteSetter::_sprite)
      .Field("image", &LazySpriteSetter::_image);
}

void LazySpriteSetter::OnStart() {
  _isStarted = true;
  Load();
}

void LazySpriteSetter::OnEnabled() {
  // Before OnStart has run, the first load is left to it.
  if (_isStarted && !_loaded) Load();
}

void LazySpriteSetter::Load() {
  _loaded = _sprite.Load();
  if (_image) _image->SetSprite(_loaded);
}

void LazySpriteSetter::OnDestroyed() {
  if (_loaded) Bundle::UnloadAsset(*_loaded);
}

}  // namespace plumbay
