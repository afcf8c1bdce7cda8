/*
 * Drives the placeholder shapes of a cell from one state value. The controller compares the new
 * state with the current one and calls its skeletons and the no-network icon only for what
 * differs. Each skeleton switches its own band, shape or line texts, while the movement of every
 * band belongs to one sequence held by the controller. That sequence is killed before it is
 * rebuilt and before the skeletons are deactivated, so no band is moved after its skeleton is off.
 */
#include "modules/awards/ui/skeletons.h"

#include "modules/awards/ui/palette.h"

namespace plumbay {

using awards::Palette;

void AwardSkeletonAbstract::Describe(TypeBuilder<AwardSkeletonAbstract>& type) {
  type.Base<UiComponent>()
      .Field("imgMove", &AwardSkeletonAbstract::ImgMove)
      .Field("background", &AwardSkeletonAbstract::Background)
      .Field("from", &AwardSkeletonAbstract::From)
      .Field("to", &AwardSkeletonAbstract::To)
      .Field("duration", &AwardSkeletonAbstract::Duration)
      .Field("delay", &AwardSkeletonAbstract::Delay);
}

void AwardSkeletonMainIcon::Describe(TypeBuilder<AwardSkeletonMainIcon>& type) {
  // Sprite and mask may be left unset, which is why both are tested before use below; the parts
  // bound with Field are used untested.
  type.Base<AwardSkeletonAbstract>()
      .OptionalField("sprite", &AwardSkeletonMainIcon::_sprite)
      .OptionalField("mask", &AwardSkeletonMainIcon::_mask)
      .Field("placeholderImageType", &AwardSkeletonMainIcon::_placeholderImageType);
}

void AwardSkeletonMainIcon::Activate() {
  if (_sprite) {
    Background->SetSprite(_sprite);
    Background->SetImageType(_placeholderImageType);
  }
  Background->SetEnabled(true);
  if (_mask) _mask->SetEnabled(true);
  AwardSkeletonAbstract::Activate();
}

void AwardSkeletonMainIcon::Deactivate(bool fully) {
  AwardSkeletonAbstract::Deactivate(fully);
  // The mask goes off in both kinds of deactivation, but the shape stays visible unless it is a
  // full one.
  if (_mask) _mask->SetEnabled(false);
  if (!fully) return;
  Background->SetEnabled(false);
  // Cleared only when this skeleton set it; a shape without a sprite of its own keeps the one it
  // has.
  if (_sprite) Background->SetSprite(nullptr);
}

void AwardSkeletonMainIconEvent::Describe(TypeBuilder<AwardSkeletonMainIconEvent>& type) {
  type.Base<AwardSkeletonMainIcon>().Field("size", &AwardSkeletonMainIconEvent::_size);
}

void AwardSkeletonMainIconEvent::Activate() {
  Background->Rectangle().SetSizeDelta(_size);
  AwardSkeletonMainIcon::Activate();
}

void AwardSkeletonTexts::Describe(TypeBuilder<AwardSkeletonTexts>& type) {
  type.Base<AwardSkeletonAbstract>().Field("root", &AwardSkeletonTexts::_root);
}

void AwardSkeletonTexts::Activate() {
  AwardSkeletonAbstract::Activate();
  _root->SetActive(true);
}

void AwardSkeletonTexts::Deactivate(bool fully) {
  if (fully) _root->SetActive(false);
  AwardSkeletonAbstract::Deactivate(fully);
}

void SkeletonsCellController::Describe(TypeBuilder<SkeletonsCellController>& type) {
  type.Base<UiComponent>()
      .Field("noWifiIcon", &SkeletonsCellController::_noWifiIcon)
      .Field("skeletons", &SkeletonsCellController::_skeletons);
}

// Sets colours only; the sweep starts with SetState(Loading).
void SkeletonsCellController::Activate() const {
  _noWifiIcon->SetColor(Palette::Get("awards_cell_no_wifi"));
  for (const Ref<AwardSkeletonAbstract>& skeleton : _skeletons) {
    skeleton->Background->SetColor(Palette::Get("awards_cell_skeleton"));
    skeleton->ImgMove->SetColor(Palette::Get("awards_cell_skeleton_light"));
  }
}

void SkeletonsCellController::ShowNoWifi(bool shown) const { _noWifiIcon->Owner().SetActive(shown); }

void SkeletonsCellController::SetState(StubCellState state) {
  // A repeated Loading does not restart the sweep from its beginning.
  if (state == _currentState) return;
  const StubCellState from = _currentState;
  switch (state) {
    case StubCellState::Off:
      // Coming from None there is nothing to take down, so only the state is recorded.
      if (from == StubCellState::NoWifi || from == StubCellState::Loading) DisableSkeletonsFull();
      if (from == StubCellState::NoWifi) ShowNoWifi(false);
      break;
    case StubCellState::Loading:
      if (from == StubCellState::NoWifi) ShowNoWifi(false);
      EnableSkeletons();
      break;
    case StubCellState::NoWifi:
      // Only the band stops here and the shapes stay under the icon. From Off or None the icon
      // appears without shapes.
      if (from == StubCellState::Loading) DisableSkeletonsAnimation();
      ShowNoWifi(true);
      break;
    case StubCellState::None:
      DisableSkeletonsFull();
      if (from == StubCellState::NoWifi) ShowNoWifi(false);
      break;
  }
  _currentState = state;
}

void SkeletonsCellController::EnableSkeletons() {
  if (_skeletons.empty()) return;
  _skeletonSequence.Kill();
  Sequence sequence = Tweens::NewSequence(this);
  for (const Ref<AwardSkeletonAbstract>& skeleton : _skeletons) {
    skeleton->Activate();
    RectTransform& band = skeleton->ImgMove->Rectangle();
    // Each band is placed at its own time in the loop: with Delay 0.2 and Duration 1 it sweeps
    // from 0.2 to 1.2 seconds of a pass.
    sequence.Insert(skeleton->Delay,
                    band.AnchoredMoveXTo(skeleton->To, skeleton->Duration).From(skeleton->From));
  }
  _skeletonSequence = sequence.SetLoops(Endless);
}

void SkeletonsCellController::DisableSkeletonsFull() {
  _skeletonSequence.Kill();
  _skeletonSequence = {};
  for (const Ref<AwardSkeletonAbstract>& skeleton : _skeletons) skeleton->Deactivate(true);
}

void SkeletonsCellController::DisableSkeletonsAnimation() {
  _skeletonSequence.Kill();
  _skeletonSequence = {};
  for (const Ref<AwardSkeletonAbstract>& skeleton : _skeletons) skeleton->Deactivate(false);
}

}  // namespace plumbay
