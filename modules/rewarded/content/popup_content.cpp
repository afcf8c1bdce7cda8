/*
 * Fills the blocks of a rewarded popup from the offer and works out how tall each one is. Setup
 * stores the offer and the manager, calls the block's ConfigureUi and applies the height that it
 * returns, which GetHeight then hands to whoever lays the block out. The kinds of content differ
 * in their ConfigureUi and share the helpers for amounts, pictures, paragraphs and counters. Text
 * is set and its font started before it is measured, or the height would not match what is shown.
 */
#include "modules/rewarded/content/popup_content.h"

#include "engine/base/type_table.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay {

void RewardedPopupBlock::Setup(const RewardedItem& rewardedItem, Ref<RewardedManager> rewardedManager) {
  _rewardedItem = rewardedItem;
  _rewardedManager = std::move(rewardedManager);
  // ConfigureUi reads both fields set above, so they have to be filled first. GetHeight returns 0
  // until this has run.
  _height = ConfigureUi();
  Rectangle().SetSizeDelta({0, _height});
}

std::string RewardedPopupBlock::AmountText() const {
  return RewardedManager::GetTextLocalized(RewardedLocalizationKeys::RewardsCountMask,
                                           _rewardedManager->CountRewards());
}

void RewardedPopupBlock::ShowPicture(Image& icon) const {
  icon.SetSprite(_rewardedItem.Sprite);
  // The native size comes from the sprite, so the sprite is set first.
  icon.SetNativeSize();
}

float RewardedPopupBlock::ShowParagraph(Text& text, std::string_view key) {
  // Lines are measured in the language's font, which would otherwise come a frame later.
  if (const auto font = text.GetComponent<LocalizedFont>()) font->Start();
  text.SetText(RewardedManager::GetTextLocalized(key));
  // The line fix works on the text already set, and the height is read after it, so that it counts
  // the lines as they will stand.
  TextExt::FixArabicLines(text, RewardedManager::IsArabic());
  return text.PreferredHeight();
}

// Keeps short amounts from shrinking the counter. With a minimum of 38 and a padding of 16, a text
// 10 wide gives max(38, 26) = 38, and one 40 wide gives 56.
void RewardedPopupBlock::FitCounter(RectTransform& root, const Text& text, float minWidth, float padding) {
  root.SetWidth(std::max(minWidth, text.PreferredWidth() + padding));
}

void RewardedPopupContentText::Describe(TypeBuilder<RewardedPopupContentText>& type) {
  using Self = RewardedPopupContentText;
  type.Base<RewardedPopupContentBase>()
      .Field("text", &Self::_text)
      .Field("offsetTop", &Self::_offsetTop)
      .Field("offsetBottom", &Self::_offsetBottom);
}

float RewardedPopupContentText::ConfigureUi() {
  return _offsetTop + ShowParagraph(*_text, _rewardedItem.DescriptionLocalizationKey) + _offsetBottom;
}

void RewardedPopupContentSprite::Describe(TypeBuilder<RewardedPopupContentSprite>& type) {
  using Self = RewardedPopupContentSprite;
  type.Base<RewardedPopupContentBase>().Field("icon", &Self::_icon).Field("height", &Self::_pictureHeight);
}

float RewardedPopupContentSprite::ConfigureUi() {
  ShowPicture(*_icon);
  return _pictureHeight;
}

void RewardedPopupContentSpriteCounted::Describe(TypeBuilder<RewardedPopupContentSpriteCounted>& type) {
  using Self = RewardedPopupContentSpriteCounted;
  type.Base<RewardedPopupContentSprite>()
      .Field("counterRoot", &Self::_counterRoot)
      .Field("counterText", &Self::_counterText)
      .Field("localizedFont", &Self::_localizedFont)
      .Field("minWidth", &Self::_minWidth)
      .Field("offsets", &Self::_offsets);
}

float RewardedPopupContentSpriteCounted::ConfigureUi() {
  _counterText->SetText(AmountText());
  // The font is started before FitCounter measures the text, so that the width is right at once.
  _localizedFont->Start();
  FitCounter(*_counterRoot, *_counterText, _minWidth, _offsets);
  // The counter adds nothing to the height, which stays that of the plain picture.
  return RewardedPopupContentSprite::ConfigureUi();
}

void RewardedPopupContentNoAds::Describe(TypeBuilder<RewardedPopupContentNoAds>& type) {
  using Self = RewardedPopupContentNoAds;
  type.Base<RewardedPopupContentBase>()
      .Field("text", &Self::_text)
      .Field("iconContainer", &Self::_iconContainer)
      .Field("iconHeight", &Self::_iconHeight)
      .Field("minTextHeight", &Self::_minTextHeight)
      .Field("defaultIconOffsets", &Self::_defaultIconOffsets)
      .Field("bottomContentIconTopOffset", &Self::_bottomContentIconTopOffset)
      .Field("bottomContentTextOffsets", &Self::_bottomContentTextOffsets);
}

// With the default sizes a centred popup is 70 + 2 * 32 = 134 high. A bottom one with a single
// short line is 38 + 70 + 20 + 2 * 24 = 176.
float RewardedPopupContentNoAds::ConfigureUi() {
  _text->Owner().SetActive(IsBottom());
  _iconContainer->SetAnchoredY(IsBottom() ? -_bottomContentIconTopOffset : -_defaultIconOffsets);
  if (!IsBottom()) return _iconHeight + 2 * _defaultIconOffsets;

  // The minimum holds the room for a short notice; a longer one that wraps makes the block taller.
  const float textHeight =
      std::max(_minTextHeight, ShowParagraph(*_text, RewardedLocalizationKeys::NoAdsTitle));
  _text->Rectangle().SetAnchoredY(_bottomContentTextOffsets);
  _text->Rectangle().SetHeight(textHeight);
  return _bottomContentIconTopOffset + _iconHeight + textHeight + 2 * _bottomContentTextOffsets;
}

}  // namespace plumbay
