#include "game/board/board_picture.h"

#include "engine/render/render_texture.h"

namespace plumbay {
namespace {

constexpr int PictureSide = 512;
constexpr float RoomForStacks = 50;  // Canvas units added to the floor's height.

// `side` is the width and height of the view, in cells.
std::shared_ptr<RenderTexture> TakeScreenshot(Camera& camera, const GameLayoutController& layout,
                                              float side) {
  const auto texture = std::make_shared<RenderTexture>(PictureSide, PictureSide);
  const float size = camera.OrthographicSize();
  const LayerMask layers = camera.CullingMask();
  camera.SetTargetTexture(texture);
  camera.SetOrthographicSize(side / 2);
  camera.SetCullingMask(MaskOf(BoardLayer::GameField));
  layout.CenterFieldForScreenshot();
  camera.Render();
  camera.SetTargetTexture(nullptr);
  camera.SetOrthographicSize(size);
  camera.SetCullingMask(layers);
  layout.CenterViews();
  return texture;
}

}  // namespace

Ref<IBoardPicture> MakeWinScreenField(const GameSceneParts& scene, const GameLayoutController& layout,
                                      IGameWindow& window, Vector2 canvas) {
  Camera& camera = scene.Cameras->MainCamera();
  // The last path has only just ended, so some counters are still faded out.
  for (const auto& stack : scene.Field->GetComponentsInChildren<TileStackView>()) stack->ShowCounterNow();
  const Bounds bounds = scene.Field->GetFieldBounds();
  const Rect onCanvas = Rect::FromCorners(Vector2(camera.WorldToViewportPoint(bounds.min)) * canvas,
                                          Vector2(camera.WorldToViewportPoint(bounds.max)) * canvas);
  const float side = std::max(onCanvas.width, onCanvas.height + RoomForStacks);
  return window.CreateBoardPicture({onCanvas.Center().x, onCanvas.Center().y, side, side},
                                   TakeScreenshot(camera, layout, bounds.Size().x * side / onCanvas.width));
}

}  // namespace plumbay
