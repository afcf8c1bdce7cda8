/*
 * Opens, words and closes the end-of-level screens on top of their shared base, and reports the
 * plain win and the loss to analytics. `Open` has to come first: it stores a copy of the settings,
 * which the later show steps read for the date, picture or progress. `ShowLogic` lets the base do
 * its part before the localized texts go in. On the way out `OnHidden` reads a flag to choose
 * between opening the calendar and simply going away; a restart leaves that flag unset.
 */
#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::SelectedDay;

struct PlayedDay {
  SelectedDay Day;
  int DayDiff;
};

// Both dates lose their time of day first, so the difference counts whole days: a level from three
// days ago gives `past` and -3, today's gives `current` and 0.
PlayedDay Played(DateTime date) {
  const DateTime today = DailyChallengeTimeManager::Today().Date();
  return {date.Date() == today ? SelectedDay::current : SelectedDay::past, (date.Date() - today).Days()};
}

}  // namespace

void DailyChallengeWinScreen::Describe(TypeBuilder<DailyChallengeWinScreen>& type) {
  type.Base<DailyChallengeGameResultScreen>();
}

void DailyChallengeWinScreen::Open(const DailyChallengeGameResultScreenSettings& settings) {
  // Storing also drops the widgets of an earlier opening, so it comes before the report that lists
  // widgets.
  Store(std::make_shared<DailyChallengeGameResultScreenSettings>(settings));
  const PlayedDay played = Played(settings.Month);
  const std::string levelId = _sender ? _sender->LevelId() : "";
  DailyChallengeAnalytics::DailyChallengeWinScreen(GetWidgetsForAnalytics(), levelId, settings.Month,
                                                   played.Day, played.DayDiff);
}

void DailyChallengeWinScreen::ShowLogic(Action onComplete) {
  DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
  const DateTime day = Settings() ? Settings()->Month : DateTime();
  // The month, padded to two digits, picks a localized string that is itself a pattern for the
  // day: for 7 March the key is built with 03 and the pattern receives 7.
  const std::string dayText = Format(
      Localized(Format(DailyChallengeConstants::MonthForBannerAndWinScreen, Format("{0:00}", day.Month()))),
      day.Day());
  // The date goes in before `Shaped` runs, so an Arabic sentence is shaped as a whole.
  SetTexts(Shaped(Localized("dc_win_title")),
           Shaped(Format(Localized(DailyChallengeConstants::WinDescription), dayText)));
}

// Closed by its manager, not by the player, it leads nowhere.
void DailyChallengeWinScreen::OnHidden() {
  DailyChallengeGameResultScreen::OnHidden();
  if (_isOkButtonClicked) OpenCalendarFromStar();
}

void DailyChallengeImageWinScreen::Describe(TypeBuilder<DailyChallengeImageWinScreen>& type) {
  type.Base<DailyChallengeWinScreen>()
      .Field("image", &DailyChallengeImageWinScreen::_image)
      .Field("frameImage", &DailyChallengeImageWinScreen::_frameImage);
}

// The base and `_customSettings` share one object; the second pointer keeps the full type, needed
// to reach `ImageSprite`. Widgets already listed stay, and no win report is sent from here.
void DailyChallengeImageWinScreen::Open(const DailyChallengeImageGameResultScreenSettings& settings) {
  _customSettings = std::make_shared<DailyChallengeImageGameResultScreenSettings>(settings);
  Store(_customSettings, /*clearWidgets=*/false);
}

// The picture is the level's own; there is no star to fill.
void DailyChallengeImageWinScreen::PlayShow(Action showLogic, Action onComplete) {
  // Nothing is animated: both callbacks run within this call, `showLogic` first. `Open` must have
  // run before, since the picture comes from its settings.
  _image->SetSprite(_customSettings->ImageSprite);
  SetParticlesAlpha(1);
  if (showLogic) showLogic();
  if (onComplete) onComplete();
}

std::array<Vector2, 2> DailyChallengeImageWinScreen::GetStarRectTransformCorners() const {
  return CornersOf(*_frameImage);
}

void DailyChallengeLoseScreen::Describe(TypeBuilder<DailyChallengeLoseScreen>& type) {
  type.Base<DailyChallengeGameResultScreen>()
      .Field("restartButton", &DailyChallengeLoseScreen::_restartButton)
      .OptionalField("flaresScale", &DailyChallengeLoseScreen::_flaresScale)
      .OptionalField("flaresTransform", &DailyChallengeLoseScreen::_flaresTransform)
      .OptionalField("playButtonExtension", &DailyChallengeLoseScreen::_playButtonExtension);
}

void DailyChallengeLoseScreen::OnInit() {
  DailyChallengeGameResultScreen::OnInit();
  if (_playButtonExtension) _playButtonExtension->Init(DailyChallengePlayButton::Placement::Calendar);
  ApplyFlaresScale();
}

void DailyChallengeLoseScreen::OnOrientationChanged(MirelScreenOrientation orientation) {
  DailyChallengeGameResultScreen::OnOrientationChanged(orientation);
  ApplyFlaresScale();
}

// Runs at init and again after each orientation change, so the flares follow the current value.
// Prefabs lacking either optional field keep their own scale.
void DailyChallengeLoseScreen::ApplyFlaresScale() {
  if (!_flaresScale || !_flaresTransform) return;
  const float scale = _flaresScale->Value();
  _flaresTransform->Owner().SetLocalScale({scale, scale, 1});
}

void DailyChallengeLoseScreen::Open(const DailyChallengeLoseScreenSettings& settings) {
  // Both flags are cleared for each opening; left over from an earlier exit, they would send a
  // restart to the calendar or suppress the `calendar` report.
  _backing = false;
  _navigatingToCalendar = false;
  _dailyChallengeLoseScreenSettings = std::make_shared<DailyChallengeLoseScreenSettings>(settings);
  Store(_dailyChallengeLoseScreenSettings);
  const PlayedDay played = Played(settings.Month);
  DailyChallengeAnalytics::DailyChallengeLoseScreen(GetWidgetsForAnalytics(), PercentOf(settings.Progress),
                                                    _sender ? _sender->LevelId() : "", settings.Month,
                                                    played.Day, played.DayDiff);
}

void DailyChallengeLoseScreen::ShowLogic(Action onComplete) {
  DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
  const float progress = _dailyChallengeLoseScreenSettings ? _dailyChallengeLoseScreenSettings->Progress : 0;
  // The percentage is rounded down, so a progress of 0.756 reads as 75; without settings it is 0.
  SetTexts(Shaped(Format(Localized(DailyChallengeConstants::LoseScreenProgressTitle), PercentOf(progress))),
           Shaped(Localized("dc_losescreen_description")));
  if (_playButtonExtension) _playButtonExtension->Show();
}

void DailyChallengeLoseScreen::HideLogic(Action onComplete) {
  DailyChallengeGameResultScreen::HideLogic(std::move(onComplete));
  if (_playButtonExtension) _playButtonExtension->Hide();
}

void DailyChallengeLoseScreen::OnSubscribe() {
  DailyChallengeGameResultScreen::OnSubscribe();
  _restartButton->Clicked.Add(this, &DailyChallengeLoseScreen::OnRestart);
  if (_playButtonExtension) _playButtonExtension->Subscribe();
}

void DailyChallengeLoseScreen::OnUnsubscribe() {
  DailyChallengeGameResultScreen::OnUnsubscribe();
  _restartButton->Clicked.RemoveAll(this);
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
}

// The hide is immediate, so the calendar has been asked for by the time the base returns.
void DailyChallengeLoseScreen::NextLevel() {
  // Must be set before the base starts hiding, because `OnHidden` reads it.
  _navigatingToCalendar = true;
  DailyChallengeGameResultScreen::NextLevel();
  // `OnBack` comes through here too and sends its own report, so one exit is reported once.
  if (!_backing) SendClose(DailyChallengeAnalytics::LoseScreenAction::calendar);
  if (_playButtonExtension) _playButtonExtension->OnClick();
}

// The calendar's way, reported as the back key's.
void DailyChallengeLoseScreen::OnBack() {
  _backing = true;
  if (IsSubscribed()) NextLevel();
  SendClose(DailyChallengeAnalytics::LoseScreenAction::back);
}

void DailyChallengeLoseScreen::OnHidden() {
  DailyChallengeGameResultScreen::OnHidden();
  // A hide begun by a restart arrives with the flag still false and opens no calendar.
  if (_navigatingToCalendar) OpenCalendarFromStar();
}

void DailyChallengeLoseScreen::SendClose(DailyChallengeAnalytics::LoseScreenAction action) const {
  DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), action);
}

// A restart that the check holds back still runs, with the screen left in place.
void DailyChallengeLoseScreen::OnRestart() {
  if (!_dailyChallengeLoseScreenSettings) return;
  SendClose(DailyChallengeAnalytics::LoseScreenAction::restart);
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  // This copy keeps the callbacks alive even if one of them opens the screen again and replaces
  // the member.
  const auto settings = _dailyChallengeLoseScreenSettings;
  if (settings->OnCheckForRestart && settings->OnCheckForRestart()) {
    // Unsubscribing before the hide stops a second press during the animation from restarting
    // twice.
    Unsubscribe();
    Hide(/*beforePopup=*/false, /*playAnimation=*/true, nullptr);
  }
  // Runs as soon as `Hide` returns, as no completion callback is passed to it.
  if (settings->OnRestart) settings->OnRestart();
}

}  // namespace plumbay
