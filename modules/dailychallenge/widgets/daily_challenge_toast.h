// The toast that a daily window shows when a month's cup picture cannot come. The window owns it as a value
// and decides when one is wanted; this keeps the rest: one toast of each kind per showing of the window, the
// card made from the window's template on first use, texts chosen by the network's state at the moment they
// are written (the kind asked for only counts the allowance), and the card gone after five seconds of real
// time or a tap on it. Every callback is guarded by the window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

namespace plumbay {

class ToastController;

class DailyChallengeToast {
 public:
  static constexpr float ShowingSeconds = 5;
  static constexpr Vector2 TopOffset{0, -10};

  // Localization keys of the description; both windows share the titles.
  struct DescriptionKeys {
    std::string_view Reachable;
    std::string_view Offline;
  };

  DailyChallengeToast(DailyChallengeAnalytics::ToastScreen screen, DescriptionKeys keys)
      : _screen(screen), _keys(keys) {}

  // `localized` gives a key's text, shaped for the language; `onClick` runs when the card is tapped, before
  // it closes.
  void Bind(Behaviour& owner, Ref<ToastController> toastTemplate, Ref<RectTransform> content,
            std::function<std::string(std::string_view)> localized, Action onClick);

  bool IsAvailable(DailyChallengeToastType kind) const;
  // Both kinds once more, or none until then.
  void SetAvailable(bool available);
  // Takes the kind's allowance, and shows the card when the window has a template for it.
  void Show(DailyChallengeToastType kind);
  void CloseToast();
  // The card stays until something else closes it.
  void StopTimer();
  // Without the slide, and without the timer that would close it later.
  void HideAtOnce();
  bool IsShown() const { return _isShown; }
  bool Exists() const;

  void OnLanguageChange() const;
  void OnOrientationChanged() const;
  void Unload();

 private:
  struct Texts {
    std::string Title, Description;
  };
  Texts CurrentTexts() const;

  DailyChallengeAnalytics::ToastScreen _screen;
  DescriptionKeys _keys;
  Ref<Behaviour> _owner;
  Ref<ToastController> _template, _instance;
  Ref<RectTransform> _content;
  std::function<std::string(std::string_view)> _localized;
  Action _onClick;
  bool _isToastOfflineAvailable = false;
  bool _isToastErrorAvailable = false;
  bool _isShown = false;
  bool _toastHideAnimationInProgress = false;
  Sequence _hideToastTween;
};

}  // namespace plumbay
