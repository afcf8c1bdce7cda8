// One card of the postcard event: a stage. The stage in play shows a square grid of its levels over the
// card; a finished stage shows its postcard picture; a later one shows its locked face. Which face a card
// shows is decided once, when the pager is built, and holds while it is shown. A stage in play with no open
// level left hands the play on to the next card, so the first open level of the event is always selectable.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "modules/liveops/data/live_ops_progress.h"

namespace plumbay {

class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
class LiveOpsController;
class LiveOpsEvent;
class PostcardLevelView;
class RectTransform;
class Text;

class PostcardStageCounter : public Behaviour {
 public:
  static void Describe(TypeBuilder<PostcardStageCounter>& type);

  void Activate(int solved, int total);
  void SetActiveState(bool active);
  void SetupCountProgress(int count, int from);
  void SetupAlphaToCounter(bool isShow, bool withAnimation);

 protected:
  void OnDestroyed() override { _tween.Kill(); }

 private:
  Ref<SceneObject> levelsCountPanel;
  Ref<Text> levelsCount;
  Ref<CanvasGroup> _counterCanvasGroup;
  Tween _tween;
};

// What a finished postcard does while its card is shown.
class LiveOpsPostcardAnimationBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPostcardAnimationBase>& type);

  virtual void Initialize(const Ref<LiveOpsController>& controller, int stage) {
    LiveOpsController = controller;
    Stage = stage;
  }
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

  int Stage = 0;
  Ref<plumbay::LiveOpsController> LiveOpsController;
};

// Fades the picture out and in again, for as long as it plays.
class LiveOpsPostcardAnimationMock : public LiveOpsPostcardAnimationBase {
 public:
  static void Describe(TypeBuilder<LiveOpsPostcardAnimationMock>& type);

  void StartAnimation() override;
  void StopAnimation() override;
  bool IsPlaying() const { return _isPlaying; }

 protected:
  void OnDestroyed() override { _tween.Kill(); }

 private:
  Ref<Image> _postcard;
  Tween _tween;
  bool _isPlaying = false;
};

class PostcardStageView : public Behaviour {
 public:
  enum class StageState { Locked = 0, Playing = 1, Complete = 2 };
  friend constexpr auto NamesOf(StageState) {
    return NamesInOrder<StageState>("Locked", "Playing", "Complete");
  }

  static void Describe(TypeBuilder<PostcardStageView>& type);

  // The cell to select first, when this card is the one in play.
  Ref<PostcardLevelView> Initialize(const Ref<LiveOpsController>& controller,
                                    const std::vector<LiveOpsLevel>& stageLevels,
                                    const LiveOpsEvent& gameEvent, int stageNumber,
                                    const std::function<void(PostcardLevelView&)>& onLevelClick,
                                    const Action& onMissClick, bool alreadySelected, float cardSize);
  void ConfigureLevelsLayout(float cardSize);
  void Resize(float cardSize);
  void SetUpAlpha(bool isShow);
  void SetupAlphaToCounter(bool isShow, bool withAnimation);
  void SetupAnimation(bool isShow);
  void StartAnimation();
  void StopAnimation();
  void StartWinAnimation(Action onAnimationFinished);
  static int GetSolvedCount(const std::vector<LiveOpsLevel>& levels, int count);

  StageState State() const { return _state; }
  const std::vector<Ref<PostcardLevelView>>& LevelViews() const { return _levelViews; }
  const Ref<RectTransform>& WinAnimationRoot() const { return _winAnimationRoot; }
  const Ref<GridLayoutGroup>& Grid() const { return gridLayout; }
  const Ref<Image>& LevelImage() const { return levelImage; }
  const Ref<CanvasGroup>& Group() const { return _canvasGroup; }
  bool IsWinAnimationRunning() const { return _winSequence.IsActive(); }

 protected:
  void OnDisabled() override { StopAnimation(); }
  void OnDestroyed() override;

 private:
  Ref<PostcardLevelView> ConfigurePlayable(const std::vector<LiveOpsLevel>& levels, int solved,
                                           const std::function<void(PostcardLevelView&)>& onLevelClick,
                                           float cardSize);
  void ConfigureComplete(int solved, int total);
  void ConfigureLocked();

  Ref<RectTransform> _winAnimationRoot;
  Ref<SceneObject> cardLockedGO;
  Ref<SceneObject> cardUnlockedGO;
  Ref<Image> levelImage;
  Ref<GridLayoutGroup> gridLayout;
  Ref<RectTransform> gridLayoutRectTransform;
  Ref<PostcardLevelView> _postcardLevelViewTemplate;
  Ref<PostcardStageCounter> _counter;
  Ref<CanvasGroup> _canvasGroup;
  Ref<LiveOpsPostcardAnimationBase> _postcardAnimation;
  Ref<Button> _missClickButton;

  Ref<plumbay::LiveOpsController> _liveOpsController;
  std::vector<Ref<PostcardLevelView>> _levelViews;
  StageState _state = StageState::Locked;
  Tween _tween;
  Sequence _winSequence;
  Connection _missClick;
};

}  // namespace plumbay
