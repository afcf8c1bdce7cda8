/*
 * Tells the canvas system of changes that alter which items a display list holds, their kind or
 * their order: members coming, going or moving, and a mask's settings. Each report raises the
 * revision that the lists compare before they draw or hit-test.
 */
#include "engine/ui/canvas/canvas_member.h"

#include "engine/ui/canvas/canvas_system.h"

namespace plumbay {

void CanvasMember::Describe(TypeBuilder<CanvasMember>& type) { type.Base<UiComponent>(); }
void CanvasMember::OnEnabled() { CanvasSystem::Get().MarkStructureChanged(); }
void CanvasMember::OnDisabled() { CanvasSystem::Get().MarkStructureChanged(); }
void CanvasMember::OnParentChanged() { CanvasSystem::Get().MarkStructureChanged(); }

// A disabled raycaster is listed too, so its coming and going count as well.
void GraphicRaycaster::OnCreated() { CanvasSystem::Get().MarkStructureChanged(); }
void GraphicRaycaster::OnDestroyed() { CanvasSystem::Get().MarkStructureChanged(); }

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Base<CanvasMember>().Field("showGraphic", &Mask::_showsGraphic).Field("inverted", &Mask::_isInverted);
}

// Off, the graphic's own item is left out of the list altogether, so a redraw alone would not do.
void Mask::SetShowsGraphic(bool shows) {
  _showsGraphic = shows;
  CanvasSystem::Get().MarkStructureChanged();
}

void Mask::SetInverted(bool inverted) {
  _isInverted = inverted;
  CanvasSystem::Get().MarkStructureChanged();
}

}  // namespace plumbay
