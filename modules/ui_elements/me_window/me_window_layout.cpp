/*
 * Places the list, the panel and the fade image from the tab bar's height and the kind of device.
 * Configure sets the columns and rewinds the list, and checks two frames later whether the list
 * needs to scroll. The panel's inner padding is set separately, since it can differ from entry to
 * entry.
 */
#include "modules/ui_elements/me_window/me_window_layout.h"

#include "modules/core/screen/screen_utils.h"

namespace plumbay {
namespace {

float ForDevice(float phone, float tabletPortrait, float tabletLandscape) {
  if (!ScreenUtils::IsTablet()) return phone;
  return ScreenUtils::IsLandscape() ? tabletLandscape : tabletPortrait;
}

// Zero offsets make the rect fill its share exactly: with 0.413 the list spans 0 to 0.413 and the
// panel 0.413 to 1.
void SpanColumns(RectTransform& rect, float from, float to) {
  rect.SetAnchors({{from, 0}, {to, 1}});
  rect.SetOffsets(Vector2(0), Vector2(0));
}

}  // namespace

void MeWindowLayoutConfigurator::Describe(TypeBuilder<MeWindowLayoutConfigurator>& type) {
  type.Base<Behaviour>()
      .Field("controlsRectTransform", &MeWindowLayoutConfigurator::_controlsRectTransform)
      .Field("controlsScrollRect", &MeWindowLayoutConfigurator::_controlsScrollRect)
      .Field("verticalSeparator", &MeWindowLayoutConfigurator::_verticalSeparator)
      .Field("contentRectTransform", &MeWindowLayoutConfigurator::_contentRectTransform)
      .Field("innerContentParent", &MeWindowLayoutConfigurator::_innerContentParent)
      .Field("fadeImageRect", &MeWindowLayoutConfigurator::_fadeImageRect)
      .Field("fullRect", &MeWindowLayoutConfigurator::_fullRect);
}

void MeWindowLayoutConfigurator::Configure(float tabBarHeight, const MeWindowLayoutSettings& layout) {
  _contentRectTransform->Owner().SetActive(true);
  RectTransform& viewport = _controlsScrollRect->Viewport();
  viewport.SetOffsetMin({viewport.OffsetMin().x, tabBarHeight});
  _controlsScrollRect->Content()->SetAnchoredY(0);
  // By then the safe area has had its say. The window itself may still be inactive.
  _routines.Start(CallAfterFrames(2, Guarded(this, [this] { UpdateScrollAvailability(); })));

  const bool isTablet = ScreenUtils::IsTablet();
  const float share =
      ForDevice(1, layout.TabletPortraitScreenPartControls, layout.TabletLandscapeScreenPartControls);
  _verticalSeparator->SetActive(isTablet);
  SpanColumns(*_controlsRectTransform, 0, share);
  SpanColumns(*_contentRectTransform, isTablet ? share : 0, 1);
  // Must follow SpanColumns, whose zero offsets would undo the shift. Both columns span the full
  // width on phones, so a list 390 wide puts the panel at x 390.
  if (!isTablet) _contentRectTransform->SetAnchoredX(_controlsRectTransform->Width());
}

void MeWindowLayoutConfigurator::UpdateFadeImageSize(float tabBarHeight) const {
  // With a safe area y of 34 and a tab bar of 80 the delta is -114, taken off the bottom because
  // the top edge is fixed.
  _fadeImageRect->SetSizeDelta({0, -(ScreenUtils::ScaledSafeArea(_fullRect->GetRect()).y + tabBarHeight)});
}

void MeWindowLayoutConfigurator::UpdateInnerContentLayout(
    float tabBarHeight, const MeWindowElementContentPaddingSettings& padding,
    const MeWindowLayoutSettings& layout) const {
  // An override replaces the defaults for all devices together: one that sets only PhoneValue
  // gives tablets 0, not 16 or 56.
  const float side =
      padding.OverridePadding
          ? ForDevice(padding.PhoneValue, padding.TabletPortraitValue, padding.TabletLandscapeValue)
          : ForDevice(layout.PhonesDefaultPaddingContent, layout.TabletPortraitDefaultPaddingContent,
                      layout.TabletLandscapeDefaultPaddingContent);
  _innerContentParent->SetAnchors(Anchors::Stretch());
  _innerContentParent->SetOffsets({side, tabBarHeight}, {-side, _innerContentParent->OffsetMax().y});
}

void MeWindowLayoutConfigurator::UpdateScrollAvailability() const {
  const bool scrolls = _controlsScrollRect->Content()->Height() >= _controlsScrollRect->Viewport().Height();
  _controlsScrollRect->SetScrolls(AxisY, scrolls);
  // A list that shrank while scrolled would otherwise stay displaced, with no scrolling left to
  // bring it back.
  if (!scrolls) ResetScrollPosition();
}

}  // namespace plumbay
