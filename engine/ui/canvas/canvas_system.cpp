/*
 * Keeps the enabled root canvases, fits them to the screen and finds the topmost graphic under a
 * point across them. Roots are fitted when a frame begins and again just before layout, so that
 * layout works with their present sizes.
 */
#include "engine/ui/canvas/canvas_system.h"

#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/display_list.h"
#include "engine/ui/layout/layout.h"

namespace plumbay {

CanvasSystem::CanvasSystem() {
  FrameLoop::On(Phase::Begin).Add(this, &CanvasSystem::FitRoots);
  FrameLoop::On(Phase::Layout).Add(this, &CanvasSystem::Update);
  Input::SetOverlay(&_pointer);
}

void CanvasSystem::MarkStructureChanged() {
  ++_structureRevision;
  Scene::MarkChanged();
}

// Erasing first keeps a canvas from being listed twice; one that is set as a root again moves to
// the end.
void CanvasSystem::SetIsRoot(Canvas& canvas, bool isRoot) {
  std::erase_if(_roots, [&](const Ref<Canvas>& root) { return !root || root == &canvas; });
  if (isRoot) _roots.emplace_back(&canvas);
}

void CanvasSystem::FitRoots() {
  // By index, because whoever hears of a new size may add or remove canvases.
  for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->FitToScreen();
}

void CanvasSystem::Update() {
  FitRoots();
  Layout::RebuildDirty();
}

Graphic* CanvasSystem::GraphicAt(Vector2 point) const {
  Graphic* topmost = nullptr;
  std::tuple<float, int, float> topRank;
  for (const Ref<Canvas>& root : _roots) {
    const auto [graphic, sortingOrder] = root->_displayList->HitTest(root->ScreenToWorld(point));
    const Camera* camera = root->ActiveCamera();
    // Compared from left to right: camera depth, sorting order, then nearness, as -5 is above -10.
    // A root without a camera has infinite depth and so beats one at any finite depth; on a full
    // tie the later root wins.
    const std::tuple rank(camera ? camera->Depth() : INFINITY, sortingOrder,
                          camera ? -root->PlaneDistance() : 0);
    if (graphic && (!topmost || rank >= topRank)) std::tie(topmost, topRank) = std::tie(graphic, rank);
  }
  return topmost;
}

}  // namespace plumbay
