// The windows that close a daily level, opened by the game over its board: the win screen, which names the
// day that was won, its picture variant for games that draw their daily levels, and the lose screen, which
// shows how far the level came and can start it again. All lead back to the calendar with the corners of
// their star (or of the picture's frame), from which the calendar's flight starts.
#pragma once

#include <array>
#include <functional>

#include "engine/base/date_time.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class DailyChallengeController;
class DailyChallengePlayButton;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
class ILocalizationController;

struct DailyChallengeGameResultScreenSettings {
  DateTime Month;  // The day that was played.
  // With the star's lower-left and upper-right viewport corners.
  std::function<void(std::array<Vector2, 2>)> OnOpenDailyChallengeCalendar;
  float Progress = 0;
  // The win screens celebrate, with the cup's fanfare; the lose screen has none.
  bool NeedParticles = true;
};

// The win screen with the picture of the level won in place of the star.
struct DailyChallengeImageGameResultScreenSettings : DailyChallengeGameResultScreenSettings {
  Ref<Sprite> ImageSprite;
};

struct DailyChallengeLoseScreenSettings : DailyChallengeGameResultScreenSettings {
  DailyChallengeLoseScreenSettings() { NeedParticles = false; }

  Action OnRestart;
  // Whether the screen goes before the restart.
  std::function<bool()> OnCheckForRestart = [] { return true; };
};

// What both share: the star, the button to the calendar and the back key, which does the same.
class DailyChallengeResultScreen : public AbstractWindowViewController {
 public:
  static void Describe(TypeBuilder<DailyChallengeResultScreen>& type);

  // Floor of the progress in percent, within 0..100.
  static int PercentOf(float progress);

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  virtual const DailyChallengeGameResultScreenSettings* Result() const = 0;
  // Where the calendar's star flight starts.
  virtual const RectTransform& StarRect() const { return *_star; }
  virtual void SendClose(bool /*byBack*/) {}
  // Once the calendar has been asked for.
  virtual void ToCalendarDone() {}
  void ToCalendar(bool byBack);
  std::string Localized(std::string_view key) const;
  // The texts as written, before a wrapped Arabic one has its lines put in reading order.
  void SetTexts(std::string title, std::string description);
  void FixArabicLines() const;
  Routine FixArabicLinesLater();
  void ApplyLocalization(const std::string& languageCode) override;

  Ref<Text> _title, _description;
  Ref<RectTransform> _star;
  Ref<Button> _collectButton;
  Service<DailyChallengeController> _controller;
  Service<IDailyChallengeAppStateSender> _sender;
  Service<DailyChallengeSoundController> _sounds;
  Service<ILocalizationController> _localization;
  bool _isLeaving = false;
  std::string _titleText, _descriptionText;
};

class DailyChallengeWinScreen : public DailyChallengeResultScreen,
                                public IOpen<DailyChallengeGameResultScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeWinScreen>& type);

  std::string ScreenId() const override { return "dc_win_screen"; }
  void Open(const DailyChallengeGameResultScreenSettings& settings) override;

 protected:
  void ShowLogic(Action onComplete) override;
  const DailyChallengeGameResultScreenSettings* Result() const override { return &_settings; }

  DailyChallengeGameResultScreenSettings _settings;
};

// Sends no opening event of its own: the picture arrives from the game after the level has been reported.
class DailyChallengeImageWinScreen : public DailyChallengeWinScreen,
                                     public IOpen<DailyChallengeImageGameResultScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeImageWinScreen>& type);

  using DailyChallengeWinScreen::Open;
  void Open(const DailyChallengeImageGameResultScreenSettings& settings) override;
  const DailyChallengeImageGameResultScreenSettings& CustomSettings() const { return _customSettings; }

 private:
  void ShowLogic(Action onComplete) override;
  const RectTransform& StarRect() const override { return *_frameImage; }

  Ref<Image> _image;
  Ref<RectTransform> _frameImage;
  DailyChallengeImageGameResultScreenSettings _customSettings;
};

class DailyChallengeLoseScreen : public DailyChallengeResultScreen,
                                 public IOpen<DailyChallengeLoseScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeLoseScreen>& type);

  std::string ScreenId() const override { return "dc_lose_screen"; }
  void Open(const DailyChallengeLoseScreenSettings& settings) override;

 private:
  void ShowLogic(Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  const DailyChallengeGameResultScreenSettings* Result() const override { return &_settings; }
  void SendClose(bool byBack) override;
  void OnRestart();
  void OnInit() override;
  void HideLogic(Action onComplete) override;
  void ToCalendarDone() override;

  Ref<Button> _restartButton;
  // The game's content beside the calendar button's label; it takes the calendar's template.
  Ref<DailyChallengePlayButton> _playButtonExtension;
  DailyChallengeLoseScreenSettings _settings;
};

}  // namespace plumbay
