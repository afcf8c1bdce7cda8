// What the popup shows between its title and its buttons. Each kind fills itself from the offer and states
// its height, so that the popup can be sized round it.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/rewarded/rewarded_manager.h"

namespace plumbay {

class Image;
class LocalizedFont;
class Text;

// What a whole content and a part of one have in common.
class RewardedPopupBlock : public UiComponent {
 public:
  // The block has its width by now.
  void Setup(const RewardedItem& rewardedItem, Ref<RewardedManager> rewardedManager);
  float GetHeight() const { return _height; }

 protected:
  // Returns the height.
  virtual float ConfigureUi() = 0;

  bool IsBottom() const { return _rewardedItem.IsBottomPopup; }
  std::string AmountText() const;
  void ShowPicture(Image& icon) const;
  // Returns the height that the wrapped text needs.
  static float ShowParagraph(Text& text, std::string_view key);
  static void FitCounter(RectTransform& root, const Text& text, float minWidth, float padding);

  RewardedItem _rewardedItem;
  Ref<RewardedManager> _rewardedManager;

 private:
  float _height = 0;
};

class RewardedPopupContentBase : public RewardedPopupBlock {};

class RewardedPopupContentText : public RewardedPopupContentBase {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentText>& type);

 private:
  float ConfigureUi() override;

  Ref<Text> _text;
  float _offsetTop = 0;
  float _offsetBottom = 0;
};

class RewardedPopupContentSprite : public RewardedPopupContentBase {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentSprite>& type);

 protected:
  float ConfigureUi() override;

 private:
  Ref<Image> _icon;
  float _pictureHeight = 189;
};

class RewardedPopupContentSpriteCounted : public RewardedPopupContentSprite {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentSpriteCounted>& type);

 private:
  float ConfigureUi() override;

  Ref<RectTransform> _counterRoot;
  Ref<Text> _counterText;
  Ref<LocalizedFont> _localizedFont;
  float _minWidth = 38;
  float _offsets = 16;
};

// An icon; in a bottom sheet, which may have no title, the notice as well.
class RewardedPopupContentNoAds : public RewardedPopupContentBase {
 public:
  static void Describe(TypeBuilder<RewardedPopupContentNoAds>& type);

 private:
  float ConfigureUi() override;

  Ref<Text> _text;
  Ref<RectTransform> _iconContainer;
  float _iconHeight = 70;
  float _minTextHeight = 20;
  float _defaultIconOffsets = 32;
  float _bottomContentIconTopOffset = 38;
  float _bottomContentTextOffsets = 24;
};

}  // namespace plumbay
