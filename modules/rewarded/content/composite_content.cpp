/*
 * Builds the standard body of an offer by stacking parts from the top down and adding up their
 * heights. The composite gets its parts through AddPart, then its own Setup runs ConfigureUi,
 * which sets up each part with the same offer and manager and places it under the one before. The
 * picture part decides by the offer whether a counter shows, and which of its two counters. The
 * total returned becomes the height of the whole block.
 */
#include "modules/rewarded/content/composite_content.h"

#include "engine/base/type_table.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

void RewardedPopupContentPartSprite::Describe(TypeBuilder<RewardedPopupContentPartSprite>& type) {
  using Self = RewardedPopupContentPartSprite;
  type.Base<RewardedPopupContentPart>()
      .Field("icon", &Self::_icon)
      .Field("countedBackground", &Self::_countedBackground)
      .Field("counterRoot", &Self::_counterRoot)
      .Field("counterRootBottomContent", &Self::_counterRootBottomContent)
      .Field("counterText", &Self::_counterText)
      .Field("counterTextBottomContent", &Self::_counterTextBottomContent)
      .Field("counterFont", &Self::_counterFont)
      .Field("iconPositionYBottomContent", &Self::_iconPositionYBottomContent)
      .Field("offset", &Self::_offset)
      .Field("offsetsBottomContent", &Self::_offsetsBottomContent)
      .Field("counterMinWidth", &Self::_counterMinWidth)
      .Field("counterOffsets", &Self::_counterOffsets)
      .Field("countedHeight", &Self::_countedHeight);
}

float RewardedPopupContentPartSprite::ConfigureUi() {
  const RewardedItem& item = _rewardedItem;
  // In a bottom popup the counter alone does not bring up the background; ShowGraphicBackground
  // does so in either layout.
  _countedBackground->SetEnabled(item.ShowGraphicBackground || (item.WithCounter && !IsBottom()));
  _counterRoot->Owner().SetActive(item.WithCounter && !IsBottom());
  _counterRootBottomContent->Owner().SetActive(item.WithCounter && IsBottom());
  if (item.WithCounter) ShowCounter();

  ShowPicture(*_icon);
  if (IsBottom()) _icon->Rectangle().SetAnchoredY(_iconPositionYBottomContent);
  // A bare picture takes the sprite's native height, so ShowPicture has to run first. A backed or
  // counted one in a centred popup takes the fixed _countedHeight, 125 by default, whatever the
  // sprite's size.
  const bool isBare = IsBottom() || !(item.ShowGraphicBackground || item.WithCounter);
  return isBare ? _icon->NativeSize().y : _countedHeight;
}

void RewardedPopupContentPartSprite::ShowCounter() const {
  // The manager's own formatted amount wins; an empty one falls back to the localized count.
  const std::string& formatted = _rewardedManager->CountRewardsFormatted();
  (IsBottom() ? _counterTextBottomContent : _counterText)
      ->SetText(formatted.empty() ? AmountText() : formatted);
  if (IsBottom()) return;
  // FitCounter measures the text, so its font has to be in place by then.
  _counterFont->Start();
  FitCounter(*_counterRoot, *_counterText, _counterMinWidth, _counterOffsets);
}

void RewardedPopupContentPartText::Describe(TypeBuilder<RewardedPopupContentPartText>& type) {
  using Self = RewardedPopupContentPartText;
  type.Base<RewardedPopupContentPart>()
      .Field("text", &Self::_text)
      .Field("offsetTop", &Self::_offsetTop)
      .Field("offsetBottom", &Self::_offsetBottom)
      .Field("offsetsBottomContent", &Self::_offsetsBottomContent);
}

void RewardedPopupContentComposite::Describe(TypeBuilder<RewardedPopupContentComposite>& type) {
  using Self = RewardedPopupContentComposite;
  type.Base<RewardedPopupContentBase>()
      .Field("innerOffset", &Self::_innerOffset)
      .Field("innerOffsetBottomContent", &Self::_innerOffsetBottomContent);
}

void RewardedPopupContentComposite::AddPart(const Ref<RewardedPopupContentPart>& partTemplate) {
  // The copy is made under this object, and the reference is to the copy, so the template keeps
  // its own anchors and pivot.
  RectTransform& rect = _parts.emplace_back(Instantiate(partTemplate, &Owner()))->Rectangle();
  rect.SetAnchors({{0, 1}, {1, 1}});
  rect.SetPivot({0.5f, 1});
}

// With the default offsets, a centred popup with a picture 125 high and a text 40 high puts the
// picture at -32 and the text at -(32 + 125 + 24) = -181. The height is 181 + 40 + 32 = 253.
float RewardedPopupContentComposite::ConfigureUi() {
  const float gap = IsBottom() ? _innerOffsetBottomContent : _innerOffset;
  float height = 0;
  for (const Ref<RewardedPopupContentPart>& part : _parts) {
    // Setup comes before the offsets are read, since GetOffsetTop depends on IsBottom, which looks
    // at the part's own copy of the offer.
    part->Setup(_rewardedItem, _rewardedManager);
    height += part == _parts.front() ? part->GetOffsetTop() : gap;
    part->Rectangle().SetAnchoredPosition({0, -height});
    height += part->GetHeight();
  }
  return _parts.empty() ? 0 : height + _parts.back()->GetOffsetBottom();
}

}  // namespace plumbay
