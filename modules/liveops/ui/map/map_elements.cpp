/*
 * Holds the parts a map column is built from: elements with backgrounds, nodes that carry levels,
 * badges, and the levels themselves. A node first gives up the holders it does not need, then
 * creates levels in those that remain and destroys them along with itself. A level's look, button
 * and pulse all follow from MapLevel::SetState, which Setup calls first and a pointer release
 * calls again. Tweens are ended through CloseLogic before the objects go.
 */
#include "modules/liveops/ui/map/map_elements.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace plumbay {
namespace {

// A picture added to an object at run time: only shown, never a target of the pointer.
Ref<Image> AddPicture(SceneObject& object) {
  // An image already on the object is reused, so a repeated call adds no second one.
  Ref<Image> image = object.GetComponent<Image>();
  if (!image) image = object.AddComponent<Image>();
  image->SetRaycastTarget(false);
  image->SetImageType(ImageType::Simple);
  return image;
}

// With both anchors on one point, the size delta is the size itself.
void Centre(RectTransform& rect, Vector2 size) {
  rect.SetAnchors({Vector2(0.5F), Vector2(0.5F)});
  rect.SetAnchoredPosition(Vector2(0));
  rect.SetSizeDelta(size);
}

// With stretched anchors the size delta is added to the parent's size: -10 in a parent 100 wide
// gives 90, and 0 fills it.
void Stretch(RectTransform& rect, Vector2 sizeDelta) {
  rect.SetAnchors(Anchors::Stretch());
  rect.SetAnchoredPosition(Vector2(0));
  rect.SetSizeDelta(sizeDelta);
}

}  // namespace

void MapElementWithBackground::Describe(TypeBuilder<MapElementWithBackground>& type) {
  using Self = MapElementWithBackground;
  type.Base<UiComponent>()
      .OptionalField("selfRectTransform", &Self::SelfRectTransform)
      .OptionalField("scalableContentRectTransform", &Self::ScalableContentRectTransform)
      .Field("mapElementHeight", &Self::MapElementHeight)
      .OptionalField("isBackgroundObjectsOnlyHeight", &Self::IsBackgroundObjectsOnlyHeight)
      .OptionalField("backgroundObjectsTransform", &Self::BackgroundObjectsTransform);
}

void MapBottomObject::Describe(TypeBuilder<MapBottomObject>& type) {
  type.Base<MapElementWithBackground>()
      .OptionalField("imageTop", &MapBottomObject::_imageTop)
      .OptionalField("imageBottom", &MapBottomObject::_imageBottom);
}

// Either image may be absent. A disabled one keeps the colour it had.
void MapBottomObject::Setup(bool isEnabled, Color top, Color bottom) {
  for (const auto& [image, color] : {std::pair{_imageTop, top}, std::pair{_imageBottom, bottom}}) {
    if (!image) continue;
    image->SetEnabled(isEnabled);
    if (isEnabled) image->SetColor(color);
  }
}

void MapNodeBackgroundObject::Describe(TypeBuilder<MapNodeBackgroundObject>& type) {
  using Self = MapNodeBackgroundObject;
  type.Base<UiComponent>()
      .Field("positioning", &Self::_positioning)
      .OptionalField("useDifferentOffsets", &Self::_useDifferentOffsets)
      .OptionalField("pointsPhone", &Self::_pointsPhone)
      .OptionalField("pointsTablet", &Self::_pointsTablet)
      .OptionalField("pointsTabletLandscape", &Self::_pointsTabletLandscape);
}

void MapNodeBackgroundObject::Setup(const Ref<Sprite>& sprite, MirelScreenOrientation orientation,
                                    bool isPhone) {
  _isPhone = isPhone;
  // Without a sprite an existing image is only hidden, so a later Setup can use it again.
  if (!sprite) {
    if (_image) _image->SetEnabled(false);
    return;
  }
  if (!_image) {
    _image = AddPicture(Owner());
    // Kept off until it has a sprite, so that no blank picture shows.
    _image->SetEnabled(false);
    _image->SetPreserveAspect(true);
  }
  _image->SetSprite(sprite);
  _image->SetEnabled(true);
  // This must follow SetEnabled, since OnRotate leaves a disabled image where it is.
  if (_useDifferentOffsets) OnRotate(orientation);
}

void MapNodeBackgroundObject::OnRotate(MirelScreenOrientation orientation) {
  // `_orientation` is stored only when the piece is really placed, so a piece hidden during a
  // rotation is still placed when it is next set up.
  if (!_image || !_image->IsEnabled() || !_useDifferentOffsets || orientation == _orientation) return;
  _orientation = orientation;
  const bool upright = Overlap(orientation, MirelScreenOrientation::Portrait);
  // Upright, phones and tablets have a value each; otherwise one value serves both. With 40, 60
  // and 90, an upright phone gets 40, an upright tablet 60, and landscape 90.
  const int x = upright ? (_isPhone ? _pointsPhone : _pointsTablet) : _pointsTabletLandscape;
  Rectangle().SetAnchoredX(static_cast<float>(x));
}

void MapNode::Describe(TypeBuilder<MapNode>& type) {
  using Self = MapNode;
  type.Base<MapElementWithBackground>()
      .OptionalField("mapPathImages", &Self::_mapPathImages)
      .Field("levelHolders", &Self::LevelHolders)
      .OptionalField("backgroundObjects", &Self::BackgroundObjects)
      .OptionalField("removeHoldersOrder", &Self::RemoveHoldersOrder);
}

// Shrinks the node to `capacity` holders; a capacity below zero or above the present one changes
// nothing. Going from 5 to 3 gives up two: the first two in RemoveHoldersOrder, or, when that list
// names fewer than two, the first two of LevelHolders. It has to run before levels are created,
// because their indices count the holders that remain.
void MapNode::DecreaseCapacity(int capacity) {
  if (capacity < 0 || capacity > LevelsCapacity()) return;
  const int giveUp = LevelsCapacity() - capacity;
  if (std::cmp_less(RemoveHoldersOrder.size(), giveUp)) {
    // Only the list entries go; the holder objects themselves stay in the scene.
    LevelHolders.erase(LevelHolders.begin(), LevelHolders.begin() + giveUp);
    return;
  }
  for (int i = 0; i < giveUp; ++i) std::erase(LevelHolders, RemoveHoldersOrder[i]);
}

Ref<MapLevel> MapNode::CreateLevelObject(const Ref<MapLevel>& levelTemplate, int index) {
  if (index < 0 || index >= LevelsCapacity()) return nullptr;
  Ref<MapLevel> level = Instantiate(levelTemplate, Ref<SceneObject>(&LevelHolders[index]->Owner()));
  // Remembered so that OnDestroyed can destroy the level with its node.
  _levels.push_back(level);
  return level;
}

// The result can be null even for a good index, as entries in the list may be empty.
Ref<MapNodeBackgroundObject> MapNode::GetBackgroundObject(int index) const {
  if (index < 0 || index >= BackgroundCapacity()) return nullptr;
  return BackgroundObjects[index];
}

void MapNode::SetPathColor(Color color) const {
  for (const Ref<Image>& image : _mapPathImages) {
    if (image) image->SetColor(color);
  }
}

void MapNode::OnOrientationChanged(MirelScreenOrientation orientation) const {
  for (const Ref<MapNodeBackgroundObject>& piece : BackgroundObjects) {
    if (piece) piece->OnRotate(orientation);
  }
}

void MapNode::OnDestroyed() {
  for (const Ref<MapLevel>& level : _levels) {
    // A level may have been destroyed before its node, so each reference is checked.
    if (level) level->Owner().Destroy();
  }
  _levels.clear();
}

void BadgeController::Describe(TypeBuilder<BadgeController>& type) {
  using Self = BadgeController;
  type.Base<UiComponent>()
      .Field("badgeGO", &Self::_badgeGO)
      .Field("badgeRT", &Self::_badgeRT)
      .OptionalField("animationBadgeUpDuration", &Self::_animationBadgeUpDuration)
      .OptionalField("animationBadgeUpPositionStart", &Self::_animationBadgeUpPositionStart)
      .OptionalField("animationBadgeUpPositionFinish", &Self::_animationBadgeUpPositionFinish)
      .OptionalField("animationBadgeUpEase", &Self::_animationBadgeUpEase)
      .OptionalField("animationBadgeScaleDuration", &Self::_animationBadgeScaleDuration)
      .OptionalField("animationBadgeScaleEase", &Self::_animationBadgeScaleEase);
}

// A badge shows only when it has a picture: without a sprite it is hidden, whatever `isShow` says.
void BadgeController::Setup(const Ref<Sprite>& sprite, bool isShow) {
  if (sprite) {
    if (!_badgeImage) {
      _badgeImage = AddPicture(*_badgeGO);
      _badgeImage->SetPreserveAspect(true);
    }
    _badgeImage->SetSprite(sprite);
  }
  SetState(isShow && sprite, /*isAnimated=*/false, nullptr);
}

void BadgeController::SetState(bool isShow, bool isAnimated, Action onDone) {
  if (!isAnimated) {
    _badgeGO->SetActive(isShow);
    return;
  }
  // Only hiding is animated; a badge to be shown appears at once and reports so straight away.
  if (isShow) {
    _badgeGO->SetActive(true);
    if (onDone) onDone();
    return;
  }
  // An earlier hide is brought to its end, not dropped halfway, so the new one starts from the
  // badge's normal place and size.
  _sequence.Kill(Finish::Complete);
  _sequence =
      Tweens::NewSequence(this)
          .Append(_badgeRT->AnchoredMoveYTo(_animationBadgeUpPositionFinish, _animationBadgeUpDuration)
                      .SetEase(_animationBadgeUpEase))
          .Append(Tweens::Scale(*_badgeGO, Vector3(0), _animationBadgeScaleDuration)
                      .SetEase(_animationBadgeScaleEase))
          .AppendCallback([this] {
            // Hidden first, then put back at its start height and full scale; otherwise the next
            // show would bring up a badge shrunk to nothing.
            _badgeGO->SetActive(false);
            _badgeRT->SetAnchoredY(_animationBadgeUpPositionStart);
            _badgeGO->SetLocalScale(Vector3(1));
          })
          .SetUnscaled()
          .OnComplete([this, onDone = std::move(onDone)] {
            // Cleared before the callback, which may start a new sequence that must not be
            // overwritten.
            _sequence = {};
            if (onDone) onDone();
          });
}

void BadgeController::CloseLogic() { _sequence.Kill(Finish::Complete); }

void MapLevel::Describe(TypeBuilder<MapLevel>& type) {
  using Self = MapLevel;
  type.Base<UiComponent>()
      .Field("badge", &Self::_badge)
      .Field("button", &Self::_button)
      .Field("contentImage", &Self::_contentImage)
      .Field("statesParent", &Self::_statesParent)
      .Field("textTemplate", &Self::_textTemplate)
      .Field("textParent", &Self::_textParent)
      .Field("innerImageHolder", &Self::_innerImageHolder)
      .OptionalField("lockedSprite", &Self::_lockedSprite)
      .OptionalField("lockedSize", &Self::_lockedSize)
      .OptionalField("lockedColor", &Self::_lockedColor)
      .OptionalField("doneSpriteOut", &Self::_doneSpriteOut)
      .OptionalField("doneSizeOut", &Self::_doneSizeOut)
      .OptionalField("doneColorOut", &Self::_doneColorOut)
      .OptionalField("doneSpriteInner", &Self::_doneSpriteInner)
      .OptionalField("doneSizeInner", &Self::_doneSizeInner)
      .OptionalField("doneColorInner", &Self::_doneColorInner)
      .OptionalField("currentSprite", &Self::_currentSprite)
      .OptionalField("currentSize", &Self::_currentSize)
      .OptionalField("currentColor", &Self::_currentColor)
      .OptionalField("animationScaleValue", &Self::_animationScaleValue)
      .OptionalField("animationScaleDuration", &Self::_animationScaleDuration)
      .OptionalField("animationScaleEase", &Self::_animationScaleEase);
}

void MapLevel::Setup(const Ref<MapNode>& parent, int index, MapLevelStateType state, const Ref<Sprite>& medal,
                     ClickCallback onClick) {
  // Set before SetState, because showing the level as current writes the number from `_index`.
  _index = index;
  _onClickCallback = std::move(onClick);
  _parent = parent;
  SetState(state, /*isAnimated=*/false);
  _hasBadge = static_cast<bool>(medal);
  _badge->Setup(medal, _hasBadge);
  _click = _button->Clicked.Connect([this] { OnClick(); });
}

// Ends the pulse and puts the scale back to 1, since the pulse may have been stopped at any point
// of its swing. It looks at `_state`, so it must run while that still holds the state being left.
void MapLevel::StopPulse() {
  _selectedAnimation.Kill(Finish::Complete);
  _selectedAnimation = {};
  if (_state == MapLevelStateType::Current) _statesParent->SetLocalScale(Vector3(1));
}

// Each state sets whether the object is active, what it shows and whether the button reacts; only
// a current level can be pressed. Setting the same state again is allowed and rebuilds the look,
// which OnPointerUp relies on.
void MapLevel::SetState(MapLevelStateType state, bool isAnimated, Action callback) {
  // Must come before `_state` changes, or a level leaving Current would keep its pulsed scale.
  StopPulse();
  _state = state;
  switch (state) {
    case MapLevelStateType::Hidden:
      Owner().SetActive(false);
      _button->SetInteractable(false);
      break;
    case MapLevelStateType::Locked:
      Owner().SetActive(true);
      ShowLocked();
      _button->SetInteractable(false);
      break;
    case MapLevelStateType::Current:
      Owner().SetActive(true);
      ShowCurrent();
      _button->SetInteractable(true);
      // Swings between the present scale and the target without end, so it runs until StopPulse.
      _selectedAnimation =
          Tweens::Scale(*_statesParent, Vector3(_animationScaleValue), _animationScaleDuration)
              .SetEase(_animationScaleEase)
              .SetLoops(Endless, Loop::ThereAndBack)
              .SetUnscaled();
      break;
    case MapLevelStateType::Done:
      Owner().SetActive(true);
      ShowDone();
      _button->SetInteractable(false);
      if (_hasBadge) {
        // The badge takes over the callback, and the return keeps the moved-from one from being
        // used below.
        _badge->SetState(false, isAnimated, std::move(callback));
        return;
      }
      break;
    default:
      return;
  }
  if (callback) callback();
}

// The label is made when first needed and then only switched on and off. Indices start at 0 and
// the text at 1, so level 0 reads "1".
void MapLevel::ShowNumber(bool show) {
  if (!show) {
    if (_textInstance) _textInstance->Owner().SetActive(false);
    return;
  }
  if (!_textInstance) {
    _textInstance = Instantiate(_textTemplate, Ref<SceneObject>(&_textParent->Owner()));
    _textInstance->Rectangle().SetSizeDelta(Vector2(0));
  }
  _textInstance->Owner().SetActive(true);
  _textInstance->SetText(std::to_string(_index + 1));
}

void MapLevel::ShowInner(bool show) {
  if (!show) {
    // Before the first done state there is no inner image, and the holder is left as it is.
    if (_innerImage) _innerImageHolder->Owner().SetActive(false);
    return;
  }
  if (!_innerImage) _innerImage = AddPicture(_innerImageHolder->Owner());
  _innerImageHolder->Owner().SetActive(true);
  Centre(*_innerImageHolder, _doneSizeInner);
  _innerImage->SetSprite(_doneSpriteInner);
  _innerImage->SetColor(_doneColorInner);
}

void MapLevel::ShowLocked() {
  ShowNumber(false);
  ShowInner(false);
  // `_lockedSize` is a full size, whereas the current and done sizes are differences from the
  // parent's size, because those looks stretch.
  Centre(_contentImage->Rectangle(), _lockedSize);
  _contentImage->SetImageType(ImageType::Simple);
  _contentImage->SetSprite(_lockedSprite);
  _contentImage->SetColor(_lockedColor);
}

void MapLevel::ShowCurrent() {
  ShowNumber(true);
  ShowInner(false);
  Stretch(_contentImage->Rectangle(), _currentSize);
  _contentImage->SetSprite(_currentSprite);
  _contentImage->SetColor(_currentColor);
}

void MapLevel::ShowDone() {
  ShowNumber(false);
  ShowInner(true);
  Stretch(_contentImage->Rectangle(), _doneSizeOut);
  _contentImage->SetSprite(_doneSpriteOut);
  _contentImage->SetColor(_doneColorOut);
}

Ref<SceneObject> MapLevel::GetProgressBarParent() const { return _statesParent; }

// The pulse scales all axes alike, so one of them is enough.
float MapLevel::PulseScale() const { return _statesParent->LocalScale().x; }

void MapLevel::CloseLogic() {
  StopPulse();
  if (_badge) _badge->CloseLogic();
}

// The button is interactable only in the current state, so this also tells the pointer handlers
// that the level has a pulse.
bool MapLevel::IsClickable() const { return _button && _button->IsInteractable(); }

// The level rests at its normal scale while it is held down.
void MapLevel::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsClickable()) StopPulse();
}

void MapLevel::OnPointerUp(const PointerEvent& /*event*/) {
  // Setting the same state again restarts the pulse that the press stopped. No callback is passed,
  // so nothing is reported.
  if (IsClickable()) SetState(_state, /*isAnimated=*/false);
}

void MapLevel::OnClick() {
  // Passes the zero-based index, not the number shown, and the button's rectangle.
  if (_onClickCallback) _onClickCallback(_index, Ref<RectTransform>(&_button->Rectangle()));
}

}  // namespace plumbay
