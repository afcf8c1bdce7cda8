// The event screen of a map event: the event's levels as a path of numbered buttons from the bottom of a
// scroll view to its top, cut into stages by locked bridges. Each show rebuilds the map from the event's
// progress and scrolls to the level that matters. When a reward for the last finished level waits, the map
// first shows that level as it was before, and once the reward popup closes it plays the completion: the
// level turns done, a bridge opens or the map scrolls on, and the next level starts to pulse. Input is off
// throughout. A click on the current level asks the game to start it; the screen does not close itself.
#pragma once

#include <memory>
#include <optional>

#include "modules/liveops/data/play_request_data.h"
#include "modules/liveops/ui/map/map_settings.h"
#include "modules/liveops/ui/screens/event_screen_base.h"

namespace plumbay {

class LiveOpsStageBasedEvent;
class MapController;
struct EventRewardPopupSettings;
struct LiveOpsLevel;

class LiveOpsMapScreenVc : public LiveOpsEventScreenBase {
 public:
  static void Describe(TypeBuilder<LiveOpsMapScreenVc>& type);

  void Open(const EventScreenSettings& settings) override;
  const LiveOpsLevel* CurrentLevel() const override;

  bool IsReward() const { return _isReward; }
  const std::shared_ptr<PlayRequestData>& LastPlayRequest() const { return _playRequestData; }
  const Ref<MapController>& Map() const { return _mapController; }
  void OnCellClick(int mapLevelIndex, const Ref<RectTransform>& playButton);

 protected:
  void ShowLogic(Action onComplete) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

 private:
  LiveOpsStageBasedEvent* StageBasedGameEvent() const;
  const std::vector<LiveOpsLevel>& Levels() const;
  int LevelsCount() const { return static_cast<int>(Levels().size()); }
  const LiveOpsLevel* CompletedLevel() const;
  // The first level that is not complete; the number of levels when all are.
  int FirstIncomplete() const;
  int StagesCount() const;
  void TryShowReward();
  void FillProgress(bool withLast);
  void MoveToLast(bool withLast);
  int GetCurrentStage(bool withLast) const;
  bool TryShowTutorial();
  bool IsStageTransition() const { return GetCurrentStage(true) != GetCurrentStage(false); }
  void OnRewardPopupClosed();
  void OnLevelAnimationFinished();
  void OnUnlockAnimationFinished();
  void OnOrientationApplied();
  void OnFinishTimer();
  Routine OpenRewardPopup(std::shared_ptr<EventRewardPopupSettings> settings);
  Routine OpenTutorial();
  Routine MarkLastLevel();

  Ref<MapController> _mapController;
  MapBuildSettings _buildSettings;
  bool _isReward = false;
  // A completion waits to be played: a reward is due and some level is complete.
  bool _isReplay = false;
  std::shared_ptr<PlayRequestData> _playRequestData;
};

}  // namespace plumbay
