// The pieces of a map's column: every element takes a height in the column and may carry decorative pieces
// that move behind the path; a node is a piece of path with a few level slots, and a level is one button with
// its locked, current and done looks. Templates in the event's pack set every field; the builder places them.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/ui_component.h"
#include "modules/liveops/ui/map/map_settings.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class Button;
class Image;
class Text;

class MapElementWithBackground : public UiComponent {
 public:
  static void Describe(TypeBuilder<MapElementWithBackground>& type);

  RectTransform& SelfRect() { return SelfRectTransform ? *SelfRectTransform : Rectangle(); }

  Ref<RectTransform> SelfRectTransform;
  Ref<RectTransform> ScalableContentRectTransform;  // Its width follows the path's.
  float MapElementHeight = 0;
  bool IsBackgroundObjectsOnlyHeight = false;  // Nothing to move behind the path, only height.
  Ref<RectTransform> BackgroundObjectsTransform;
};

// Below the first stage.
class MapBottomObject : public MapElementWithBackground {
 public:
  static void Describe(TypeBuilder<MapBottomObject>& type);

  void Setup(bool isEnabled, Color top, Color bottom);

 private:
  Ref<Image> _imageTop;
  Ref<Image> _imageBottom;
};

// One decorative slot of a node, whose x depends on the device and on how it is held.
class MapNodeBackgroundObject : public UiComponent {
 public:
  enum class PositionType { Left, Right, Bottom };

  static void Describe(TypeBuilder<MapNodeBackgroundObject>& type);

  PositionType Positioning() const { return _positioning; }
  void Setup(const Ref<Sprite>& sprite, MirelScreenOrientation orientation, bool isPhone);
  void OnRotate(MirelScreenOrientation orientation);
  const Ref<Image>& GetImage() const { return _image; }

 private:
  PositionType _positioning = PositionType::Left;
  bool _useDifferentOffsets = true;
  int _pointsPhone = 0;
  int _pointsTablet = 0;
  int _pointsTabletLandscape = 0;
  Ref<Image> _image;
  MirelScreenOrientation _orientation = MirelScreenOrientation::Nothing;
  bool _isPhone = true;
};

constexpr auto NamesOf(MapNodeBackgroundObject::PositionType) {
  return NamesInOrder<MapNodeBackgroundObject::PositionType>("Left", "Right", "Bottom");
}

class MapLevel;

class MapNode : public MapElementWithBackground {
 public:
  static void Describe(TypeBuilder<MapNode>& type);

  int LevelsCapacity() const { return static_cast<int>(LevelHolders.size()); }
  int BackgroundCapacity() const { return static_cast<int>(BackgroundObjects.size()); }
  // Gives up slots in the order that RemoveHoldersOrder lists; out of range, nothing.
  void DecreaseCapacity(int capacity);
  Ref<MapLevel> CreateLevelObject(const Ref<MapLevel>& levelTemplate, int index);
  Ref<MapNodeBackgroundObject> GetBackgroundObject(int index) const;
  void SetPathColor(Color color) const;
  void OnOrientationChanged(MirelScreenOrientation orientation) const;
  const std::vector<Ref<MapLevel>>& Levels() const { return _levels; }

  std::vector<Ref<RectTransform>> LevelHolders;
  std::vector<Ref<MapNodeBackgroundObject>> BackgroundObjects;
  std::vector<Ref<RectTransform>> RemoveHoldersOrder;

 protected:
  void OnDestroyed() override;

 private:
  std::vector<Ref<Image>> _mapPathImages;
  std::vector<Ref<MapLevel>> _levels;
};

// A medal above a level button, that flies up and shrinks away when the level is done.
class BadgeController : public UiComponent {
 public:
  static void Describe(TypeBuilder<BadgeController>& type);

  void Setup(const Ref<Sprite>& sprite, bool isShow);
  void SetState(bool isShow, bool isAnimated, Action onDone);
  // Completes the running hide.
  void CloseLogic();
  bool IsShown() const { return _badgeGO && _badgeGO->IsActiveSelf(); }

 protected:
  void OnDestroyed() override { _sequence.Kill(); }

 private:
  Ref<SceneObject> _badgeGO;
  Ref<RectTransform> _badgeRT;
  float _animationBadgeUpDuration = 0.3F;
  float _animationBadgeUpPositionStart = 0.3F;
  float _animationBadgeUpPositionFinish = 0.3F;
  Ease _animationBadgeUpEase = Ease::InOutQuad;
  float _animationBadgeScaleDuration = 0.3F;
  Ease _animationBadgeScaleEase = Ease::InOutQuad;
  Ref<Image> _badgeImage;
  Tween _sequence;
};

class MapLevel : public UiComponent, public IPointerPressHandler {
 public:
  using ClickCallback = std::function<void(int, const Ref<RectTransform>&)>;

  static void Describe(TypeBuilder<MapLevel>& type);

  void Setup(const Ref<MapNode>& parent, int index, MapLevelStateType state, const Ref<Sprite>& medal,
             ClickCallback onClick);
  // Any state may follow any other; leaving Current always brings the pulse back to scale 1. A done level
  // with a medal hands the callback to its badge.
  void SetState(MapLevelStateType state, bool isAnimated, Action callback = nullptr);
  MapLevelStateType State() const { return _state; }
  int Index() const { return _index; }
  RectTransform& RT() { return Rectangle(); }
  const Ref<MapNode>& Parent() const { return _parent; }
  Ref<SceneObject> GetProgressBarParent() const;
  void CloseLogic();
  bool HasBadge() const { return _hasBadge; }
  const Ref<BadgeController>& Badge() const { return _badge; }
  const Ref<Text>& NumberText() const { return _textInstance; }
  float PulseScale() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDestroyed() override { _selectedAnimation.Kill(); }

 private:
  bool IsClickable() const;
  void StopPulse();
  void ShowLocked();
  void ShowCurrent();
  void ShowDone();
  void ShowNumber(bool show);
  void ShowInner(bool show);
  void OnClick();

  Ref<BadgeController> _badge;
  Ref<Button> _button;
  Ref<Image> _contentImage;
  Ref<SceneObject> _statesParent;  // Scaled by the pulse.
  Ref<Text> _textTemplate;
  Ref<RectTransform> _textParent;
  Ref<RectTransform> _innerImageHolder;
  Ref<Sprite> _lockedSprite;
  Vector2 _lockedSize{0};
  Color _lockedColor = Color::White();
  Ref<Sprite> _doneSpriteOut;
  Vector2 _doneSizeOut{0};
  Color _doneColorOut = Color::White();
  Ref<Sprite> _doneSpriteInner;
  Vector2 _doneSizeInner{0};
  Color _doneColorInner = Color::White();
  Ref<Sprite> _currentSprite;
  Vector2 _currentSize{0};
  Color _currentColor = Color::White();
  float _animationScaleValue = 7.0F / 6.0F;
  float _animationScaleDuration = 0.3F;  // One half of a pulse, in seconds.
  Ease _animationScaleEase = Ease::InOutQuad;

  Ref<Image> _innerImage;
  Ref<Text> _textInstance;
  int _index = 0;
  MapLevelStateType _state = MapLevelStateType::Hidden;
  ClickCallback _onClickCallback;
  Tween _selectedAnimation;
  bool _hasBadge = false;
  Ref<MapNode> _parent;
  Connection _click;
};

}  // namespace plumbay
