/*
 * Fits tournament elements to the device and the language. The particles and the narrowing
 * elements ask for the kind of device and set their rectangle from serialized values, on creation
 * and, for two of them, again at each turn. The localized text saves its unmirrored layout once,
 * then applies the mirroring from that saved state at each language change. The narrowing
 * components share two free functions, one measuring the root and one resizing.
 */
#include "modules/tournaments/ui/layout/tournaments_layout_components.h"

#include "modules/core/screen/screen_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {

void TournamentsParticlesLayoutComponent::Describe(TypeBuilder<TournamentsParticlesLayoutComponent>& type) {
  type.Base<UiComponent>()
      .OptionalField("phoneScale", &TournamentsParticlesLayoutComponent::_phoneScale)
      .OptionalField("phonePosition", &TournamentsParticlesLayoutComponent::_phonePosition)
      .OptionalField("tabletScale", &TournamentsParticlesLayoutComponent::_tabletScale)
      .OptionalField("tabletPosition", &TournamentsParticlesLayoutComponent::_tabletPosition)
      .OptionalField("tabletLandscapeScale", &TournamentsParticlesLayoutComponent::_tabletLandscapeScale)
      .OptionalField("tabletLandscapePosition",
                     &TournamentsParticlesLayoutComponent::_tabletLandscapePosition);
}

void TournamentsParticlesLayoutComponent::OnCreated() {
  // The tournaments' own windows manager; without the module's screens there is none, and turns go unnoticed.
  const TournamentsController* controller = TournamentsController::Instance();
  if (controller && controller->Data() && controller->Data()->UiAdapter) {
    if (IWindowsManager* windows = controller->Data()->UiAdapter->GetWindowsManager()) _manager = windows;
  }
  if (_manager)
    _manager->OrientationChanged.Add(this, &TournamentsParticlesLayoutComponent::OnOrientationChanged);
  // Runs with or without a manager, so the first layout is right even where turns are not
  // followed.
  Apply();
}

void TournamentsParticlesLayoutComponent::OnDestroyed() {
  if (_manager) _manager->OrientationChanged.RemoveAll(this);
  UiComponent::OnDestroyed();
}

void TournamentsParticlesLayoutComponent::Apply() {
  const bool tablet = ScreenUtils::IsTablet();
  // Landscape counts on tablets alone; a phone takes the phone values whichever way it is held.
  const bool landscape = tablet && ScreenUtils::IsLandscape();
  const Vector3 position = !tablet ? _phonePosition : landscape ? _tabletLandscapePosition : _tabletPosition;
  const Vector3 scale = !tablet ? _phoneScale : landscape ? _tabletLandscapeScale : _tabletScale;
  // The z of the position is not used, while the scale below is applied on all three axes.
  Rectangle().SetAnchoredPosition({position.x, position.y});
  Owner().SetLocalScale(scale);
}

void TournamentsSimpleLocalizedFont::Describe(TypeBuilder<TournamentsSimpleLocalizedFont>& type) {
  type.Base<UiComponent>()
      .OptionalField("needArabicScaleInverse", &TournamentsSimpleLocalizedFont::NeedArabicScaleInverse)
      .OptionalField("needInversePosition", &TournamentsSimpleLocalizedFont::NeedInversePosition);
}

void TournamentsSimpleLocalizedFont::OnStart() {
  // Set-up may come early and the normal start later; a second pass would save a layout that is
  // already mirrored and subscribe twice.
  if (_isInitialized) return;
  _textField = GetComponent<TextGraphic>();
  // An inactive object may be set up early; its text then lies inside it.
  if (!_textField && !Owner().IsActiveInHierarchy()) {
    const auto inside = Owner().GetComponentsInChildren<TextGraphic>(Search::IncludeInactive);
    if (!inside.empty()) _textField = inside.front();
  }
  // The layout is saved before Init, which may mirror it at once.
  _rect.Save(Rectangle());
  if (_textField) _text.Save(Owner(), *_textField);
  // Must be set before Init, as OnLanguageChange returns at once while it is false.
  _isInitialized = true;
  Init();
  // Init has just fetched the controller, so the subscription has to follow it.
  if (_localizationController)
    _localizationController->OnLanguageChange.Add(this, &TournamentsSimpleLocalizedFont::OnLanguageChange);
}

void TournamentsSimpleLocalizedFont::Init() {
  CreateLocalizationController();
  OnLanguageChange();
}

void TournamentsSimpleLocalizedFont::OnDestroyed() {
  if (_isInitialized && _localizationController) _localizationController->OnLanguageChange.RemoveAll(this);
  UiComponent::OnDestroyed();
}

void TournamentsSimpleLocalizedFont::CreateLocalizationController() {
  _localizationController = LocalizationControllerBase::Instance();
}

void TournamentsSimpleLocalizedFont::OnLanguageChange() {
  if (!NeedArabicScaleInverse || !_isInitialized) return;
  const bool arabic = _localizationController && _localizationController->IsArabic();
  // Called for other languages too, with the flag false, so that a switch away from Arabic also
  // reaches the element. Without a controller the language counts as not Arabic.
  _rect.Apply(Rectangle(), arabic, NeedInversePosition);
  if (_textField) _text.Apply(Owner(), *_textField, arabic);
}

// Climbs to the topmost parent and measures its rectangle. If that object has no RectTransform,
// the component's own width is returned, so LeadebroardsDeviceSpecificComponent then finds nothing
// to narrow.
float RootWidth(const UiComponent& component) {
  Ref<SceneObject> top(&component.Owner());
  while (top->Parent()) top = top->Parent();
  const Ref<RectTransform> rect = top->GetComponent<RectTransform>();
  return rect ? rect->Width() : component.Rectangle().Width();
}

void NarrowTo(RectTransform& rect, float width, bool proportional) {
  // When proportional, a width of 280 gives 280 by 280; otherwise the height is read before the
  // width is set and then put back.
  const float height = proportional ? width : rect.Height();
  rect.SetWidth(width);
  rect.SetHeight(height);
}

void ScalerPaginationElement::Describe(TypeBuilder<ScalerPaginationElement>& type) {
  type.Base<UiComponent>()
      .OptionalField("preferredWidth", &ScalerPaginationElement::_preferredWidth)
      .OptionalField("offsetX", &ScalerPaginationElement::_offsetX)
      .OptionalField("offsetY", &ScalerPaginationElement::_offsetY)
      .OptionalField("isProportional", &ScalerPaginationElement::_isProportional);
}

void ScalerPaginationElement::OnCreated() {
  if (ScreenUtils::IsTablet()) return;
  const float root = RootWidth(*this);
  // Both offsets come off the width. With the defaults, a root 320 wide is below 328, so the
  // element becomes 320 - 20 - 20 = 280 wide; a root of 328 or more leaves it as drawn.
  if (root < _preferredWidth) NarrowTo(Rectangle(), root - _offsetX - _offsetY, _isProportional);
}

void LeadebroardsDeviceSpecificComponent::Describe(TypeBuilder<LeadebroardsDeviceSpecificComponent>& type) {
  type.Base<DeviceSpecificRectTransformComponent>()
      .OptionalField("offsetX", &LeadebroardsDeviceSpecificComponent::_offsetX)
      .OptionalField("offsetY", &LeadebroardsDeviceSpecificComponent::_offsetY)
      .OptionalField("isProportional", &LeadebroardsDeviceSpecificComponent::_isProportional);
}

void LeadebroardsDeviceSpecificComponent::OnAwake() {
  DeviceSpecificRectTransformComponent::OnAwake();
  // Comes after the base class, whose device-specific layout is what gets narrowed; the same order
  // holds at each turn.
  Narrow();
}

void LeadebroardsDeviceSpecificComponent::OnOrientationChanged(MirelScreenOrientation orientation) {
  DeviceSpecificRectTransformComponent::OnOrientationChanged(orientation);
  Narrow();
}

void LeadebroardsDeviceSpecificComponent::Narrow() {
  if (ScreenUtils::IsTablet()) return;
  const float root = RootWidth(*this);
  // Compares with the current width, so a repeat does no harm: an element 360 wide under a root of
  // 320 becomes 280 with the default offsets, and the next call finds 280 within 320 and leaves
  // it.
  if (root < Rectangle().Width()) NarrowTo(Rectangle(), root - _offsetX - _offsetY, _isProportional);
}

}  // namespace plumbay
