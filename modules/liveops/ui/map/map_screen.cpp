/*
 * Turns the level list of a stage-based event into calls on the map controller, with positions
 * worked out from the level states when they are needed. ShowLogic builds the map, then
 * TryShowReward sets two flags the later steps read: _isReplay picks between the real progress and
 * the picture one level back, and _isReward holds the tutorial off. Once the reward popup closes,
 * control passes through OnRewardPopupClosed, OnLevelAnimationFinished and
 * OnUnlockAnimationFinished, each the callback of the step before, until Subscribe turns input on.
 * LevelNum counts from 1 while the level vector and the map count from 0, so levels[LevelNum] is
 * the level after.
 */
#include "modules/liveops/ui/map/map_screen.h"

#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/integration/live_ops_app_state_sender.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/map/map_controller.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// Set as the event's custom value when the timer runs out while the screen takes input.
constexpr char LastLevel[] = "LastLevel";

// Unlocked and Played look the same on the map, so more than one level can come out as Current.
// States not named here fall back to Locked, and Hidden is not produced.
MapLevelStateType ToMapType(LiveOpsLevelState state) {
  switch (state) {
    case LiveOpsLevelState::Unlocked:
    case LiveOpsLevelState::Played:
      return MapLevelStateType::Current;
    case LiveOpsLevelState::Complete:
      return MapLevelStateType::Done;
    default:
      return MapLevelStateType::Locked;
  }
}

// Gives Levels() something to return by reference when there is no event or no progress.
const std::vector<LiveOpsLevel> NoLevels;

}  // namespace

void LiveOpsMapScreenVc::Describe(TypeBuilder<LiveOpsMapScreenVc>& type) {
  using Self = LiveOpsMapScreenVc;
  type.Base<LiveOpsEventScreenBase>()
      .Field("mapController", &Self::_mapController)
      .OptionalField("buildSettings", &Self::_buildSettings);
}

void LiveOpsMapScreenVc::Open(const EventScreenSettings& settings) {
  if (!_eventsController) OnInit();
  _event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
  _isAwaitHide = false;
  LiveOpsEventScreenBase::Open(settings);
}

LiveOpsStageBasedEvent* LiveOpsMapScreenVc::StageBasedGameEvent() const {
  return _event ? dynamic_cast<LiveOpsStageBasedEvent*>(&_event->Implementation()) : nullptr;
}

// The reference leads into the event's own progress, so pointers from CompletedLevel and
// CurrentLevel hold only as long as that vector is left alone.
const std::vector<LiveOpsLevel>& LiveOpsMapScreenVc::Levels() const {
  const LiveOpsStageBasedEvent* stages = StageBasedGameEvent();
  if (!stages || !stages->LevelsProgress() || !stages->LevelsProgress()->Levels) return NoLevels;
  return *stages->LevelsProgress()->Levels;
}

// Searches from the end, so it finds the last complete level even if an earlier one is not
// complete. Null when none is.
const LiveOpsLevel* LiveOpsMapScreenVc::CompletedLevel() const {
  const std::vector<LiveOpsLevel>& levels = Levels();
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (level->State == LiveOpsLevelState::Complete) return &*level;
  }
  return nullptr;
}

// Goes by order and not by state: the level returned may still be locked. Null when all levels are
// complete or there are none.
const LiveOpsLevel* LiveOpsMapScreenVc::CurrentLevel() const {
  const int first = FirstIncomplete();
  return first < LevelsCount() ? &Levels()[first] : nullptr;
}

int LiveOpsMapScreenVc::FirstIncomplete() const {
  const std::vector<LiveOpsLevel>& levels = Levels();
  for (int i = 0; i < LevelsCount(); ++i) {
    if (levels[i].State != LiveOpsLevelState::Complete) return i;
  }
  return LevelsCount();
}

int LiveOpsMapScreenVc::StagesCount() const {
  const LiveOpsStageBasedEvent* stages = StageBasedGameEvent();
  return stages ? stages->StagesCount() : 0;
}

void LiveOpsMapScreenVc::ShowLogic(Action onComplete) {
  Owner().SetActive(true);
  Owner().SetAsLastSibling();
  CheckEventLost(true);
  // A non-empty level list also proves that _event and LevelsProgress() are there, and the code
  // below uses both unchecked. onComplete has to run on this path too.
  if (_isLost || !StageBasedGameEvent() || Levels().empty()) {
    onComplete();
    return;
  }
  WatchAppPopups();
  if (_timer) {
    if (_event->State() == LiveOpsEventState::Won) {
      _timer->Hide();
    } else {
      _timer->StartTimer(_event->FinishDate(), Guarded(this, [this] { OnFinishTimer(); }));
    }
  }
  LiveOpsStageBasedEvent& stages = *StageBasedGameEvent();
  // The settings outlive a show, so counts from the last one must go first. A stage without levels
  // still adds a 0, which keeps the index in the vector equal to the stage number.
  _buildSettings.LevelsByStage.clear();
  for (int stage = 0; stage < stages.StagesCount(); ++stage) {
    const std::optional<std::vector<LiveOpsLevel>> levels = stages.GetLevels(stage);
    _buildSettings.LevelsByStage.push_back(levels ? static_cast<int>(levels->size()) : 0);
  }
  _buildSettings.MedalsByIncreasing = stages.LevelsProgress()->GetLevelsWithAward();
  const bool isTablet = _manager && _manager->IsTablet();
  const bool isLandscape = _manager && Overlap(_manager->Orientation(), MirelScreenOrientation::Landscape);
  _mapController->CreateMap(
      _buildSettings,
      Guarded(this, [this](int index, const Ref<RectTransform>& button) { OnCellClick(index, button); }),
      isTablet, isLandscape);
  // The order matters: the map must exist before its levels are set, TryShowReward decides
  // _isReplay for the two calls after it, and TryShowTutorial reads _isReward.
  TryShowReward();
  FillProgress(!_isReplay);
  MoveToLast(!_isReplay);
  TryShowTutorial();
  onComplete();
}

void LiveOpsMapScreenVc::TryShowReward() {
  _isReward = false;
  _isReplay = false;
  const std::optional<std::vector<LiveOpsRewardItem_v3>>& waiting = _event->Progress()->NotVisitedRewards;
  if (!waiting || waiting->empty()) return;
  std::vector<LiveOpsRewardItem_v3> shown = _eventsController->GetRewardsToShow(*waiting);
  // Rewards wait but none of them is to be shown, so they are visited at once and no popup opens.
  if (shown.empty()) {
    _event->VisitReward();
    return;
  }
  _isReward = true;
  // Rewards are due after a completed level; without one there is nothing to replay.
  _isReplay = CompletedLevel() != nullptr;
  auto settings = std::make_shared<EventRewardPopupSettings>(
      EventRewardPopupSettings{.Rewards = std::move(shown),
                               .EventId = _event->Id(),
                               .EventName = _eventAnalyticsId,
                               .SegmentId = _event->SegmentId(),
                               .Placement = LiveOpsAnalytics::OpenPlacement::ge_screen,
                               .OnCloseCallback = Guarded(this, [this] { OnRewardPopupClosed(); })});
  StartRoutine(OpenRewardPopup(std::move(settings)));
}

// Takes the settings by value, so the routine's own shared pointer keeps them alive across the
// wait for the end of the frame.
Routine LiveOpsMapScreenVc::OpenRewardPopup(std::shared_ptr<EventRewardPopupSettings> settings) {
  co_await EndOfFrame();
  if (_manager) _manager->Open<EventRewardPopUpVc>(*settings, true);
}

// With withLast the levels get their real states. Without it the last complete level is drawn as
// Current and the one after it as Locked, the picture from before the win; that branch needs a
// completed level, which _isReplay guarantees.
void LiveOpsMapScreenVc::FillProgress(bool withLast) {
  const std::vector<LiveOpsLevel>& levels = Levels();
  const int count = LevelsCount();
  const auto show = [&](int index) {
    const MapLevelStateType state = ToMapType(levels[index].State);
    _mapController->SetLevelState(index, state, false);
    if (state == MapLevelStateType::Current)
      _mapController->SetLevelProgress(index, levels[index].Progress, state);
    return state;
  };
  // The level whose stage tells how many bridges are open. It stays the last level when no level
  // is Current.
  int reference = count - 1;
  if (withLast) {
    int lastCurrent = -1;
    for (int i = 0; i < count; ++i) {
      if (show(i) == MapLevelStateType::Current) lastCurrent = i;
    }
    if (lastCurrent >= 0) reference = lastCurrent;
  } else {
    // With levels 1 to 3 complete this is index 2: the third level shows as Current, index 3 as
    // Locked, and the others as they are.
    const int completed = CompletedLevel()->LevelNum - 1;
    for (int i = 0; i < count; ++i) {
      if (i == completed) {
        _mapController->SetLevelState(i, MapLevelStateType::Current, false);
      } else if (i == completed + 1) {
        _mapController->SetLevelState(i, MapLevelStateType::Locked, false);
      } else {
        show(i);
      }
    }
    reference = completed;
  }
  // A level in stage 2 has bridges 0 and 1 behind it, and both open without animation. In a replay
  // the reference is the finished level, so a bridge just earned stays closed for its unlock
  // animation.
  for (int bridge = 0; bridge < levels[reference].Stage; ++bridge) {
    if (const Ref<MapStageBridge> open = _mapController->GetBridgeByIndex(bridge))
      open->SetState(true, false);
  }
}

// Scrolls without animation to a bridge when the level of interest lies at a stage border, and to
// a level otherwise.
void LiveOpsMapScreenVc::MoveToLast(bool withLast) {
  const std::vector<LiveOpsLevel>& levels = Levels();
  if (const LiveOpsLevel* current = CurrentLevel()) {
    if (withLast) {
      // True when the current level is the last of its stage. For LevelNum 5, levels[5] is the
      // sixth level.
      if (current->LevelNum < LevelsCount() && levels[current->LevelNum].Stage != current->Stage) {
        _mapController->GoToBridge(levels[current->LevelNum].Stage);
        // The replay counterpart: the current level opens a new stage, so the finished one lies
        // just under the bridge. For LevelNum 5, levels[3] is the fourth level.
        return;
      }
    } else if (current->LevelNum > 1 && levels[current->LevelNum - 2].Stage != current->Stage) {
      _mapController->GoToBridge(current->Stage);
      return;
    }
  }
  const LiveOpsLevel* completed = CompletedLevel();
  // A 0-based index. With three levels complete it is 3, the fourth level, or 2 in a replay, the
  // level just finished. With none complete it is 0, and when all are complete it is pulled back
  // to the last level.
  int n = completed ? completed->LevelNum - (withLast ? 0 : 1) : 0;
  if (n >= LevelsCount()) n = LevelsCount() - 1;
  _mapController->GoToLevel(n, GetCurrentStage(withLast), false);
}

// Without withLast this is the stage of the level before the current one. IsStageTransition
// compares the two answers, so it is false on the first level and also when all levels are
// complete.
int LiveOpsMapScreenVc::GetCurrentStage(bool withLast) const {
  const LiveOpsLevel* current = CurrentLevel();
  if (!current) return StagesCount() - 1;
  if (withLast || current->LevelNum == 1) return current->Stage;
  return Levels()[current->LevelNum - 2].Stage;
}

bool LiveOpsMapScreenVc::TryShowTutorial() {
  if (_isReward || _eventsController->CommonProgressController().IsTutorialCompleted(_event->EventType())) {
    return false;
  }
  StartRoutine(OpenTutorial());
  return true;
}

Routine LiveOpsMapScreenVc::OpenTutorial() {
  co_await EndOfFrame();
  if (_manager) {
    _manager->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = -1, .IsOnBoarding = true},
                                                true);
  }
}

// Input goes off here and comes back only when the replay chain ends, or at once if there is
// nothing to replay. A lost event leaves it off.
void LiveOpsMapScreenVc::OnRewardPopupClosed() {
  Unsubscribe();
  CheckEventLost(true);
  if (_isLost) return;
  _isReward = false;
  // The flag is cleared before the animation starts, so a rotation during it already scrolls to
  // the real position.
  if (!std::exchange(_isReplay, false)) {
    Subscribe();
    return;
  }
  _mapController->SetLevelState(FirstIncomplete() - 1, MapLevelStateType::Done, true,
                                Guarded(this, [this] { OnLevelAnimationFinished(); }));
}

void LiveOpsMapScreenVc::OnLevelAnimationFinished() {
  if (_event->State() == LiveOpsEventState::Won) {
    Subscribe();
    return;
  }
  // Both the bridge animation and the scroll continue with this step, so the next level starts
  // only after the map has moved.
  const Action next = Guarded(this, [this] { OnUnlockAnimationFinished(); });
  const int bridge = _event->Progress()->EventStage - 1;
  if (IsStageTransition() && _mapController->IsUnlockAnimation(bridge)) {
    _mapController->RunUnlockAnimation(bridge, next);
    return;
  }
  const int first = FirstIncomplete();
  if (first <= 0) {
    next();
    return;
  }
  _mapController->GoToLevel(first, GetCurrentStage(true), true, next);
}

void LiveOpsMapScreenVc::OnUnlockAnimationFinished() {
  // Nothing is left to light up when the last level was the one just finished, so input simply
  // returns.
  const int first = FirstIncomplete();
  if (first >= LevelsCount()) {
    Subscribe();
    return;
  }
  _mapController->SetLevelState(first, MapLevelStateType::Current, true,
                                Guarded(this, [this] { Subscribe(); }));
}

void LiveOpsMapScreenVc::OnCellClick(int mapLevelIndex, const Ref<RectTransform>& playButton) {
  // Clicks that arrive during a replay are dropped here, before the sound.
  if (!IsSubscribed()) return;
  SoundClick();
  if (!_event || _event->State() != LiveOpsEventState::Started) return;
  if (mapLevelIndex < 0 || mapLevelIndex >= LevelsCount()) return;
  const LiveOpsLevel& level = Levels()[mapLevelIndex];
  // A new request for each click, kept in the member so that OnOrientationApplied can report that
  // its button has moved.
  _playRequestData = std::make_shared<PlayRequestData>();
  _playRequestData->LevelPackId = _event->Config().level_pack ? _event->Config().level_pack->id : 0;
  _playRequestData->LevelId = level.LevelId;
  _playRequestData->LevelNum = level.LevelNum;
  _playRequestData->Difficulty = level.Difficulty;
  _playRequestData->LevelProgress = level.Progress;
  _playRequestData->PlayButton = playButton ? Ref<SceneObject>(&playButton->Owner()) : nullptr;
  if (const auto& sender = _eventsController->AppStateSender()) sender->RequestLevelStart(*_playRequestData);
}

void LiveOpsMapScreenVc::OnOrientationChanged(MirelScreenOrientation orientation) {
  LiveOpsEventScreenBase::OnOrientationChanged(orientation);
  if (_isLost || Levels().empty()) return;
  // The position is applied right away below, and the same step is handed to the map as its
  // callback.
  _mapController->OnRotate(orientation, Guarded(this, [this] { OnOrientationApplied(); }));
  OnOrientationApplied();
}

void LiveOpsMapScreenVc::OnOrientationApplied() {
  MoveToLast(!_isReplay);
  if (_playRequestData) _playRequestData->InvokeTransformUpdated();
}

void LiveOpsMapScreenVc::OnFinishTimer() {
  if (!IsSubscribed()) return;
  if (_timer) _timer->Hide();
  StartRoutine(MarkLastLevel());
}

Routine LiveOpsMapScreenVc::MarkLastLevel() {
  co_await EndOfFrame();
  // _event is looked at again because it may have changed during the wait.
  if (_event) _event->SetCustomValue(LastLevel);
}

}  // namespace plumbay
