// The built-in content of an offer: a picture, a description, or one above the other.
#pragma once

#include "modules/rewarded/content/popup_content.h"

namespace plumbay {

class RewardedPopupContentPart : public RewardedPopupBlock {
 public:
  // The room that it wants when it is the first part, and when it is the last.
  virtual float GetOffsetTop() const { return 0; }
  virtual float GetOffsetBottom() const { return 0; }
};

class RewardedPopupContentPartSprite : public RewardedPopupContentPart {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentPartSprite>& type);

  float GetOffsetTop() const override { return IsBottom() ? _offsetsBottomContent : _offset; }
  float GetOffsetBottom() const override { return GetOffsetTop(); }

 private:
  float ConfigureUi() override;
  void ShowCounter() const;

  Ref<Image> _icon, _countedBackground;
  Ref<RectTransform> _counterRoot, _counterRootBottomContent;
  Ref<Text> _counterText, _counterTextBottomContent;
  Ref<LocalizedFont> _counterFont;
  float _iconPositionYBottomContent = -4.4f;
  float _offset = 32;
  float _offsetsBottomContent = 8;
  float _counterMinWidth = 38;
  float _counterOffsets = 16;
  float _countedHeight = 125;
};

class RewardedPopupContentPartText : public RewardedPopupContentPart {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentPartText>& type);

  float GetOffsetTop() const override { return IsBottom() ? _offsetsBottomContent : _offsetTop; }
  float GetOffsetBottom() const override { return IsBottom() ? _offsetsBottomContent : _offsetBottom; }

 private:
  float ConfigureUi() override { return ShowParagraph(*_text, _rewardedItem.DescriptionLocalizationKey); }

  Ref<Text> _text;
  float _offsetTop = 24;
  float _offsetBottom = 32;
  float _offsetsBottomContent = 16;
};

class RewardedPopupContentComposite : public RewardedPopupContentBase {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentComposite>& type);

  // Makes a copy of the template below those added so far. Setup follows the last.
  void AddPart(const Ref<RewardedPopupContentPart>& partTemplate);

 private:
  float ConfigureUi() override;

  float _innerOffset = 24;
  float _innerOffsetBottomContent = 16;
  std::vector<Ref<RewardedPopupContentPart>> _parts;
};

}  // namespace plumbay
