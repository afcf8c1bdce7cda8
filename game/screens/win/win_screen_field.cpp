/*
 * Holds the captured board picture and fits it first to the board and then to the win screen. It
 * starts transparent, and PlayFadeInAnimation brings it in together with its border.
 */
#include "game/screens/win/win_screen_field.h"

#include "engine/base/type_table.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

constexpr float BorderOffset = 31;
constexpr float FadeInDuration = 0.2f;

}  // namespace

void WinScreenField::Describe(TypeBuilder<WinScreenField>& type) {
  type.Base<UiComponent>()
      .Field("screenShot", &WinScreenField::_screenShot)
      .Field("group", &WinScreenField::_group)
      .Field("canvas", &WinScreenField::_screenshotCanvas);
}

void WinScreenField::OnCreated() { _group->SetAlpha(0); }

void WinScreenField::SetScreenshotTexture(std::shared_ptr<RenderTexture> texture) {
  // The image receives only a raw pointer, so this shared reference keeps the texture alive while
  // it is displayed.
  _texture = std::move(texture);
  _screenShot->SetTexture(_texture.get());
}

void WinScreenField::SetToTargetRect(const Rect& rect) {
  Rectangle().SetAnchors({Vector2(0), Vector2(0)});
  Rectangle().SetPivot(Vector2(0.5f));
  // The picture is made square from the longer side: a 600 by 640 rectangle gives 640 by 640.
  Rectangle().SetSizeDelta(Vector2(std::max(rect.width, rect.height)));
  Rectangle().SetAnchoredPosition(rect.Min());
}

void WinScreenField::ScaleToFitScreen() {
  // A parent 1080 wide leaves 1018 after both margins, so a picture of 1100 shrinks to 1018 and
  // one of 900 stays.
  const float room = Rectangle().Parent()->Width() - 2 * BorderOffset;
  if (Rectangle().Width() > room) Rectangle().SetSizeDelta(Vector2(room));
}

Routine WinScreenField::PlayFadeInAnimation() {
  const Tween fade = _group->FadeTo(1, FadeInDuration).SetEase(DesignConstants::CurveDefault);
  co_await fade;
}

void WinScreenField::ResetSortingOrder() { _screenshotCanvas->SetOverridesSorting(false); }

}  // namespace plumbay
