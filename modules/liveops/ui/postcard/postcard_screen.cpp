/*
 * Runs the event screen that shows stages as a row of postcards, with a play button, dots and a
 * preview of the selected level. ShowLogic checks that the event still stands, then OnShow lays
 * out the screen, builds the cards, picks the slide and starts the tutorial, the reward or the
 * timer as they apply. The selected cell feeds the preview, which clicks and slide moves show or
 * hide. The play button and the dots move the cards viewer, and its OnMove signal brings button,
 * dots and preview into line. Handlers are connected between OnSubscribe and OnUnsubscribe, and
 * several callbacks test for that state themselves.
 */
#include "modules/liveops/ui/postcard/postcard_screen.h"

#include <algorithm>

#include "engine/scene/routine_scope.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/data/play_request_data.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/ui/components/live_ops_pages.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/ui/postcard/postcard_level_view.h"
#include "modules/liveops/ui/postcard/postcard_stage_view.h"
#include "modules/liveops/ui/postcard/postcards_viewer.h"
#include "modules/liveops/ui/preview/level_preview.h"
#include "modules/liveops/ui/scene/particle_maker.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/screen/safe_area.h"
#include "modules/ui_elements/gradients/ui_gradient.h"

namespace plumbay {
namespace {

using ButtonState = LiveOpsMultiTextButtonThreeStates::State;

constexpr float SlideSeconds = PostcardsViewer::SlideSeconds;
constexpr float PreviewShowDelay = 0.2F;
constexpr float RewardWaitSeconds = 2;  // After the card's win, before the reward shows.
// Far from anything that the game's cameras see.
constexpr Vector3 ParticlesPlace{0, 10000, 0};
constexpr char ParticlesName[] = "LiveOps.ParticlesMaker";
// Key of the custom value that is set on the event a frame after its timer runs out.
constexpr char LastLevel[] = "LastLevel";

}  // namespace

void PostcardPlayButton::Describe(TypeBuilder<PostcardPlayButton>& type) {
  using Self = PostcardPlayButton;
  type.Base<Behaviour>()
      .Field("button", &Self::_button)
      .OptionalField("localizedButton", &Self::_localizedButton);
}

void PostcardPlayButton::Subscribe() {
  _click = _button->Clicked.Connect([this] { OnClick(); });
}

// Dropping the connection ends the listening; Subscribe makes a new one.
void PostcardPlayButton::Unsubscribe() { _click = {}; }

// Compares the slide with _playIndex, so SetPlayIndex has to be called first. With a play index of
// 3, slide 3 gives Current, slide 1 GoNext and slide 4 GoBack.
void PostcardPlayButton::SetCurrentIndex(int currentIndex) {
  if (!_localizedButton) return;
  if (currentIndex == _playIndex) {
    _localizedButton->SetState(ButtonState::Current);
  } else {
    _localizedButton->SetState(currentIndex < _playIndex ? ButtonState::GoNext : ButtonState::GoBack);
  }
}

// OnMove uses this for a won event in place of the comparison, whichever slide is shown.
void PostcardPlayButton::SetWon() {
  if (_localizedButton) _localizedButton->SetState(ButtonState::GoNext);
}

ButtonState PostcardPlayButton::CurrentState() const {
  return _localizedButton ? _localizedButton->CurrentState() : ButtonState::None;
}

void LiveOpsPostcardScreenDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsPostcardScreenDynamicConfigurator>& type) {
  using Self = LiveOpsPostcardScreenDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("root", &Self::_root)
      .Field("timerRoot", &Self::_timerRoot)
      .Field("cardsRoot", &Self::_cardsRoot)
      .Field("paginatorRoot", &Self::_paginatorRoot)
      .Field("buttonRoot", &Self::_buttonRoot)
      .OptionalField("phoneConstTopOffset", &Self::_phoneConstTopOffset)
      .OptionalField("phoneConstCardHeader", &Self::_phoneConstCardHeader)
      .OptionalField("phoneConstPaginator", &Self::_phoneConstPaginator)
      .OptionalField("phoneConstButton", &Self::_phoneConstButton)
      .OptionalField("phoneDynamicTopSpacePercent", &Self::_phoneDynamicTopSpacePercent)
      .OptionalField("phoneDynamicMiddleSpaceMax", &Self::_phoneDynamicMiddleSpaceMax)
      .OptionalField("phoneDynamicBottomSpacePercent", &Self::_phoneDynamicBottomSpacePercent)
      .OptionalField("phoneConstCardXOffset", &Self::_phoneConstCardXOffset)
      .OptionalField("phoneConstPreviewReach", &Self::_phoneConstPreviewReach)
      .OptionalField("tabletConstTopOffset", &Self::_tabletConstTopOffset)
      .OptionalField("tabletConstTimer", &Self::_tabletConstTimer)
      .OptionalField("tabletConstCardHeader", &Self::_tabletConstCardHeader)
      .OptionalField("tabletConstPaginator", &Self::_tabletConstPaginator)
      .OptionalField("tabletConstButton", &Self::_tabletConstButton)
      .OptionalField("tabletConstTimerOffset", &Self::_tabletConstTimerOffset)
      .OptionalField("tabletConstPaginatorSpace", &Self::_tabletConstPaginatorSpace)
      .OptionalField("tabletDynamicTopSpacePercent", &Self::_tabletDynamicTopSpacePercent)
      .OptionalField("tabletDynamicMiddleSpacePercent", &Self::_tabletDynamicMiddleSpacePercent)
      .OptionalField("tabletDynamicBottomSpacePercent", &Self::_tabletDynamicBottomSpacePercent)
      .OptionalField("tabletCardPercent", &Self::_tabletCardPercent)
      .OptionalField("tabletLCardPercent", &Self::_tabletLCardPercent)
      .OptionalField("tabletLConstTimerOffset", &Self::_tabletLConstTimerOffset)
      .OptionalField("tabletLConstPaginatorSpace", &Self::_tabletLConstPaginatorSpace)
      .OptionalField("tabletLDynamicTopSpacePercent", &Self::_tabletLDynamicTopSpacePercent)
      .OptionalField("tabletLDynamicMiddleSpacePercent", &Self::_tabletLDynamicMiddleSpacePercent)
      .OptionalField("tabletLDynamicBottomSpacePercent", &Self::_tabletLDynamicBottomSpacePercent);
}

void LiveOpsPostcardScreenDynamicConfigurator::Configure() {
  const float height = _root->Height();
  if (ScreenUtils::IsTablet()) {
    ConfigureTablet(height);
  } else {
    ConfigurePhone(height);
  }
}

// The card is as wide as the screen allows, unless that leaves too little height above it for the preview of
// a level of its top row, which would then reach over the time left and the title: on a short phone it gives
// up that much of its size, and stands no higher than the preview lets it.
void LiveOpsPostcardScreenDynamicConfigurator::ConfigurePhone(float height) {
  // The button stays where the template puts it, which on a short phone reaches over its band.
  const float buttonTop =
      _buttonRoot->AnchoredPosition().y + (1 - _buttonRoot->Pivot().y) * _buttonRoot->Height();
  // The least distance from the screen's top to the card, with the preview's reach counted in;
  // lowestCard is the least room to keep below it.
  const float highestCard = _phoneConstTopOffset + _phoneConstCardHeader + _phoneConstPreviewReach;
  const float lowestCard = std::max(_phoneConstButton, buttonTop) + _phoneConstPaginator;
  // The smaller of what width and height allow. With a width of 600, side offsets of 20, a height
  // of 1000, 300 kept above and 200 below, the width allows 560 but the height 500, so the card is
  // 500.
  _cardSize = std::min(_root->Width() - 2 * _phoneConstCardXOffset, height - highestCard - lowestCard);
  _cardsRoot->SetSizeDelta({0, _cardSize});
  float free = height - (_phoneConstTopOffset + _phoneConstCardHeader + _phoneConstPaginator +
                         _phoneConstButton + _cardSize);
  // The middle space takes its part first, up to its maximum, and the rest is shared by weight.
  // With 300 free, a maximum of 100 and weights 1 and 3, a unit is 50, giving 50 above and 150
  // below. A negative free height comes out as 0 here, so the card isn't pushed upwards.
  free -= std::min(free, _phoneDynamicMiddleSpaceMax);
  const float unit = free / (_phoneDynamicTopSpacePercent + _phoneDynamicBottomSpacePercent);
  // The weighted top space can only lower the card from highestCard, never lift it above.
  const float cardTop = std::max(
      _phoneConstTopOffset + _phoneConstCardHeader + _phoneDynamicTopSpacePercent * unit, highestCard);
  _cardsRoot->SetAnchoredPosition({0, -cardTop});
  // The highest place for the dots at which their band still fits under the card. Below, the dots
  // are first raised to clear the button and then capped by this, so the card wins if both can't
  // be met.
  const float underCard = height - cardTop - _cardSize - _phoneConstPaginator;
  _paginatorRoot->SetAnchoredPosition(
      {0,
       std::min(std::max(_phoneDynamicBottomSpacePercent * unit + _phoneConstButton, buttonTop), underCard)});
}

void LiveOpsPostcardScreenDynamicConfigurator::ConfigureTablet(float fullHeight) {
  _isLandscape = ScreenUtils::IsLandscape();
  // Laid out as on the longest tablet when the screen is longer still, so that the card keeps within the
  // screen's width; the height beyond lies between the cards and their dots.
  const float height = _isLandscape ? fullHeight : std::min(fullHeight, _root->Width() * LongestTabletAspect);
  // The card is a share of the height, which in portrait is the capped one from above, so the cap
  // limits the card as well.
  _cardSize = height * (_isLandscape ? _tabletLCardPercent : _tabletCardPercent);
  _cardsRoot->SetSizeDelta({0, _cardSize});
  const float timerOffset = _isLandscape ? _tabletLConstTimerOffset : _tabletConstTimerOffset;
  const float paginatorSpace = _isLandscape ? _tabletLConstPaginatorSpace : _tabletConstPaginatorSpace;
  const float top = _isLandscape ? _tabletLDynamicTopSpacePercent : _tabletDynamicTopSpacePercent;
  const float middle = _isLandscape ? _tabletLDynamicMiddleSpacePercent : _tabletDynamicMiddleSpacePercent;
  const float bottom = _isLandscape ? _tabletLDynamicBottomSpacePercent : _tabletDynamicBottomSpacePercent;
  // What is left after the fixed bands and the card. It must be taken after _cardSize is set, as a
  // larger card leaves less to share.
  const float free =
      height - (_tabletConstTopOffset + timerOffset + _tabletConstTimer + _tabletConstCardHeader + _cardSize +
                paginatorSpace + _tabletConstPaginator + _tabletConstButton);
  // The three spaces share the free height by weight: with 240 free and weights 1, 2 and 1 a unit
  // is 60, giving 60, 120 and 60.
  const float unit = free / (top + middle + bottom);
  _timerRoot->SetAnchoredPosition({0, -(_tabletConstTopOffset + timerOffset)});
  _cardsRoot->SetAnchoredPosition(
      {0, -(_tabletConstTopOffset + timerOffset + _tabletConstTimer + top * unit + _tabletConstCardHeader)});
  // Dots and button are placed upwards from the bottom, hence the positive values, while the timer
  // and the cards are placed downwards from the top.
  _paginatorRoot->SetAnchoredPosition({0, middle * unit + bottom * unit + _tabletConstButton});
  _buttonRoot->SetAnchoredPosition({0, bottom * unit});
}

void PostcardScreenSettings::DeviceSetting::Describe(TypeBuilder<DeviceSetting>& type) {
  type.OptionalField("IsTablet", &DeviceSetting::IsTablet)
      .OptionalField("Orientation", &DeviceSetting::Orientation)
      .OptionalField("PostcardSize", &DeviceSetting::PostcardSize)
      .OptionalField("ButtonsPositionPercent", &DeviceSetting::ButtonsPositionPercent);
}

void PostcardScreenSettings::Describe(TypeBuilder<PostcardScreenSettings>& type) {
  type.Base<Asset>().OptionalField("settings", &PostcardScreenSettings::_settings);
}

const PostcardScreenSettings::DeviceSetting* PostcardScreenSettings::GetSettings(
    bool isTablet, MirelScreenOrientation orientation) const {
  const auto asked = static_cast<int>(orientation);
  const auto found = std::ranges::find_if(_settings, [&](const DeviceSetting& setting) {
    // Orientation is compared as a set of bits: an entry fits if it holds all the bits asked for,
    // so one entry can serve several orientations. Asked for 1, an entry of 3 fits and one of 2
    // doesn't. The first that fits is taken.
    return setting.IsTablet == isTablet && (static_cast<int>(setting.Orientation) & asked) == asked;
  });
  return found == _settings.end() ? nullptr : &*found;
}

void LiveOpsPostcardGradient::Describe(TypeBuilder<LiveOpsPostcardGradient>& type) {
  using Self = LiveOpsPostcardGradient;
  type.Base<LiveOpsThemedGradientBase>()
      .OptionalField("solidBg", &Self::_solidBg)
      .OptionalField("gradientTop", &Self::_gradientTop)
      .OptionalField("gradientBottom", &Self::_gradientBottom)
      .OptionalField("solidStateKey", &Self::_solidStateKey)
      .OptionalField("solidSpriteKey", &Self::_solidSpriteKey);
}

void LiveOpsPostcardGradient::Apply() {
  // A state that the theme doesn't define counts as not solid, so the gradients are shown.
  const bool solid = ThemeManager::GetStateStatic(_solidStateKey).value_or(false);
  if (_solidBg) _solidBg->Owner().SetActive(solid);
  for (const Ref<UIGradient>& gradient : {_gradientTop, _gradientBottom}) {
    if (gradient) gradient->Owner().SetActive(!solid);
  }
  if (solid) {
    // Without a sprite under the key the background keeps the one it has.
    if (const Ref<Sprite> sprite = ThemeManager::GetSpriteStatic(_solidSpriteKey); sprite && _solidBg) {
      _solidBg->SetSprite(sprite);
    }
    return;
  }
  const auto colors = GetColors();
  if (!colors || !_gradientTop || !_gradientBottom) return;
  const auto& [top, bottom] = *colors;
  // Both gradients get the same two colours in opposite order, so that one mirrors the other.
  _gradientTop->Color1 = bottom;
  _gradientTop->Color2 = top;
  _gradientBottom->Color1 = top;
  _gradientBottom->Color2 = bottom;
  // The colours are plain fields, so the update has to follow the assignments to take them in.
  _gradientTop->ManualUpdate();
  _gradientBottom->ManualUpdate();
}

void PostcardScreenVc::Describe(TypeBuilder<PostcardScreenVc>& type) {
  using Self = PostcardScreenVc;
  type.Base<LiveOpsEventScreenBase>()
      .OptionalField("safeAreaContent", &Self::_safeAreaContent)
      .Field("dynamicConfigurator", &Self::_dynamicConfigurator)
      .Field("cardsViewer", &Self::_cardsViewer)
      .Field("paginator", &Self::_paginator)
      .Field("playButton", &Self::_playButton)
      .OptionalField("particleMakerTemplate", &Self::_particleMakerTemplate)
      .OptionalField("rawImage", &Self::_rawImage);
}

PostcardScreenVc::PostcardScreenVc() = default;
// Defined here, where PlayRequestData is a complete type, as destroying the owned request
// requires.
PostcardScreenVc::~PostcardScreenVc() = default;

void PostcardScreenVc::Open(const EventScreenSettings& settings) {
  // Open may run before the controller has been fetched.
  if (!_eventsController) OnInit();
  _gameEvent = _eventsController ? _eventsController->CurrentEvent() : nullptr;
  _cardsViewer->Open([this] { SoundClick(); });
  // Cleared at each opening, so that HideLogic reports the close as play unless OnBackButton sets
  // it again.
  _isAwaitHide = false;
  LiveOpsEventScreenBase::Open(settings);
}

const LiveOpsLevel* PostcardScreenVc::CurrentLevel() const {
  // The pointer leads into the selected cell and is good only while that cell lives.
  return _selectedLevelView ? &_selectedLevelView->Level() : nullptr;
}

LiveOpsStageBasedEvent* PostcardScreenVc::Postcards() const {
  // Null for an event of another kind as well as without an event; OnShow then stops at once.
  return _gameEvent ? dynamic_cast<LiveOpsStageBasedEvent*>(&_gameEvent->Implementation()) : nullptr;
}

void PostcardScreenVc::ShowLogic(Action onComplete) {
  // Stays false until the first OnUnsubscribe, so the first OnSubscribe of a show leaves the
  // preview as OnShow set it.
  _wasVisible = false;
  Owner().SetActive(true);
  Owner().SetAsLastSibling();
  CheckEventLost(true);
  if (!_isLost) {
    WatchAppPopups();
    if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) {
      preview->Initialize();
      preview->OnScreenShow(Owner());
    }
    // With placement none, as the tutorial's last button sends, the cards and the selection stay
    // as they were.
    if (_screenSettings.Placement != LiveOpsAnalytics::OpenPlacement::none) {
      // Clears the selection so that the one made in OnShow counts as a change;
      // SetSelectedLevelView returns early for an unchanged view, and the preview would miss its
      // data.
      SetSelectedLevelView(nullptr);
      OnShow();
    }
  }
  LiveOpsEventScreenBase::ShowLogic(std::move(onComplete));
}

void PostcardScreenVc::OnShow() {
  const LiveOpsStageBasedEvent* postcards = Postcards();
  if (!postcards || !_gameEvent) return;
  // Made once and reused by later shows; HideLogic only stops its rendering.
  if (!_particleMakerInstance && _particleMakerTemplate && _rawImage) {
    _particleMakerInstance = Instantiate(_particleMakerTemplate);
    SceneObject& maker = _particleMakerInstance->Owner();
    maker.SetPosition(ParticlesPlace);
    maker.SetLocalRotation(Quaternion(1, 0, 0, 0));
    maker.SetName(ParticlesName);
    // Since the maker outlives the scene, it doesn't go with the screen and OnDestroyed has to
    // destroy it.
    maker.KeepAcrossScenes();
    const Ref<SceneObject> frame = _rawImage->Owner().Parent();
    _particleMakerInstance->SetupRawImageAndReferenceRect(
        _rawImage, frame ? frame->GetComponent<RectTransform>() : _rawImage->GetComponent<RectTransform>());
  }
  int stagesCount = 0;
  for (const LiveOpsLevel& level : _gameEvent->GetAllLevels().value_or(std::vector<LiveOpsLevel>{})) {
    // Stages count from 0, so the count is the highest stage plus one: levels in stages 0, 0 and 2
    // give 3. Without levels it is 0.
    stagesCount = std::max(stagesCount, level.Stage + 1);
  }
  // Applied before the layout is measured; later changes arrive through OnSafeAreaApplied.
  if (_safeAreaContent) _safeAreaContent->Apply();
  // Has to run before the cards are shown, as it computes the CardSize passed to them.
  _dynamicConfigurator->Configure();
  SetSelectedLevelView(_cardsViewer->Show(
      stagesCount, _eventsController, *postcards, *_gameEvent,
      [this](PostcardLevelView& view) { OnLevelClick(view); }, [this] { OnStageMissClick(); },
      _dynamicConfigurator->CardSize()));

  // Holds the state from before the popup opens, and is used further down to keep the preview
  // hidden on a first visit.
  const bool tutorialDone =
      _eventsController->CommonProgressController().IsTutorialCompleted(_gameEvent->EventType());
  if (!tutorialDone) {
    StartRoutine(CallAfterFrames(1, [this] {
      if (_manager)
        _manager->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.IsOnBoarding = true}, true);
    }));
  }
  const int eventStage = _gameEvent->Progress()->EventStage;
  _paginator->Configure(stagesCount);
  // The dots stop at the last stage, while the playable index may lie one beyond it: with 5 stages
  // and event stage 5, dot 4 is selected and playable is 5. The inner max keeps the clamp's bounds
  // in order when there are no stages.
  _paginator->Select(std::clamp(eventStage, 0, std::max(stagesCount - 1, 0)));
  const int playable = std::clamp(eventStage, 0, stagesCount);
  _cardsViewer->SetPlayableCardIndex(playable);
  _playButton->SetPlayIndex(eventStage);
  _playButton->SetCurrentIndex(playable);

  bool moveByReward = false;
  const bool shown = TryShowRewardPopup(moveByReward);
  // When a medal is celebrated, TryShowRewardPopup has already moved to the finished card, and a
  // move here would take it out of view.
  if (!(moveByReward && shown)) {
    // A page of -1 means that none was asked for, so the playable card is shown.
    if (_screenSettings.CurrentPage != -1) {
      _cardsViewer->MoveContentToSlideIndex(_screenSettings.CurrentPage, false, SlideSeconds, true, false);
    } else {
      _cardsViewer->MoveContentToSlideIndex(playable, false, SlideSeconds, true, true);
    }
  }
  if (_timer) {
    if (_gameEvent->State() == LiveOpsEventState::Won) {
      _timer->Hide();
    } else {
      _timer->StartTimer(_gameEvent->FinishDate(), [this] { OnFinishTimer(); });
    }
  }
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) {
    // The preview is first reset without animation, then shown after a short delay only if neither
    // the tutorial nor a reward is about to open.
    preview->ChangeView(false);
    preview->HideAnimation(false);
    if (tutorialDone && !shown) preview->ShowAnimation(true, {}, PreviewShowDelay);
  }
  // Connected last, so that on a first show the Apply above doesn't call Relayout before there are
  // cards. HideLogic drops the connection.
  if (_safeAreaContent) _safeAreaApplied = _safeAreaContent->Applied.Connect([this] { OnSafeAreaApplied(); });
}

// Returns whether a reward popup is on its way. `moveByReward` tells whether the slides were moved
// to the finished card for it; OnShow leaves the slides alone only if both are true.
bool PostcardScreenVc::TryShowRewardPopup(bool& moveByReward) {
  moveByReward = false;
  const std::optional<std::vector<LiveOpsRewardItem_v3>>& waiting = _gameEvent->Progress()->NotVisitedRewards;
  if (!waiting || waiting->empty()) return false;
  moveByReward = std::ranges::any_of(
      *waiting, [](const LiveOpsRewardItem_v3& reward) { return reward.Type == LiveOpsRewardType::Medal; });
  const std::vector<LiveOpsRewardItem_v3> rewards = _eventsController->GetRewardsToShow(*waiting);
  // Rewards are waiting but none is to be shown, so they are marked as visited instead of opening
  // an empty popup.
  if (rewards.empty()) {
    _gameEvent->VisitReward();
    return false;
  }
  // The card before the playable one is the one just finished: 2 for a playable index of 3. OnShow
  // must have set the playable index by now.
  const int previous = _cardsViewer->PlayableCardIndex() - 1;
  // A medal with no finished card before the one in play has no card to celebrate on.
  if (previous < 0) moveByReward = false;
  if (!moveByReward) {
    OpenRewardPopup(rewards, [this] { CheckEventLost(true); });
    return true;
  }
  _paginator->Select(previous);
  _cardsViewer->MoveContentToSlideIndex(previous, false, SlideSeconds, true, false);
  Action onClose;
  // A won event has no next card to go to, so its popup closes without a callback. Otherwise
  // closing the popup moves on to the playable card, unless the event turns out to be lost.
  if (_gameEvent->State() != LiveOpsEventState::Won) {
    onClose = Guarded(this, [this, previous] {
      CheckEventLost(true);
      if (_isLost) return;
      _paginator->Select(previous + 1);
      _cardsViewer->MoveContentToSlideIndex(previous + 1, true, SlideSeconds, true, true);
    });
  }
  ShowRewardAnimation(previous,
                      [this, rewards, onClose = std::move(onClose)] { OpenRewardPopup(rewards, onClose); });
  return true;
}

void PostcardScreenVc::OpenRewardPopup(const std::vector<LiveOpsRewardItem_v3>& rewards, Action onClose) {
  if (!_manager) return;
  EventRewardPopupSettings settings{.Rewards = rewards,
                                    .EventId = _gameEvent->Id(),
                                    .EventName = _eventAnalyticsId,
                                    .SegmentId = _gameEvent->Progress()->Segment,
                                    .Placement = LiveOpsAnalytics::OpenPlacement::ge_screen,
                                    .OnCloseCallback = std::move(onClose)};
  // A frame later, as the tutorial: a screen that is still showing comes to the front when its show ends,
  // and would cover a popup opened from its own show.
  StartRoutine(CallAfterFrames(1, [this, settings = std::move(settings)] {
    // The manager is tested again, as a frame has passed since the first test.
    if (_manager) _manager->Open<EventRewardPopUpVc>(settings, true);
  }));
}

void PostcardScreenVc::ShowRewardAnimation(int cardIndex, Action callback) {
  const std::vector<Ref<PostcardStageView>>& cards = _cardsViewer->StageViews();
  // Without a card to animate the callback still runs, because the reward popup depends on it.
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) {
    if (callback) callback();
    return;
  }
  // Input is off while the card celebrates; it comes back just before the callback runs.
  StartRoutine(CallAfterFrames(1, [this] { Unsubscribe(); }));
  PlayParticles();
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::TrophySound);
  const Ref<PostcardStageView>& card = cards[static_cast<std::size_t>(cardIndex)];
  // After the win animation the screen waits RewardWaitSeconds of real time, which a paused game
  // doesn't stretch, then subscribes again and opens the reward through the callback.
  card->StartWinAnimation([this, callback = std::move(callback)] {
    StartRoutine(CallAfterRealSeconds(RewardWaitSeconds, [this, callback] {
      Subscribe();
      if (callback) callback();
    }));
  });
  card->StartAnimation();
}

void PostcardScreenVc::PlayParticles() {
  if (_particleMakerInstance) _particleMakerInstance->RenderForSecondsFromParticles(true);
}

void PostcardScreenVc::SetSelectedLevelView(const Ref<PostcardLevelView>& view) {
  // An unchanged view is left alone, so its pulse isn't restarted and the preview's data isn't set
  // again.
  if (view == _selectedLevelView) return;
  // Must run while the field still names the old cell, as OnDeselectCurrent reads it from there.
  if (_selectedLevelView) OnDeselectCurrent();
  _selectedLevelView = view;
  if (_selectedLevelView) {
    OnSelectCurrent();
  } else {
    OnSelectNothing();
  }
}

void PostcardScreenVc::OnSelectCurrent() {
  PostcardLevelView& cell = *_selectedLevelView;
  cell.Select(true);
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) {
    const Ref<RectTransform> card = cell.Parent() ? cell.Parent()->GetComponent<RectTransform>() : nullptr;
    // A new level passes its icon's rect to the preview and a begun one its ring's, which is null
    // if the cell has no ring.
    preview->SetData(cell.Level(), card, cell.GetComponent<RectTransform>(),
                     cell.IsNewLevel() ? cell.LockerRt() : cell.ProgressBarTransform(), cell.CellScale(),
                     cell.IsNewLevel());
  }
}

void PostcardScreenVc::OnDeselectCurrent() { _selectedLevelView->Select(false); }

void PostcardScreenVc::OnSelectNothing() {
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) preview->HideAnimation(false);
}

void PostcardScreenVc::OnLevelClick(PostcardLevelView& view) {
  SoundClick();
  // Kept before the selection changes, since the comparison below tells a second click on the same
  // cell, which toggles the preview, from a click on another.
  const Ref<PostcardLevelView> previous = _selectedLevelView;
  SetSelectedLevelView(&view);
  const Ref<LiveOpsLevelPreviewController> preview = PreviewController();
  if (!preview) return;
  if (previous.Get() == &view) {
    if (preview->IsShown()) {
      preview->HideAnimation(true);
    } else {
      preview->ShowAnimation(true, {}, 0);
    }
  } else {
    preview->ChangeView(true);
  }
}

void PostcardScreenVc::TryRun() {
  // A level can be asked for only while the event is in its started state and a cell is selected.
  if (!_selectedLevelView || !_gameEvent || _gameEvent->State() != LiveOpsEventState::Started) return;
  const LiveOpsLevel& level = _selectedLevelView->Level();
  // Kept in a member beyond this call, because Relayout tells the request when the button may have
  // moved. The next request replaces it.
  _playRequestData = std::make_unique<PlayRequestData>();
  const auto& pack = _gameEvent->Config().level_pack;
  // An id of 0 stands for an event without a level pack.
  _playRequestData->LevelPackId = pack ? pack->id : 0;
  _playRequestData->LevelId = level.LevelId;
  _playRequestData->LevelNum = level.LevelNum;
  _playRequestData->Difficulty = level.Difficulty;
  _playRequestData->LevelProgress = level.Progress;
  _playRequestData->PlayButton = &_playButton->Owner();
  if (const auto sender = _eventsController->AppStateSender()) sender->RequestLevelStart(*_playRequestData);
}

void PostcardScreenVc::OnPreviewClick() {
  SoundClick();
  TryRun();
}

void PostcardScreenVc::OnPlayButtonClick() {
  SoundClick();
  const int shown = _cardsViewer->SelectedSlideIndex();
  const int playable = _cardsViewer->PlayableCardIndex();
  if (shown == playable) {
    TryRun();
    return;
  }
  // Before the playable card the button goes forward one card at a time; beyond it, straight back.
  // With playable 3, slide 1 leads to 2 and slide 5 to 3.
  _cardsViewer->MoveContentToSlideIndex(shown < playable ? shown + 1 : playable, true, SlideSeconds, true,
                                        false);
}

void PostcardScreenVc::OnPaginatorClick(bool isForwardMove) {
  SoundClick();
  const int shown = _cardsViewer->SelectedSlideIndex();
  _cardsViewer->MoveContentToSlideIndex(isForwardMove ? shown + 1 : shown - 1, true, SlideSeconds, true,
                                        false);
}

// Reached through the viewer's signal, which is connected only while the screen is subscribed.
// TryShowRewardPopup therefore selects the dots itself when it moves the cards.
void PostcardScreenVc::OnMove(int targetSlideIndex, bool withAnimation) {
  _paginator->Select(targetSlideIndex);
  if (_gameEvent && _gameEvent->State() == LiveOpsEventState::Won) {
    _playButton->SetWon();
  } else {
    _playButton->SetCurrentIndex(targetSlideIndex);
  }
  const Ref<LiveOpsLevelPreviewController> preview = PreviewController();
  if (!preview || !preview->Owner().IsActiveInHierarchy()) return;
  // The preview belongs to one stage's card, so it shows on that slide and hides on the others.
  if (targetSlideIndex == preview->Stage()) {
    preview->ShowAnimation(withAnimation, {}, 0);
  } else {
    preview->HideAnimation(withAnimation);
  }
}

void PostcardScreenVc::OnStageMissClick() {
  // The viewer holds this callback from Show on, also while the screen is unsubscribed, so the
  // state is tested here.
  if (IsSubscribed()) OnHidePreviewButtonClick();
}

void PostcardScreenVc::OnInfoButtonPressed() {
  SoundClick();
  if (_manager) {
    // The slide on view goes along as CurrentPage, which the tutorial's last button passes on to
    // the event screen.
    _manager->Open<LiveOpsEventTutorialPopUpVc>(
        EventScreenSettings{.CurrentPage = _cardsViewer->SelectedSlideIndex()}, true);
  }
}

void PostcardScreenVc::Relayout() {
  // The order counts: the card size is computed first, the cards then take it, and the play
  // request is told last, once the button has its new place.
  _dynamicConfigurator->Configure();
  _cardsViewer->OnOrientationChanged(_dynamicConfigurator->CardSize());
  if (_playRequestData) _playRequestData->InvokeTransformUpdated();
}

void PostcardScreenVc::OnSafeAreaApplied() { Relayout(); }

void PostcardScreenVc::OnOrientationChanged(MirelScreenOrientation orientation) {
  LiveOpsEventScreenBase::OnOrientationChanged(orientation);
  Relayout();
}

void PostcardScreenVc::OnFinishTimer() {
  // The timer may run out while the screen is unsubscribed, as during a win animation; nothing is
  // done then.
  if (!IsSubscribed()) return;
  _timer->Hide();
  StartRoutine(CallAfterFrames(1, [this] {
    // The event is tested when the frame has passed, as it may be gone by then.
    if (_gameEvent) _gameEvent->SetCustomValue(LastLevel);
  }));
}

void PostcardScreenVc::OnSubscribe() {
  LiveOpsEventScreenBase::OnSubscribe();
  for (const Ref<Button>& button : _hidePreviewButtons) {
    if (button)
      _screenSubscriptions.push_back(button->Clicked.Connect([this] { OnHidePreviewButtonClick(); }));
  }
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) {
    _screenSubscriptions.push_back(preview->onClick.Connect([this] { OnPreviewClick(); }));
    // Brings the preview back when the screen is subscribed again, since OnUnsubscribe hid it. It
    // stays hidden on the first subscription of a show and while a list of unvisited rewards is
    // present, even an empty one.
    if (_selectedLevelView && _gameEvent && !_gameEvent->Progress()->NotVisitedRewards && _wasVisible) {
      preview->ShowAnimation(true, {}, 0);
    }
  }
  _screenSubscriptions.push_back(_playButton->OnClick.Connect([this] { OnPlayButtonClick(); }));
  _playButton->Subscribe();
  _screenSubscriptions.push_back(
      _cardsViewer->OnMove.Connect([this](int index, bool animated) { OnMove(index, animated); }));
  _cardsViewer->Subscribe();
  _screenSubscriptions.push_back(
      _paginator->OnPaginatorClick.Connect([this](bool forward) { OnPaginatorClick(forward); }));
}

void PostcardScreenVc::OnUnsubscribe() {
  LiveOpsEventScreenBase::OnUnsubscribe();
  _wasVisible = true;
  // Clearing the list disconnects the handlers. OnSubscribe adds them anew, so without this a
  // click would be handled twice after the next one.
  _screenSubscriptions.clear();
  _playButton->Unsubscribe();
  _cardsViewer->Unsubscribe();
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) preview->HideAnimation(true);
}

void PostcardScreenVc::HideLogic(Action onComplete) {
  // Dropped first, so that a screen being hidden isn't laid out again by a safe area change.
  _safeAreaApplied = {};
  if (_particleMakerInstance) _particleMakerInstance->StopRender();
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) preview->OnScreenHide();
  // A hide that didn't start from the back button is reported as play.
  if (!_isAwaitHide) AnalyticsClosePopup(LiveOpsAnalytics::CloseAction::play);
  LiveOpsEventScreenBase::HideLogic(std::move(onComplete));
}

void PostcardScreenVc::OnBackButton() {
  // Back is ignored while unsubscribed, so it can't cut short a card's win before the reward
  // opens.
  if (!IsSubscribed()) return;
  // Set before the base handles the button, so that a hide it starts already sees the flag.
  _isAwaitHide = true;
  LiveOpsEventScreenBase::OnBackButton();
}

void PostcardScreenVc::OnDestroyed() {
  if (_particleMakerInstance) _particleMakerInstance->Owner().Destroy();
  LiveOpsEventScreenBase::OnDestroyed();
}

}  // namespace plumbay
