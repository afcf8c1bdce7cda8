#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/scene/routine.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::SelectedDay;

struct PlayedDay {
  SelectedDay Day;
  int DayDiff;
};

PlayedDay Played(DateTime date) {
  const DateTime today = DailyChallengeTimeManager::Today().Date();
  return {date.Date() == today ? SelectedDay::current : SelectedDay::past, (date.Date() - today).Days()};
}

}  // namespace

void DailyChallengeResultScreen::Describe(TypeBuilder<DailyChallengeResultScreen>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("title", &DailyChallengeResultScreen::_title)
      .Field("description", &DailyChallengeResultScreen::_description)
      .Field("star", &DailyChallengeResultScreen::_star)
      .Field("collectButton", &DailyChallengeResultScreen::_collectButton);
}

int DailyChallengeResultScreen::PercentOf(float progress) {
  if (!(progress > 0)) return 0;
  return std::clamp(static_cast<int>(std::floor(progress * 100)), 0, 100);
}

void DailyChallengeResultScreen::OnInit() {
  _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _sender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _localization = DailyChallengeContext::GetInstance<ILocalizationController>();
}

void DailyChallengeResultScreen::OnSubscribe() {
  _isLeaving = false;
  _collectButton->Clicked.Add(this, [this] { ToCalendar(/*byBack=*/false); });
  _manager->SetOnEscape(Guarded(this, [this] { ToCalendar(/*byBack=*/true); }));
}

void DailyChallengeResultScreen::OnUnsubscribe() {
  _collectButton->Clicked.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
}

void DailyChallengeResultScreen::ToCalendar(bool byBack) {
  if (std::exchange(_isLeaving, true)) return;
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::Click);
  SendClose(byBack);
  const bool arabic = _localization && _localization->IsArabic();
  const std::array<Vector2, 2> corners = DailyChallengeUiUtils::GetRectCorners(StarRect(), nullptr, arabic);
  Unsubscribe();
  if (const DailyChallengeGameResultScreenSettings* result = Result(); result->OnOpenDailyChallengeCalendar)
    result->OnOpenDailyChallengeCalendar(corners);
  ToCalendarDone();
}

// Once the language's fonts are on, a frame after the window shows: they decide where the texts wrap.
void DailyChallengeResultScreen::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  StartRoutine(FixArabicLinesLater());
}

Routine DailyChallengeResultScreen::FixArabicLinesLater() {
  co_await NextFrame();
  FixArabicLines();
}

void DailyChallengeResultScreen::SetTexts(std::string title, std::string description) {
  _titleText = std::move(title);
  _descriptionText = std::move(description);
  _title->SetText(_titleText);
  _description->SetText(_descriptionText);
}

// Shaped Arabic stands in display order, so a text that wraps would show its last line first.
void DailyChallengeResultScreen::FixArabicLines() const {
  if (!_localization || !_localization->IsArabic()) return;
  TextExt::FixArabicLines(*_title, true, _titleText);
  TextExt::FixArabicLines(*_description, true, _descriptionText);
}

std::string DailyChallengeResultScreen::Localized(std::string_view key) const {
  return _localization ? _localization->GetValueByKey(key) : std::string(key);
}

void DailyChallengeWinScreen::Describe(TypeBuilder<DailyChallengeWinScreen>& type) {
  type.Base<DailyChallengeResultScreen>();
}

void DailyChallengeWinScreen::Open(const DailyChallengeGameResultScreenSettings& settings) {
  _settings = settings;
  const PlayedDay played = Played(settings.Month);
  const std::string levelId = _sender ? _sender->LevelId() : "";
  DailyChallengeAnalytics::DailyChallengeWinScreen(std::nullopt, levelId, settings.Month, played.Day,
                                                   played.DayDiff);
}

void DailyChallengeWinScreen::ShowLogic(Action onComplete) {
  const DateTime day = _settings.Month;
  const std::string dayText = Format(
      Localized(Format(DailyChallengeConstants::MonthForBannerAndWinScreen, Format("{0:00}", day.Month()))),
      day.Day());
  std::string description = Format(Localized(DailyChallengeConstants::WinDescription), dayText);
  std::string title = Localized("dc_win_title");
  if (_localization && _localization->IsArabic()) {
    description = ArabicSupport::Fix(description, false, _localization->UseHindu());
    title = ArabicSupport::Fix(title, false, _localization->UseHindu());
  }
  SetTexts(std::move(title), std::move(description));
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  if (_settings.NeedParticles && _sounds) _sounds->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
}

void DailyChallengeImageWinScreen::Describe(TypeBuilder<DailyChallengeImageWinScreen>& type) {
  type.Base<DailyChallengeWinScreen>()
      .Field("image", &DailyChallengeImageWinScreen::_image)
      .Field("frameImage", &DailyChallengeImageWinScreen::_frameImage);
}

void DailyChallengeImageWinScreen::Open(const DailyChallengeImageGameResultScreenSettings& settings) {
  _customSettings = settings;
  _settings = settings;
}

void DailyChallengeImageWinScreen::ShowLogic(Action onComplete) {
  _image->SetSprite(_customSettings.ImageSprite);
  DailyChallengeWinScreen::ShowLogic(std::move(onComplete));
}

void DailyChallengeLoseScreen::Describe(TypeBuilder<DailyChallengeLoseScreen>& type) {
  type.Base<DailyChallengeResultScreen>()
      .Field("restartButton", &DailyChallengeLoseScreen::_restartButton)
      .OptionalField("playButtonExtension", &DailyChallengeLoseScreen::_playButtonExtension);
}

void DailyChallengeLoseScreen::OnInit() {
  DailyChallengeResultScreen::OnInit();
  if (_playButtonExtension) _playButtonExtension->Init(DailyChallengePlayButton::Placement::Calendar);
}

void DailyChallengeLoseScreen::HideLogic(Action onComplete) {
  DailyChallengeResultScreen::HideLogic(std::move(onComplete));
  if (_playButtonExtension) _playButtonExtension->Hide();
}

void DailyChallengeLoseScreen::ToCalendarDone() {
  if (_playButtonExtension) _playButtonExtension->OnClick();
}

void DailyChallengeLoseScreen::Open(const DailyChallengeLoseScreenSettings& settings) {
  _settings = settings;
  const PlayedDay played = Played(settings.Month);
  DailyChallengeAnalytics::DailyChallengeLoseScreen(std::nullopt, PercentOf(settings.Progress),
                                                    _sender ? _sender->LevelId() : "", settings.Month,
                                                    played.Day, played.DayDiff);
}

void DailyChallengeLoseScreen::ShowLogic(Action onComplete) {
  std::string title =
      Format(Localized(DailyChallengeConstants::LoseScreenProgressTitle), PercentOf(_settings.Progress));
  std::string description = Localized("dc_losescreen_description");
  if (_localization && _localization->IsArabic()) {
    title = ArabicSupport::Fix(title, false, _localization->UseHindu());
    description = ArabicSupport::Fix(description, false, _localization->UseHindu());
  }
  SetTexts(std::move(title), std::move(description));
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  if (_playButtonExtension) _playButtonExtension->Show();
}

void DailyChallengeLoseScreen::OnSubscribe() {
  DailyChallengeResultScreen::OnSubscribe();
  _restartButton->Clicked.Add(this, &DailyChallengeLoseScreen::OnRestart);
  if (_playButtonExtension) _playButtonExtension->Subscribe();
}

void DailyChallengeLoseScreen::OnUnsubscribe() {
  DailyChallengeResultScreen::OnUnsubscribe();
  _restartButton->Clicked.RemoveAll(this);
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
}

void DailyChallengeLoseScreen::SendClose(bool byBack) {
  DailyChallengeAnalytics::DailyChallengeLoseScreenClose(
      std::nullopt, byBack ? DailyChallengeAnalytics::LoseScreenAction::back
                           : DailyChallengeAnalytics::LoseScreenAction::calendar);
}

// A restart that the check holds back still runs, with the screen left in place.
void DailyChallengeLoseScreen::OnRestart() {
  DailyChallengeAnalytics::DailyChallengeLoseScreenClose(std::nullopt,
                                                         DailyChallengeAnalytics::LoseScreenAction::restart);
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::Click);
  if (_settings.OnCheckForRestart && _settings.OnCheckForRestart()) Unsubscribe();
  if (_settings.OnRestart) _settings.OnRestart();
}

}  // namespace plumbay
