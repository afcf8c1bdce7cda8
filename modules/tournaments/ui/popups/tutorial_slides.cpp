/*
 * Fills a tutorial page with a text key picked by its slide index and, on pages with an image, a
 * picture. OnStart sets Controller before it calls the virtual OnStartSlide, so overrides can rely
 * on it. The sprite is loaded at start, loaded again on enabling if the reference is empty, and
 * unloaded on destruction.
 */
#include "modules/tournaments/ui/popups/tutorial_slides.h"

#include "engine/assets/bundle.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {

void TutorialSlideTextConfigurator::Describe(TypeBuilder<TutorialSlideTextConfigurator>& type) {
  type.Base<Behaviour>()
      .OptionalField("text", &TutorialSlideTextConfigurator::_text)
      .Field("slideIndex", &TutorialSlideTextConfigurator::_slideIndex);
}

void TutorialSlideTextConfigurator::OnStart() {
  Controller = TournamentsController::Instance();
  if (Controller) OnStartSlide();
}

void TutorialSlideTextConfigurator::OnStartSlide() {
  // A negative index means no text from the settings, and must be stopped here before the cast to
  // size_t makes it huge.
  if (!_text || _slideIndex < 0) return;
  const std::vector<std::string>& keys = Controller->Settings().TutorialDescKey;
  if (static_cast<size_t>(_slideIndex) < keys.size() && !keys[static_cast<size_t>(_slideIndex)].empty())
    _text->SetKeyProperty(keys[static_cast<size_t>(_slideIndex)]);
}

void TutorialSlideConfigurator::Describe(TypeBuilder<TutorialSlideConfigurator>& type) {
  type.Base<TutorialSlideTextConfigurator>()
      .Field("spriteStars", &TutorialSlideConfigurator::_spriteStars)
      .Field("spriteCup", &TutorialSlideConfigurator::_spriteCup)
      .OptionalField("image", &TutorialSlideConfigurator::_image);
}

void TutorialSlideConfigurator::OnStartSlide() {
  TutorialSlideTextConfigurator::OnStartSlide();
  LoadPicture();
}

void TutorialSlideConfigurator::OnEnabled() {
  // Until OnStart has set Controller this does nothing, and the first load is left to
  // OnStartSlide.
  if (Controller && !_loadedSprite) LoadPicture();
}

void TutorialSlideConfigurator::LoadPicture() {
  if (!_image) return;
  _loadedSprite = (Controller->Settings().TutorialIsStars ? _spriteStars : _spriteCup).Load();
  _image->SetSprite(_loadedSprite);
}

void TutorialSlideConfigurator::OnDestroyed() {
  if (_loadedSprite) Bundle::UnloadAsset(*_loadedSprite);
}

}  // namespace plumbay
