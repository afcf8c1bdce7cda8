// A picture of the final board. It is laid exactly over the board, so that the board seems to stay when its
// cameras go off, and then moves into the win screen.
#pragma once

#include "engine/ui/ui_component.h"
#include "game/services/screens/game_window.h"

namespace plumbay {

class Canvas;
class CanvasGroup;
class RawImage;
class RenderTexture;

class WinScreenField : public UiComponent, public IBoardPicture {
 public:
  static void Describe(TypeBuilder<WinScreenField>& type);

  void SetScreenshotTexture(std::shared_ptr<RenderTexture> texture);
  // The rectangle's x and y are the picture's centre, from the parent's lower left corner.
  void SetToTargetRect(const Rect& rect);
  // Only ever shrinks it.
  void ScaleToFitScreen() override;
  Routine PlayFadeInAnimation() override;
  // At rest it is drawn with the win screen, and so under any popup.
  void ResetSortingOrder();

 private:
  void OnCreated() override;

  Ref<RawImage> _screenShot;
  Ref<CanvasGroup> _group;  // The picture with its border.
  Ref<Canvas> _screenshotCanvas;
  std::shared_ptr<RenderTexture> _texture;
};

}  // namespace plumbay
