// Small components of the tournament windows that adapt them to the device and the language: where the
// sparks sit and how large they are on each kind of device, a text flipped back to read normally in a
// right-to-left window, and elements that narrow to fit phones narrower than they were drawn for.
#pragma once

#include "engine/base/math.h"
#include "modules/localization/right_to_left/mirroring.h"
#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/ui_elements/device_specific/device_specific_component.h"

namespace plumbay {

class ILocalizationController;

class TournamentsParticlesLayoutComponent : public UiComponent {
 public:
  static void Describe(TypeBuilder<TournamentsParticlesLayoutComponent>& type);

  void Apply();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnOrientationChanged(MirelScreenOrientation /*orientation*/) { Apply(); }

  Vector3 _phoneScale{1, 1, 1};
  Vector3 _phonePosition{0, -21, 0};
  Vector3 _tabletScale{1.4f, 1.5f, 1};
  Vector3 _tabletPosition{0, -32, 0};
  Vector3 _tabletLandscapeScale{1.25f, 1.3f, 1};
  Vector3 _tabletLandscapePosition{0, -32, 0};
  Ref<IWindowsManager> _manager;
};

// Flips its text back in Arabic, whose windows are mirrored, and aligns it to the other side.
class TournamentsSimpleLocalizedFont : public UiComponent {
 public:
  static void Describe(TypeBuilder<TournamentsSimpleLocalizedFont>& type);

  void Init();

  bool NeedArabicScaleInverse = false;
  bool NeedInversePosition = false;

 protected:
  void OnStart() override;
  void OnDestroyed() override;
  virtual void CreateLocalizationController();
  virtual void OnLanguageChange();

 private:
  Ref<ILocalizationController> _localizationController;
  Ref<TextGraphic> _textField;
  bool _isInitialized = false;
  RectMirroring _rect;
  TextMirroring _text;
};

// On a phone narrower than it was drawn for, an element narrows to the root's width less its offsets.
class ScalerPaginationElement : public UiComponent {
 public:
  static void Describe(TypeBuilder<ScalerPaginationElement>& type);

 protected:
  void OnCreated() override;

 private:
  float _preferredWidth = 328;
  float _offsetX = 20;
  float _offsetY = 20;
  bool _isProportional = false;
};

// The same narrowing after the device-specific layout, against the element's own width, at each turn too.
class LeadebroardsDeviceSpecificComponent : public DeviceSpecificRectTransformComponent {
 public:
  static void Describe(TypeBuilder<LeadebroardsDeviceSpecificComponent>& type);

 protected:
  void OnAwake() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

 private:
  void Narrow();

  float _offsetX = 20;
  float _offsetY = 20;
  bool _isProportional = false;
};

// The width of the rectangle at the top of the object's hierarchy.
float RootWidth(const UiComponent& component);
// Narrows the rectangle to `width`, and to a square when `proportional`.
void NarrowTo(RectTransform& rect, float width, bool proportional);

}  // namespace plumbay
