// The windows that close a daily level, opened by the game over its board: the win screen, which names the
// day that was won, its picture variant for games that draw their daily levels, and the lose screen, which
// shows how far the level came and can start it again. All lead back to the calendar with the corners of
// their star (or of the picture's frame), from which the calendar's flight starts.
#pragma once

#include "engine/render/sprite.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/ui/daily_challenge_game_result_screen.h"
#include "modules/dailychallenge/ui/layout/serialized_values.h"

namespace plumbay {

class DailyChallengePlayButton;

// The win screen with the picture of the level won in place of the star.
struct DailyChallengeImageGameResultScreenSettings : DailyChallengeGameResultScreenSettings {
  DailyChallengeImageGameResultScreenSettings() = default;
  DailyChallengeImageGameResultScreenSettings(DateTime month, CalendarCallback onOpenDailyChallengeCalendar,
                                              float progress,
                                              std::vector<Ref<AbstractWidgetController>> widgets,
                                              Ref<Sprite> imageSprite, bool needParticles = true,
                                              bool needHideAnimation = true, bool needFadeOnStart = true)
      : DailyChallengeGameResultScreenSettings(month, std::move(onOpenDailyChallengeCalendar), progress,
                                               std::move(widgets), needParticles, needHideAnimation,
                                               needFadeOnStart),
        ImageSprite(std::move(imageSprite)) {}

  Ref<Sprite> ImageSprite;
};

// No confetti and no hide animation: the calendar opens at once.
struct DailyChallengeLoseScreenSettings : DailyChallengeGameResultScreenSettings {
  DailyChallengeLoseScreenSettings() { NeedParticles = NeedHideAnimation = false; }
  DailyChallengeLoseScreenSettings(DateTime month, CalendarCallback onOpenDailyChallengeCalendar,
                                   Action onRestart, float progress,
                                   std::vector<Ref<AbstractWidgetController>> widgets,
                                   std::function<bool()> onCheckForRestart, bool needFadeOnStart = true)
      : DailyChallengeGameResultScreenSettings(month, std::move(onOpenDailyChallengeCalendar), progress,
                                               std::move(widgets), false, false, needFadeOnStart),
        OnRestart(std::move(onRestart)),
        OnCheckForRestart(std::move(onCheckForRestart)) {}

  Action OnRestart;  // May be empty.
  // Whether the screen goes before the restart.
  std::function<bool()> OnCheckForRestart = [] { return true; };
};

class DailyChallengeWinScreen : public DailyChallengeGameResultScreen,
                                public IOpen<DailyChallengeGameResultScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeWinScreen>& type);

  std::string ScreenId() const override { return "dc_win_screen"; }
  void Open(const DailyChallengeGameResultScreenSettings& settings) override;

 protected:
  void ShowLogic(Action onComplete) override;
  void OnHidden() override;
};

// Sends no opening event of its own: the picture arrives from the game after the level has been reported.
class DailyChallengeImageWinScreen : public DailyChallengeWinScreen,
                                     public IOpen<DailyChallengeImageGameResultScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeImageWinScreen>& type);

  using DailyChallengeWinScreen::Open;
  void Open(const DailyChallengeImageGameResultScreenSettings& settings) override;
  const DailyChallengeImageGameResultScreenSettings& CustomSettings() const { return *_customSettings; }
  void PlayShow(Action showLogic, Action onComplete) override;
  std::array<Vector2, 2> GetStarRectTransformCorners() const override;

 private:
  Ref<Image> _image;
  Ref<RectTransform> _frameImage;
  std::shared_ptr<const DailyChallengeImageGameResultScreenSettings> _customSettings =
      std::make_shared<DailyChallengeImageGameResultScreenSettings>();
};

class DailyChallengeLoseScreen : public DailyChallengeGameResultScreen,
                                 public IOpen<DailyChallengeLoseScreenSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeLoseScreen>& type);

  std::string ScreenId() const override { return "dc_lose_screen"; }
  void Open(const DailyChallengeLoseScreenSettings& settings) override;
  // The calendar button.
  void NextLevel() override;
  void OnBack() override;

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnHidden() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnRestart();
  void ApplyFlaresScale();
  void SendClose(DailyChallengeAnalytics::LoseScreenAction action) const;

  Ref<Button> _restartButton;
  Ref<SerializedFloat> _flaresScale;
  Ref<RectTransform> _flaresTransform;
  // The game's content beside the calendar button's label; it takes the calendar's template.
  Ref<DailyChallengePlayButton> _playButtonExtension;
  std::shared_ptr<const DailyChallengeLoseScreenSettings> _dailyChallengeLoseScreenSettings;
  bool _backing = false;
  bool _navigatingToCalendar = false;
};

}  // namespace plumbay
