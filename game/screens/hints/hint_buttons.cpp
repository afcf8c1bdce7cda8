/*
 * Puts a HintButtonCore on screen and turns clicks into hint requests. The core reports its state,
 * its count and the end of an advert; ShowState and ShowHintAnimation turn these into colours and
 * a rolling counter. A click either raises HintRequested or starts an advert, depending on the
 * state last shown. The owner's answer comes back through HintUseCallback, which tells the core
 * only of hints that were really used. The selectable button hangs its highlight and tooltip on
 * the start and end of that request. Init has to run before the first click.
 */
#include "game/screens/hints/hint_buttons.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

using enum HintButtonCoreState;

constexpr float TooltipFadeSeconds = 0.15f;
constexpr float TooltipSeconds = 3;

}  // namespace

void HintButtonBase::Describe(TypeBuilder<HintButtonBase>& type) {
  type.Base<Behaviour>()
      .Field("hintButton", &HintButtonBase::_hintButton)
      .Field("countIcon", &HintButtonBase::_countIcon)
      .Field("mainIcon", &HintButtonBase::_mainIcon)
      .Field("hintImageNoWifi", &HintButtonBase::_hintImageNoWifi)
      .Field("countText", &HintButtonBase::_countText)
      .Field("animationCountText", &HintButtonBase::_animationCountText);
}

void HintButtonBase::Init(const HintButtonSettings& settings) {
  _canUseNowFunc = settings.CanUseNowFunc;
  _core = std::make_unique<HintButtonCore>(
      HintButtonCoreSettings{settings.Ads, settings.HintStorage, this, settings.IsNetworkOn});
  // The lambda calls the virtual OnHintButtonClicked, so HintButtonSelectable can turn a click
  // into a cancel.
  _hintButton->Clicked.Add(_core.get(), [this] { OnHintButtonClicked(); });
  _core->StateChanged.Add(this, &HintButtonBase::ShowState);
  _core->CountChanged.Add(this, [this](int count) { ShowHintAnimation(ToText(count)); });
  _core->RewardCompleted.Add(this, &HintButtonBase::OnRewardCompleted);
  // The handlers above only hear of later changes, so the starting state is shown by hand.
  ShowState(_core->CurrentState());
}

// The polling died when the object was deactivated.
void HintButtonBase::OnEnabled() {
  // The object may be enabled before Init has made the core.
  if (_core) _core->UpdateState();
}

void HintButtonBase::OnHintButtonClicked() {
  // An advert under way blocks further clicks until OnRewardCompleted. CanUseNowFunc must be set,
  // because calling an empty std::function throws.
  if (_adsStarted || !_canUseNowFunc()) return;
  // In the states Zero and NoInternet a click falls through both branches and does nothing.
  if (_currentCoreState == Free || _currentCoreState == Counted) {
    RequestHint();
  } else if (_currentCoreState == Ads) {
    // If UseAds returns false the flag stays down, and the next click can try again.
    _adsStarted = _core->UseAds();
  }
}

void HintButtonBase::RequestHint() {
  // The flag goes up before the hook and the event, so a listener that answers from inside
  // HintRequested already finds a request to end.
  _hintRequested = true;
  OnRequestStarted();
  HintRequested();
}

void HintButtonBase::HintUseCallback(bool isUsed) {
  // Taking the flag down while reading it makes a second answer harmless: one request counts one
  // hint at most.
  if (!std::exchange(_hintRequested, false)) return;
  if (isUsed) _core->HintUsed();
  OnRequestEnded();
}

void HintButtonBase::OnRewardCompleted(bool isSuccessful) {
  // A failed advert releases the button too; only a successful one goes on to OnHintEarned.
  _adsStarted = false;
  if (isSuccessful) OnHintEarned();
}

HintButtonAnalyticsState HintButtonBase::AnalyticsState() const {
  switch (_currentCoreState) {
    case Zero:
      return HintButtonAnalyticsState::NoAds;
    case Ads:
      return HintButtonAnalyticsState::HintsAds;
    case NoInternet:
      return HintButtonAnalyticsState::NoInternet;
    // Free and Counted both land here, so unlimited hints are reported as counted ones.
    default:
      return HintButtonAnalyticsState::HintsCounted;
  }
}

void HintButtonBase::ShowState(HintButtonCoreState state) {
  // Made first, because CounterText throws on an unknown state, and then nothing on display has
  // changed yet.
  const std::string counter = CounterText(state);
  // The swap stores the new state for later clicks and keeps the old one just long enough to see
  // whether the counter was hidden.
  const bool wasOffline = std::exchange(_currentCoreState, state) == NoInternet;
  const bool isOffline = state == NoInternet;
  const Color color = isOffline || state == Zero ? DesignConstants::MirelGray2 : DesignConstants::MirelBlue;
  _mainIcon->SetColor(color);
  _countIcon->SetColor(color);
  _hintImageNoWifi->Owner().SetActive(isOffline);
  _countText->Owner().SetActive(!isOffline);
  if (isOffline) return;
  ShowHintAnimation(counter);
  // There was no old value in sight to roll away.
  if (wasOffline) _rolling.Complete();
}

std::string HintButtonBase::CounterText(HintButtonCoreState state) const {
  switch (state) {
    case Free:
      return "∞";
    case Counted:
      return ToText(_core->CurrentCount());
    case Zero:
      return "0";
    case Ads:
      return "Ad";
    case NoInternet:
      return "";
  }
  throw std::out_of_range("This option not implemented");
}

void HintButtonBase::ShowHintAnimation(const std::string& count) {
  // A roll still running must finish before restY is read. A position taken halfway would become
  // the new resting place, and the counter would creep upwards with each quick change.
  _rolling.Complete();
  _animationCountText->SetText(count);
  RectTransform& counter = _countText->Rectangle();
  const float restY = counter.AnchoredPosition().y;
  // With a rest at y = -5 and a height of 40 the counter rises to 36, one unit more than its own
  // height.
  _rolling = counter.AnchoredMoveYTo(restY + counter.Height() + 1, DesignConstants::HintCounterDuration)
                 .SetDelay(DesignConstants::HintCounterDelay)
                 .SetEase(DesignConstants::CurveHintCounter)
                 .OnComplete([text = _countText, count, restY] {
                   // The new text and the jump back to restY happen in one callback, so the
                   // counter is back in place, with the new value, for the next roll.
                   text->SetText(count);
                   text->Rectangle().SetAnchoredY(restY);
                 });
}

void HintButtonSelectable::Describe(TypeBuilder<HintButtonSelectable>& type) {
  using Self = HintButtonSelectable;
  type.Base<HintButtonBase>()
      .Field("hintCloseTooltipButton", &Self::_hintCloseTooltipButton)
      .Field("hintTooltip", &Self::_hintTooltip)
      .Field("hintCircle", &Self::_hintCircle)
      .Field("hintCounterCross", &Self::_hintCounterCross)
      .Field("counterInactive", &Self::_counterInactive);
}

void HintButtonSelectable::Init(const HintButtonSettings& settings) {
  HintButtonBase::Init(settings);
  // The same hidden state that HideTooltip ends in, so the first fade starts from nothing.
  _hintTooltip->SetAlpha(0);
  _hintTooltip->Owner().SetActive(false);
  _hintCloseTooltipButton->Clicked.Add(this, &HintButtonSelectable::HideTooltip);
}

void HintButtonSelectable::OnHintButtonClicked() {
  // While a request is pending a click cancels it, without asking CanUseNowFunc and without using
  // up a hint.
  IsHintRequested() ? HintUseCallback(false) : HintButtonBase::OnHintButtonClicked();
}

void HintButtonSelectable::OnRequestStarted() {
  ShowSelected(true);
  // A fade-out still running switches the tooltip off when it completes, so it has to do that
  // before the tooltip is switched on below.
  _tooltipFade.Complete();
  _hintTooltip->Owner().SetActive(true);
  _tooltipFade = _hintTooltip->FadeTo(1, TooltipFadeSeconds);
  // Running out of time hides only the tooltip. The request stays pending and the button stays
  // selected.
  _tooltipTimeout = StartRoutine(CallAfterRealSeconds(TooltipSeconds, [this] { HideTooltip(); }));
}

void HintButtonSelectable::OnRequestEnded() {
  ShowSelected(false);
  HideTooltip();
  HintClosed();
}

void HintButtonSelectable::ShowSelected(bool isSelected) const {
  _hintCircle->SetActive(isSelected);
  _hintCounterCross->SetActive(isSelected);
  _counterInactive->SetActive(!isSelected);
}

// It is switched off afterwards, since an invisible tooltip would still take the pointer.
void HintButtonSelectable::HideTooltip() {
  // Otherwise the timer of an ended request could hide the next tooltip: a new request 1.5 seconds
  // after the first would lose its tooltip after another 1.5 seconds.
  _tooltipTimeout.Stop();
  _tooltipFade.Complete();
  _tooltipFade = _hintTooltip->FadeTo(0, TooltipFadeSeconds).OnComplete([tooltip = _hintTooltip] {
    tooltip->Owner().SetActive(false);
  });
}

}  // namespace plumbay
