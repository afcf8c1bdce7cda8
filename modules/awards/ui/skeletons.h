// While a cell waits for its picture it shows placeholder shapes where the icon and the texts will be, each
// with a light band sweeping across it, all in one endless sequence. A picture that cannot be had stops the
// sweep and shows a no-network icon over the shapes.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

enum class StubCellState { None = -1, Off, Loading, NoWifi };

class AwardSkeletonAbstract : public UiComponent {
 public:
  static void Describe(TypeBuilder<AwardSkeletonAbstract>& type);

  virtual void Activate() { ImgMove->SetEnabled(true); }
  // Fully also takes the shapes away.
  virtual void Deactivate(bool /*fully*/) { ImgMove->SetEnabled(false); }

  Ref<Image> ImgMove;     // The band.
  Ref<Image> Background;  // The shape.
  float From = 0;         // Horizontal anchored positions of the band.
  float To = 0;
  float Duration = 1;  // Seconds of one sweep.
  float Delay = 0;     // Into the loop.
};

class AwardSkeletonMainIcon : public AwardSkeletonAbstract {
 public:
  static void Describe(TypeBuilder<AwardSkeletonMainIcon>& type);

  void Activate() override;
  void Deactivate(bool fully) override;

 private:
  Ref<Sprite> _sprite;
  Ref<Component> _mask;  // Cuts the band to the shape.
  ImageType _placeholderImageType = ImageType::Sliced;
};

// The icon of an event cell, whose shape has a size of its own.
class AwardSkeletonMainIconEvent : public AwardSkeletonMainIcon {
 public:
  static void Describe(TypeBuilder<AwardSkeletonMainIconEvent>& type);

  void Activate() override;

 private:
  Vector2 _size{80, 80};
};

class AwardSkeletonTexts : public AwardSkeletonAbstract {
 public:
  static void Describe(TypeBuilder<AwardSkeletonTexts>& type);

  void Activate() override;
  void Deactivate(bool fully) override;

 private:
  Ref<SceneObject> _root;  // The line shapes.
};

class SkeletonsCellController : public UiComponent {
 public:
  static void Describe(TypeBuilder<SkeletonsCellController>& type);

  // Colours the parts from the palette.
  void Activate() const;
  void SetState(StubCellState state);
  StubCellState State() const { return _currentState; }
  bool IsSweeping() const { return _skeletonSequence.IsPlaying(); }

 private:
  void EnableSkeletons();
  void DisableSkeletonsFull();
  void DisableSkeletonsAnimation();
  void ShowNoWifi(bool shown) const;

  Ref<Image> _noWifiIcon;
  std::vector<Ref<AwardSkeletonAbstract>> _skeletons;
  Tween _skeletonSequence;
  StubCellState _currentState = StubCellState::None;
};

}  // namespace plumbay
