// The tutorial's pages take their words, and the last page its picture, from the designers' settings, so
// that one bundle serves tournaments that explain themselves differently. A page whose index has no key
// keeps the words of its template.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "modules/localization/components/localized_text_field.h"

namespace plumbay {

class TournamentsController;

class TutorialSlideTextConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<TutorialSlideTextConfigurator>& type);

 protected:
  // Once the module is there.
  virtual void OnStartSlide();

  Ref<TournamentsController> Controller;

 private:
  void OnStart() override;

  Ref<LocalizedTextField> _text;
  int _slideIndex = 0;
};

// Stars or the cup, as the settings say; the picture is held while the page lives, and loaded again on
// the next showing when a window that shares it unloaded it meanwhile.
class TutorialSlideConfigurator : public TutorialSlideTextConfigurator {
 public:
  static void Describe(TypeBuilder<TutorialSlideConfigurator>& type);

 protected:
  void OnStartSlide() override;

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void LoadPicture();

  LazyRef<Sprite> _spriteStars, _spriteCup;
  Ref<Image> _image;
  Ref<Sprite> _loadedSprite;
};

}  // namespace plumbay
