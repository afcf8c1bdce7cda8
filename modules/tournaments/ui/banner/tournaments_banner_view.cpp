/*
 * Fills in the banner's texts, badge and count-down from the controller's current tournament,
 * which is looked up afresh on each update rather than kept. Initialize has to come first: until
 * then there is no controller and no formatter, and the description and the time stay as they are.
 * OnStateUpdated of the banner picks between the running and the finished look through
 * EnableActiveState.
 */
#include "modules/tournaments/ui/banner/tournaments_banner_view.h"

#include "engine/base/format.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/culture/culture_number_formatter.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {
void TournamentsBannerView::Describe(TypeBuilder<TournamentsBannerView>& type) {
  type.Base<UiComponent>()
      .Field("button", &TournamentsBannerView::_button)
      .OptionalField("descriptionAdditional", &TournamentsBannerView::_descriptionAdditional)
      .OptionalField("description", &TournamentsBannerView::_description)
      .Field("timerTextContainer", &TournamentsBannerView::_timerTextContainer)
      .Field("timerText", &TournamentsBannerView::_timerText)
      .Field("badgeContainer", &TournamentsBannerView::_badgeContainer)
      .Field("activeState", &TournamentsBannerView::_activeState)
      .Field("finishedState", &TournamentsBannerView::_finishedState);
}

void TournamentsBannerView::Initialize(Ref<TournamentsController> controller) {
  if (_controller) return;
  _controller = std::move(controller);
  // Without localization no formatter is made; StartTimer then starts no count-down and ResetTimer
  // leaves the text as it is.
  if (const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance()) {
    // The formatter holds the controller as shared; the shared one lives as long as the game.
    _formatter = std::make_shared<FormatterUtils>(
        std::shared_ptr<ILocalizationController>(std::shared_ptr<void>(), localization.Get()));
  }
}

void TournamentsBannerView::Subscribe(Action tap) { _button->Clicked.Add(this, std::move(tap)); }

void TournamentsBannerView::Unsubscribe() { _button->Clicked.RemoveAll(this); }

void TournamentsBannerView::UpdateDescription() {
  if (!_description || !_controller) return;
  const std::shared_ptr<TournamentEvent> tournament = _controller->CurrentTournament();
  if (!tournament) return;
  const std::string& key = _controller->Settings().BannerDescKey;
  // An empty key means no description: the text is cleared and the additional part hidden.
  if (key.empty()) {
    EnableAdditionalDescription(false);
    _description->SetText("");
    return;
  }
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  // Without localization the key itself serves as the pattern.
  const std::string pattern = localization ? localization->GetValueByKey(key) : key;
  const std::string score =
      localization ? localization->NumberFormatter()->FormatNumber(tournament->TotalScore(), "N0")
                   : FormatArgument(tournament->TotalScore()).ToString("N0");
  FormatResult formatted = TryFormat(pattern, score);
  // A pattern that cannot be formatted is shown as it stands, without the score.
  std::string text = pattern;
  if (formatted) text = std::move(formatted.Text);
  // Done after formatting, so that the score is already in place when the text is put in display
  // order.
  if (localization && localization->IsArabic())
    text = ArabicSupport::Fix(text, false, localization->UseHindu());
  _description->SetText(text);
  EnableAdditionalDescription(true);
}

void TournamentsBannerView::UpdateBadge() {
  const std::shared_ptr<TournamentEvent> tournament =
      _controller ? _controller->CurrentTournament() : nullptr;
  _badgeContainer->SetActive(tournament && tournament->NeedShowBannerBadge());
}

void TournamentsBannerView::StartTimer() {
  // An earlier count-down ends even when the test below then prevents a new one.
  StopTimer();
  const std::shared_ptr<TournamentEvent> tournament =
      _controller ? _controller->CurrentTournament() : nullptr;
  if (!tournament || !_formatter) return;
  _timer.Start(_timerText, tournament->FinishDate(), _formatter, _controller->TimeStamps());
  // Does nothing in this class; the round variant uses it to lift an earlier width limit for the
  // new time.
  SetTimerSize();
}

void TournamentsBannerView::ResetTimer() {
  StopTimer();
  // Puts a zero time in place of the last one counted.
  if (_formatter) _timerText->SetText(_formatter->FormatTime(TimeSpan()));
}

// One of the two looks is on at a time, and the time is visible only with the active one.
void TournamentsBannerView::EnableActiveState(bool active) {
  _activeState->SetActive(active);
  _finishedState->SetActive(!active);
  _timerTextContainer->SetActive(active);
  _timerText->Owner().SetActive(active);
}

void TournamentsBannerView::EnableAdditionalDescription(bool enabled) {
  // Optional in the template, hence the test.
  if (_descriptionAdditional) _descriptionAdditional->SetActive(enabled);
}

}  // namespace plumbay
