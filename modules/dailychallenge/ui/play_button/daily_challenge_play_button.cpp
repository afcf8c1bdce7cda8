/*
 * Puts an optional piece of content into a play button and forwards the button's calls to it. Init
 * picks the template for the placement, instantiates it under `_parent` and initializes it; the
 * other methods pass straight through to that instance. They test it first, so they may be called
 * before Init or when no template was found.
 */
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"

#include <stdexcept>

#include "engine/base/type_table.h"
#include "engine/scene/scene_object.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"

namespace plumbay {

void DailyChallengePlayButtonTestContent::Describe(TypeBuilder<DailyChallengePlayButtonTestContent>& type) {
  type.Base<DailyChallengePlayButtonAbstractContent>()
      .Field("root", &DailyChallengePlayButtonTestContent::_root)
      .OptionalField("content", &DailyChallengePlayButtonTestContent::_content)
      .Field("layoutElement", &DailyChallengePlayButtonTestContent::_layoutElement);
}

void DailyChallengePlayButton::Describe(TypeBuilder<DailyChallengePlayButton>& type) {
  type.Base<UiComponent>()
      .Field("parent", &DailyChallengePlayButton::_parent)
      .OptionalField("buttonText", &DailyChallengePlayButton::_buttonText);
}

void DailyChallengePlayButton::Init(const Ref<DailyChallengePlayButtonContentSettings>& settings,
                                    Placement placement) {
  _settings = settings;
  // Without settings the method ends here, before the placement is looked at, so even an invalid
  // placement does not throw.
  if (!_settings) return;
  Ref<DailyChallengePlayButtonAbstractContent> content;
  switch (placement) {
    case Placement::Banner:
      content = _settings->BannerTemplate;
      break;
    case Placement::Calendar:
      content = _settings->PlayButtonTemplate;
      break;
    case Placement::LoseScreen:
      content = _settings->PlayButtonLoseScreenTemplate;
      break;
    default:
      // Reached only by a value cast to Placement from outside its three enumerators.
      throw std::out_of_range("placement");
  }
  // A place may have no template. An instance from an earlier Init then stays the current one.
  if (!content) return;
  _instance = Instantiate(content, _parent);
  _instance->Init();
}

void DailyChallengePlayButton::Init(Placement placement) {
  Init(DailyChallengeContext::GetInstance<DailyChallengePlayButtonContentSettings>(), placement);
}

void DailyChallengePlayButton::Show() const {
  if (_instance) _instance->Show();
}

void DailyChallengePlayButton::Hide() const {
  if (_instance) _instance->Hide();
}

void DailyChallengePlayButton::Subscribe() const {
  if (_instance) _instance->Subscribe();
}

void DailyChallengePlayButton::Unsubscribe() const {
  if (_instance) _instance->Unsubscribe();
}

void DailyChallengePlayButton::OnClick() const {
  if (_instance) _instance->OnClick();
}

}  // namespace plumbay
