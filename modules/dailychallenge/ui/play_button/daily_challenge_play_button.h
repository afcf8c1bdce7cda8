// The play buttons of the banner, the calendar and the lose screen can carry a piece of the host game's
// content beside their label, an icon for one. The game hands its templates over in the content settings;
// the button makes the one for its place and passes its own life on to it. Without a template the button
// is just a button, and every call below does nothing.
#pragma once

#include <memory>

#include "engine/ui/text/text.h"
#include "modules/dailychallenge/settings/daily_challenge_play_button_content.h"

namespace plumbay {

// A sample content for trying the slot: it shows and hides with the button and does nothing on a click.
class DailyChallengePlayButtonTestContent : public DailyChallengePlayButtonAbstractContent {
 public:
  static void Describe(TypeBuilder<DailyChallengePlayButtonTestContent>& type);

  Ref<LayoutElement> ContentLayoutElement() const override { return _layoutElement; }
  Ref<RectTransform> ContentRectTransform() const override { return _root; }
  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }

 private:
  Ref<RectTransform> _root;
  Ref<SceneObject> _content;
  Ref<LayoutElement> _layoutElement;
};

class DailyChallengePlayButton : public UiComponent {
 public:
  enum class Placement { Banner, Calendar, LoseScreen };

  static void Describe(TypeBuilder<DailyChallengePlayButton>& type);

  // Makes the content for the place under "parent"; a second call makes another and forgets the first,
  // which stays where it is. Throws std::out_of_range for a place that is none of the three.
  void Init(const Ref<DailyChallengePlayButtonContentSettings>& settings, Placement placement);
  // With the settings the game gave the module, if any.
  void Init(Placement placement);
  void Show() const;
  void Hide() const;
  void Subscribe() const;
  void Unsubscribe() const;
  void OnClick() const;

  const Ref<DailyChallengePlayButtonAbstractContent>& Instance() const { return _instance; }

 private:
  Ref<SceneObject> _parent;
  Ref<Text> _buttonText;  // The button's label, for contents that follow it.
  Ref<DailyChallengePlayButtonContentSettings> _settings;
  Ref<DailyChallengePlayButtonAbstractContent> _instance;
};

}  // namespace plumbay
