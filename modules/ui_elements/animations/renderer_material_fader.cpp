/*
 * Makes the material opaque, waits, and then fades its alpha to zero, with each restart replacing
 * the fade before it.
 */
#include "modules/ui_elements/animations/renderer_material_fader.h"

namespace plumbay {

void RendererMaterialFader::Describe(TypeBuilder<RendererMaterialFader>& type) {
  type.Base<Behaviour>()
      .OptionalField("renderer", &RendererMaterialFader::_renderer)
      .Field("waitBeforeFadeTime", &RendererMaterialFader::_waitBeforeFadeTime)
      .Field("fadeTime", &RendererMaterialFader::_fadeTime);
}

void RendererMaterialFader::RestartFadeAnimation() {
  // Falls back to the renderer on the same object and keeps it for later restarts.
  if (!_renderer) _renderer = GetComponent<Renderer>();
  Material& material = *_renderer->OwnMaterial();
  material.SetAlpha(1);
  // Otherwise the old fade would go on writing alpha alongside the new one.
  _fadeTween.Kill();
  _fadeTween = Tweens::Property(material, &Material::Alpha, &Material::SetAlpha, 0, _fadeTime)
                   .SetDelay(_waitBeforeFadeTime)
                   .BindTo(*this);
}

}  // namespace plumbay
