// The controller's side that faces the game's levels and the module's screens: level results with their
// onboarding steps and analytics, the opening of the event screen, and what the screens ask of the current
// event's levels, packs, colours, rewards and custom values.
#include <cmath>

#include "engine/base/format.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

namespace {

// Null both without an event and for an event whose implementation is not stage based, so callers
// test one pointer for the two cases. The pointer belongs to the event: use it only while the
// event is held.
const LiveOpsStageBasedEvent* StageBased(const std::shared_ptr<LiveOpsEvent>& event) {
  return event ? dynamic_cast<const LiveOpsStageBasedEvent*>(&event->Implementation()) : nullptr;
}

// A stage of -1 means that the level has no stage and its id goes out unchanged; level "a7" in
// stage 2 becomes "a7_2".
std::string AnalyticsLevelId(const std::string& levelId, int stage) {
  return stage == -1 ? levelId : Format("{0}_{1}", levelId, stage);
}

// Gives a column and a row, both counted from 1, with {0, 0} for a place that is not known. A map
// event is a single column, so its level 14 is at {1, 14}; the test for it comes before the look
// at stages.
LiveOpsAnalytics::LevelLocation GetLevelLocation(const std::shared_ptr<LiveOpsEvent>& event,
                                                 const std::optional<LiveOpsLevel>& level) {
  if (!event || !level) return {0, 0};
  if (event->EventType() == LiveOpsEventType::map) return {1, level->LevelNum};
  const LiveOpsStageBasedEvent* stages = StageBased(event);
  if (!stages) return {0, 0};
  const std::vector<LiveOpsLevel> stage =
      stages->GetLevels(level->Stage).value_or(std::vector<LiveOpsLevel>{});
  const auto found = std::ranges::find(stage, level->LevelId, &LiveOpsLevel::LevelId);
  const int index = static_cast<int>(found - stage.begin());
  // The stage is read as a square grid filled row by row. With 9 levels the side is 3, and index 5
  // gives row 1, hence column 5 - 3 + 1 = 3 and the result {3, 2}. A count that is no square
  // rounds to the nearest side: 8 levels also give 3.
  const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(stage.size()))));
  // An empty stage has a side of 0, which must not become a divisor.
  const int row = side == 0 ? 0 : index / side;
  return {index - row * side + 1, row + 1};
}

// Looks for a view controller made for the event screen, for this kind of device and in any
// orientation. Missing bundle data or missing screen settings count as no screen.
bool HasEventScreen(const LiveOpsBundleData* bundle) {
  return bundle && bundle->UiScreenSettings &&
         bundle->UiScreenSettings->Find(TemplateKind::ViewController, TypeOf<LiveOpsEventScreenBase>(),
                                        ScreenUtils::IsTablet(), MirelScreenOrientation::Everything);
}

}  // namespace

// The events of a change of progress, of its stage, reward and the event's end among them, wait until the
// change is on disk: a process ended between the two would leave the analytics telling of a win that the next
// start plays, and rewards, again.
TovanikAnalytics::KeptFirst LiveOpsController::KeepProgressBeforeTelling() const {
  // The callback holds its own copy of the collection's handle and not the controller, so it does
  // not depend on _data when it runs. It passes `ended` on to the save, which is how the end of
  // the save gets reported.
  return TovanikAnalytics::KeptFirst(
      [progress = _data->ProgressCollection](const Action& ended) { progress->SaveInBackground(ended); });
}

// The steps already done are kept in the event's own progress, so the same step is reported again
// for another event. The list changes in memory only; nothing is saved here.
void LiveOpsController::OnBoardingStep(std::string_view step) {
  if (!_currentEvent) return;
  std::vector<std::string>& done = _currentEvent->Progress()->CompletedOnBoardingSteps;
  if (std::ranges::find(done, step) != done.end()) return;
  LiveOpsAnalytics::LiveOpsOnBoarding(CurrentEventAnalyticsId(), CurrentEventId(), step,
                                      LiveOpsConstants::TotalSteps, CurrentSegment());
  // The step is copied into a string of its own, because the view's text belongs to the caller.
  done.emplace_back(step);
}

void LiveOpsController::OnBannerClicked() { OnBoardingStep(LiveOpsConstants::OnBoardingSteps::Banner); }

// Searches the levels progress of a stage-based event, and gives nothing for other events or
// before that list exists. The result is a copy, so it keeps its values when the progress changes
// later.
std::optional<LiveOpsLevel> LiveOpsController::FindAnalyticsLevel(std::string_view levelId) const {
  const LiveOpsStageBasedEvent* stages = StageBased(_currentEvent);
  if (!stages || !stages->LevelsProgress() || !stages->LevelsProgress()->Levels) return std::nullopt;
  const std::vector<LiveOpsLevel>& levels = *stages->LevelsProgress()->Levels;
  const auto found = std::ranges::find(levels, levelId, &LiveOpsLevel::LevelId);
  return found == levels.end() ? std::nullopt : std::optional(*found);
}

// The number that the analytics remember wins when their last level has this id. Otherwise the
// level found in the progress gives it, and -1 stands for neither.
int LiveOpsController::FinishedLevelNumber(const std::string& analyticsLevelId,
                                           const std::optional<LiveOpsLevel>& level) const {
  if (LiveOpsAnalytics::LastLevelId() == analyticsLevelId) return LiveOpsAnalytics::LastLevelNum();
  return level ? level->LevelNum : -1;
}

// The onboarding step goes out before the level's start. A level that is not found is still
// reported, with -1 for its number and difficulty and {0, 0} for its location.
void LiveOpsController::OnLiveOpsLevelStarted(const std::string& levelId, int stage) {
  if (!_currentEvent) return;
  OnBoardingStep(LiveOpsConstants::OnBoardingSteps::GameStart);
  const std::optional<LiveOpsLevel> level = FindAnalyticsLevel(levelId);
  LiveOpsAnalytics::LiveOpsLevelStart(CurrentEventAnalyticsId(), CurrentEventId(),
                                      level ? level->LevelNum : -1, AnalyticsLevelId(levelId, stage),
                                      level ? level->Difficulty : -1, GetLevelLocation(_currentEvent, level),
                                      CurrentSegment());
}

void LiveOpsController::OnLevelFinish(const std::string& levelId, float progress, int time1S,
                                      const UsedBoosters& usedBoosters, int stage) {
  if (!_currentEvent) return;
  // This handle keeps the event alive, and its ids at hand for the report, even if finishing the
  // level makes another event current.
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  // Must be a named local made before the first report: it then lasts until the method returns and
  // spans the onboarding step, the change of progress and the level's report. An unnamed temporary
  // would end on this line.
  const TovanikAnalytics::KeptFirst kept = KeepProgressBeforeTelling();
  OnBoardingStep(LiveOpsConstants::OnBoardingSteps::GameFinish);
  // Anything below 1 is stored as partial progress; 1 or more completes the level. So 0.99 leaves
  // it open and 1.0 finishes it.
  if (progress < 1) {
    event->SetLevelProgress(levelId, progress);
  } else {
    event->SetLevelComplete(levelId);
  }
  // Looked up after the change, so the report describes the level as the progress now holds it.
  const std::optional<LiveOpsLevel> level = FindAnalyticsLevel(levelId);
  const std::string analyticsLevelId = AnalyticsLevelId(levelId, stage);
  LiveOpsAnalytics::LiveOpsLevelFinish(event->AnalyticsId(), event->Id(), FinishedLevelNumber(levelId, level),
                                       analyticsLevelId, level ? level->Difficulty : -1, time1S, usedBoosters,
                                       GetLevelLocation(event, level), event->SegmentId());
}

// A loss only stores the progress reached: it never completes the level, even at 1, and reports no
// onboarding step.
void LiveOpsController::OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage) {
  if (!_currentEvent) return;
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  const TovanikAnalytics::KeptFirst kept = KeepProgressBeforeTelling();
  event->SetLevelProgress(levelId, progress);
  const std::optional<LiveOpsLevel> level = FindAnalyticsLevel(levelId);
  LiveOpsAnalytics::LiveOpsLevelLose(event->AnalyticsId(), event->Id(), FinishedLevelNumber(levelId, level),
                                     AnalyticsLevelId(levelId, stage), level ? level->Difficulty : -1, time1S,
                                     event->SegmentId());
  // The event looks at its state after the loss has been reported, while `event` and `kept` are
  // both still held.
  event->UpdateState(false);
}

// Tutorial and RewardPopup are valid placements that count as no opening of their own. A new
// placement needs a case here, or opening the event screen with it throws.
LiveOpsAnalytics::OpenPlacement LiveOpsController::GetAnalytics(LiveOpsScreenPlacement placement) {
  using enum LiveOpsAnalytics::OpenPlacement;
  switch (placement) {
    case LiveOpsScreenPlacement::Tutorial:
    case LiveOpsScreenPlacement::RewardPopup:
      return none;
    case LiveOpsScreenPlacement::GameScreen:
      return g_event_gamescreen;
    case LiveOpsScreenPlacement::WinScreen:
      return g_event_winscreen;
    case LiveOpsScreenPlacement::Banner:
      return g_event_banner_active;
    case LiveOpsScreenPlacement::LoseScreen:
      return g_event_losescreen;
    case LiveOpsScreenPlacement::Deeplink:
      return g_event_deeplink;
    default:
      throw std::out_of_range("placement");
  }
}

// The checks run from the event to the window: an event that is not ready gives false before the
// placement is even looked at. True means that the window manager was asked to open the screen.
bool LiveOpsController::OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement) {
  if (!_currentEvent || !_currentEvent->IsEventInitialized() ||
      !_currentEvent->PackagesValidation().IsPackagesValidAll()) {
    return false;
  }
  // GetAnalytics may throw for an unknown placement, and does so here, before any window is
  // touched.
  const EventScreenSettings settings{GetAnalytics(placement), placement, -1, false, 0};
  const Ref<WindowsManager> windows = GetWindowsManager();
  // Packs that bring no event screen would leave the window manager nothing to open.
  if (!windows || !HasEventScreen(CurrentEventBundleData().Get())) return false;
  windows->Open<LiveOpsEventScreenBase>(settings);
  return true;
}

// Works on a copy of the event's list and returns a copy of the first match, so changing the
// result does not change the event.
std::optional<LiveOpsLevel> LiveOpsController::GetLevel(std::string_view levelId) const {
  const std::optional<std::vector<LiveOpsLevel>> levels = GetAllLevels();
  if (!levels) return std::nullopt;
  const auto found = std::ranges::find(*levels, levelId, &LiveOpsLevel::LevelId);
  return found == levels->end() ? std::nullopt : std::optional(*found);
}

std::optional<LiveOpsLevel> LiveOpsController::GetLevel(int levelNum) const {
  const std::optional<std::vector<LiveOpsLevel>> levels = GetAllLevels();
  if (!levels) return std::nullopt;
  const auto found = std::ranges::find(*levels, levelNum, &LiveOpsLevel::LevelNum);
  return found == levels->end() ? std::nullopt : std::optional(*found);
}

// Uses the stage-based progress and not GetAllLevels(), so an event that is not stage based gives
// -1 here even where GetLevel finds the level.
int LiveOpsController::GetLevelNumber(std::string_view levelId) const {
  const std::optional<LiveOpsLevel> level = FindAnalyticsLevel(levelId);
  return level ? level->LevelNum : -1;
}

// -1 says that there is no list of levels, 0 that there is one with no level in this state.
// Callers that add counts up must handle -1 first.
int LiveOpsController::GetLevelsCount(LiveOpsLevelState state) const {
  const std::optional<std::vector<LiveOpsLevel>> levels = GetAllLevels();
  if (!levels) return -1;
  return static_cast<int>(std::ranges::count(*levels, state, &LiveOpsLevel::State));
}

int LiveOpsController::GetTotalLevelsCount() const {
  const std::optional<std::vector<LiveOpsLevel>> levels = GetAllLevels();
  return levels ? static_cast<int>(levels->size()) : -1;
}

std::optional<std::vector<LiveOpsLevel>> LiveOpsController::GetAllLevels() const {
  return _currentEvent ? _currentEvent->GetAllLevels() : std::nullopt;
}

// Filters its own copy in place. A list with no match comes back empty; only a missing list comes
// back as none.
std::optional<std::vector<LiveOpsLevel>> LiveOpsController::GetLevels(LiveOpsLevelState state) const {
  std::optional<std::vector<LiveOpsLevel>> levels = GetAllLevels();
  if (levels) std::erase_if(*levels, [state](const LiveOpsLevel& level) { return level.State != state; });
  return levels;
}

std::optional<std::vector<LiveOpsLevel>> LiveOpsController::GetStageLevels(std::string_view levelId) const {
  return _currentEvent ? _currentEvent->GetStageLevels(levelId) : std::nullopt;
}

// The text is copied out because `bytes` ends with this call. An entry that could not be read
// gives none, not an empty string.
std::optional<std::string> LiveOpsController::GetLevelString(std::string_view levelId) const {
  if (!_currentEvent || levelId.empty() || !_currentEvent->Config().level_pack) return std::nullopt;
  const std::optional<Bytes> bytes = GetLevelBytes(levelId);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

// Without an event, a level id or a levels pack in the event's configuration, the resource manager
// is not asked at all.
std::optional<Bytes> LiveOpsController::GetLevelBytes(std::string_view levelId) const {
  if (!_currentEvent || levelId.empty() || !_currentEvent->Config().level_pack) return std::nullopt;
  return _resourceManager->LoadZorBytes(_currentEvent->Config().level_pack->id,
                                        LiveOpsResourceType::LevelsPack, levelId);
}

Ref<Sprite> LiveOpsController::GetSpriteFromLevelsPack(const std::string& path) {
  if (!_currentEvent || !_currentEvent->Config().level_pack) return nullptr;
  return _resourceManager->LoadZorSprite(path, _currentEvent->Config().level_pack->id,
                                         LiveOpsResourceType::LevelsPack, ZorTextureType::Standard);
}

std::unique_ptr<ZORPackageParser> LiveOpsController::GetCurrentLevelPackParser() const {
  if (!_currentEvent || !_currentEvent->Config().level_pack) return nullptr;
  return _resourceManager->GetLevelPackParser(_currentEvent->Config().level_pack->id);
}

// StageBased is null without an event, so the state is read only when there is one. Outside the
// Started state the answer is -1, whatever levels are left.
int LiveOpsController::GetCountOfLevelsToPlay() const {
  const LiveOpsStageBasedEvent* stages = StageBased(_currentEvent);
  if (!stages || _currentEvent->State() != LiveOpsEventState::Started) return -1;
  return stages->IncompleteLevels();
}

// Searches the whole configuration, so the event need not be the current one. An event that is not
// found gives none before the type is looked at; the exception for a wrong type comes only for a
// configured event.
std::optional<std::filesystem::path> LiveOpsController::GetPackFileByEventId(int eventId,
                                                                             LiveOpsResourceType type) const {
  const LiveOpsConfig& config = Config();
  if (!config.content) return std::nullopt;
  // Entries of the content may be null and are passed over.
  const auto found =
      std::ranges::find_if(*config.content, [&](const auto& entry) { return entry && entry->id == eventId; });
  if (found == config.content->end()) return std::nullopt;
  // Points at the pack's field inside the configuration instead of copying it. Each case of the
  // switch sets it or throws, so it is not null afterwards.
  const std::optional<LiveOpsConfigResource>* pack = nullptr;
  switch (type) {
    case LiveOpsResourceType::ResourcePack:
      pack = &(*found)->resource_pack;
      break;
    case LiveOpsResourceType::LevelsPack:
      pack = &(*found)->level_pack;
      break;
    case LiveOpsResourceType::Localization:
      pack = &(*found)->localization;
      break;
    default:
      throw std::out_of_range("resourceType");
  }
  // The event is configured, but without a pack of this kind.
  if (!*pack) return std::nullopt;
  return _resourceManager->GetResourceFile((*pack)->id, type);
}

std::filesystem::path LiveOpsController::GetPackByPackId(int packId, LiveOpsResourceType type) const {
  return _resourceManager->GetResourceFile(packId, type);
}

Ref<Sprite> LiveOpsController::GetCustomAward(int quality) const {
  const Ref<LiveOpsBundleData> data = CurrentEventBundleData();
  if (!data) return nullptr;
  // GetCustomAwards() must give the same container on both calls, since the iterator found here is
  // compared with the end of the second. Of several awards with one quality the first is taken.
  const auto found = std::ranges::find(data->GetCustomAwards(), quality, &QualityAward::Quality);
  return found == data->GetCustomAwards().end() ? nullptr : found->Sprite;
}

// Both colours or none: a theme that defines only one of the two gives no gradient, so callers
// never have to mix in a default.
std::optional<std::pair<Color, Color>> LiveOpsController::TryGetEventGradientColor() {
  const std::optional<Color> top = ThemeManager::GetColorStatic("lo_in_gradient_top");
  if (!top) return std::nullopt;
  const std::optional<Color> bottom = ThemeManager::GetColorStatic("lo_in_gradient_bottom");
  if (!bottom) return std::nullopt;
  return std::pair(*top, *bottom);
}

std::optional<Color> LiveOpsController::TryGetWinScreenShadowColor() {
  return ThemeManager::GetColorStatic("lo_in_winscreen_board_shadow");
}

// Asks the game about each reward by its type. The order and any duplicates of `all` are kept, and
// the result may be empty.
std::vector<LiveOpsRewardItem_v3> LiveOpsController::GetRewardsToShow(
    const std::vector<LiveOpsRewardItem_v3>& all) const {
  std::vector<LiveOpsRewardItem_v3> shown;
  for (const LiveOpsRewardItem_v3& reward : all) {
    if (AppStateSender()->CanShowReward(reward.Type)) shown.push_back(reward);
  }
  return shown;
}

// The current event answers from its live progress, which may be ahead of the stored record; other
// events answer from the store. `found` is set on every path and should be read before the value.
std::optional<std::string> LiveOpsController::GetCustomValue(int eventId, std::string_view key,
                                                             bool& found) const {
  std::optional<std::string> value;
  if (_currentEvent && _currentEvent->Id() == eventId) {
    found = _currentEvent->Progress()->GetCustomValue(key, value);
    return value;
  }
  const std::shared_ptr<LiveOpsEventProgress> stored =
      _data->ProgressCollection->GetProgress<LiveOpsEventProgress>(eventId);
  // An event without a record leaves the value empty and sets `found` to false.
  found = stored && stored->GetCustomValue(key, value);
  return value;
}

// The current event takes the value itself, so that its live progress and the store do not part.
// For another event the record is read, changed and written back here.
bool LiveOpsController::SetCustomValue(int eventId, std::string_view key, std::optional<std::string> value) {
  if (_currentEvent && _currentEvent->Id() == eventId)
    return _currentEvent->SetCustomValue(key, std::move(value));
  std::shared_ptr<LiveOpsEventProgress> stored = GetProgress(eventId);
  // An event with no record yet gets a new one in the Idle state, so a value can be kept before
  // the event has ever run.
  if (!stored) {
    stored = std::make_shared<LiveOpsEventProgress>();
    stored->EventId = std::to_string(eventId);
    stored->State = LiveOpsEventState::Idle;
  }
  // A value that the record does not accept ends the call before the write, so a record made just
  // above is not stored for it.
  if (!stored->SetCustomValue(key, std::move(value))) return false;
  _data->ProgressCollection->SetProgress(eventId, *stored);
  return true;
}

}  // namespace plumbay
