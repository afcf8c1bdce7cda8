/*
 * Lays out the popup's panel from top to bottom in two passes that share no state but the
 * rectangles themselves. ConfigureWidth fits the panel to the root and gives it the root's full
 * height for the time being. ConfigureHeight then stacks title, content and buttons and cuts the
 * panel to the height they took. Running the passes the other way round would leave the panel at
 * full height.
 */
#include "modules/rewarded/popup/ui_configurator.h"

#include "engine/base/type_table.h"
#include "modules/rewarded/content/popup_content.h"

namespace plumbay {

void RewardedUiConfigurator::Describe(TypeBuilder<RewardedUiConfigurator>& type) {
  using Self = RewardedUiConfigurator;
  type.Base<Behaviour>()
      .Field("root", &Self::_rootRectTransform)
      .Field("content", &Self::_contentRectTransform)
      .Field("innerContent", &Self::_innerContentRectTransform)
      .Field("title", &Self::_titleRectTransform)
      .Field("buttons", &Self::_buttonsRectTransforms)
      .Field("minBounds", &Self::_minBounds)
      .Field("minBoundsBottom", &Self::_minBoundsBottom)
      .Field("maxWidth", &Self::_maxWidth)
      .Field("maxWidthBottomContent", &Self::_maxWidthBottomContent)
      .Field("defaultInnerContentOffset", &Self::_defaultInnerContentOffset)
      .Field("bottomInnerContentOffset", &Self::_bottomInnerContentOffset)
      .Field("spaceBeforeTitle", &Self::_spaceBeforeTitle)
      .Field("minTitleHeight", &Self::_minTitleHeight)
      .Field("spaceBetweenButtons", &Self::_spaceBetweenButtons)
      .Field("buttonSize", &Self::_buttonSize)
      .Field("spaceAfterAll", &Self::_spaceAfterAll)
      .Field("spaceAfterAllBottomContent", &Self::_spaceAfterAllBottomContent);
}

void RewardedUiConfigurator::ConfigureWidth(bool isBottomPopup) const {
  // Room is what remains after a margin on both sides. With the default values a root 375 wide
  // leaves 343 for a centred popup, which the maximum cuts to 327; a root 320 wide gives 288.
  const float room = _rootRectTransform->Width() - 2 * (isBottomPopup ? _minBoundsBottom : _minBounds);
  const float width = std::min(room, isBottomPopup ? _maxWidthBottomContent : _maxWidth);
  _contentRectTransform->SetSizeDelta({width, _rootRectTransform->Height()});

  const float inset = isBottomPopup ? _bottomInnerContentOffset : _defaultInnerContentOffset;
  RectTransform& inner = *_innerContentRectTransform;
  // Only the left and right offsets change; the vertical ones are read back and kept.
  inner.SetOffsets({inset, inner.OffsetMin().y}, {-inset, inner.OffsetMax().y});
}

void RewardedUiConfigurator::ConfigureHeight(const RewardedPopupContentBase& content, bool hasSpecial,
                                             float preferredTitleHeight, bool isTitleEnabled,
                                             bool isBottomPopup) const {
  // A disabled title takes neither height nor the space before it, so the content starts at the
  // very top.
  const float titleHeight = isTitleEnabled ? std::max(preferredTitleHeight, _minTitleHeight) : 0;
  _titleRectTransform->SetHeight(titleHeight);

  float top = isTitleEnabled ? _spaceBeforeTitle + titleHeight : 0;
  content.Rectangle().PlaceFromEdge(Edge::Top, top, content.GetHeight());
  top += content.GetHeight();

  const float step = _buttonSize + _spaceBetweenButtons;
  // Slot 0 belongs to the special button. Without one it is skipped and left where it was, and the
  // other buttons move up to fill the gap.
  for (std::size_t slot = hasSpecial ? 0 : 1; slot < _buttonsRectTransforms.size(); ++slot) {
    _buttonsRectTransforms[slot]->PlaceFromEdge(Edge::Top, top, _buttonSize);
    top += step;
  }
  // The cancel slot has still been placed above; only its height is taken out of the total.
  if (isBottomPopup) top -= step;  // A cross stands in for the cancel button.
  const float spaceAfter = isBottomPopup ? _spaceAfterAllBottomContent : _spaceAfterAll;
  // Each button added a gap after itself, so the last gap comes off again. With default values, a
  // 28 high title, content of 100 and no special button, top is 280: a centred panel becomes 286
  // high and a bottom one 240.
  _contentRectTransform->SetHeight(top - _spaceBetweenButtons + spaceAfter);
}

}  // namespace plumbay
