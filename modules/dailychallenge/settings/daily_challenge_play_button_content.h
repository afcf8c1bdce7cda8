// What the host game hands over for the play buttons of the banner, the calendar and the lose screen: a
// template of its own content for each place, which the button makes beside its label and calls as the
// window that holds the button lives.
#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

// The content's side: the button calls it as the window that holds the button lives.
class DailyChallengePlayButtonAbstractContent : public UiComponent {
 public:
  static void Describe(TypeBuilder<DailyChallengePlayButtonAbstractContent>& type) {
    type.Base<UiComponent>();
  }

  // Whose minimum width the banner keeps free beside the label.
  virtual Ref<LayoutElement> ContentLayoutElement() const = 0;
  // What the banner places beside the label.
  virtual Ref<RectTransform> ContentRectTransform() const = 0;
  virtual void Init() {}
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void OnClick() {}
};

// The game's templates, one for each place; any may be left out.
class DailyChallengePlayButtonContentSettings : public Asset {
 public:
  static void Describe(TypeBuilder<DailyChallengePlayButtonContentSettings>& type);

  Ref<DailyChallengePlayButtonAbstractContent> PlayButtonTemplate;  // The calendar's.
  Ref<DailyChallengePlayButtonAbstractContent> PlayButtonLoseScreenTemplate;
  Ref<DailyChallengePlayButtonAbstractContent> BannerTemplate;
};

}  // namespace plumbay
