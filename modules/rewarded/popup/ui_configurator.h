// Sizes the popup's panel, and stacks its title, content and buttons. The width comes first, because the
// heights of wrapped texts depend on it.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

class RewardedPopupContentBase;

class RewardedUiConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<RewardedUiConfigurator>& type);

  void ConfigureWidth(bool isBottomPopup) const;
  void ConfigureHeight(const RewardedPopupContentBase& content, bool hasSpecial, float preferredTitleHeight,
                       bool isTitleEnabled, bool isBottomPopup) const;

 private:
  Ref<RectTransform> _rootRectTransform, _contentRectTransform, _innerContentRectTransform,
      _titleRectTransform;
  std::vector<Ref<RectTransform>> _buttonsRectTransforms;  // The slots: special, advert, cancel.
  float _minBounds = 16, _minBoundsBottom = 5;             // The least room beside the panel.
  float _maxWidth = 327, _maxWidthBottomContent = 365;
  float _defaultInnerContentOffset = 24, _bottomInnerContentOffset = 35;
  float _spaceBeforeTitle = 32;
  float _minTitleHeight = 28;
  float _spaceBetweenButtons = 10;
  float _buttonSize = 50;
  float _spaceAfterAll = 16, _spaceAfterAllBottomContent = 30;
};

}  // namespace plumbay
