// One level of a postcard's grid: a cell coloured by the level's difficulty, with a ring for a level begun
// but not won, and a pulse while it is selected. The cell's content is drawn for an 80 by 80 cell and scaled
// to the cell that the grid gives it, so the same template serves every grid size.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "modules/liveops/data/live_ops_progress.h"

namespace plumbay {

class Button;
class Image;
class LiveOpsRadialProgressBar;
class PostcardStageView;
class RectTransform;

struct PostcardLevelViewDifficultySetting {
  int Difficulty = 0;
  Color BackgroundColor{0, 0, 0, 0};
  Color MainColor{0, 0, 0, 0};
  Color ProgressBackgroundColor{0, 0, 0, 0};

  static void Describe(TypeBuilder<PostcardLevelViewDifficultySetting>& type);
};

class PostcardLevelViewSettings : public Asset {
 public:
  static void Describe(TypeBuilder<PostcardLevelViewSettings>& type);

  // All colours clear for a difficulty that has no entry.
  PostcardLevelViewDifficultySetting ForDifficulty(int difficulty) const;

  Vector3 IconUnlockedScale{1, 1, 1};
  Vector3 IconInProgressScale{0.7F, 0.7F, 1};
  float SelectedAnimationScale = 0.8F;
  float SelectedAnimationDuration = 0.6F;  // Seconds, one way.
  int SelectedItemDifficult = 0;           // Whose colours mark the selected cell.
  std::vector<PostcardLevelViewDifficultySetting> Difficulties;
};

class PostcardLevelView : public Behaviour {
 public:
  // The side of the cell that the content is drawn for.
  static constexpr float DesignSide = 80;

  static void Describe(TypeBuilder<PostcardLevelView>& type);

  void Initialize(const LiveOpsLevel& level, const Ref<PostcardStageView>& parent,
                  std::function<void(PostcardLevelView&)> onLevelClick);
  void ApplyViewSettings(const LiveOpsLevel& level);
  void SetViewSettings(int difficulty);
  void Resize(float width, float height);
  void Select(bool select);

  const LiveOpsLevel& Level() const { return _level; }
  const Ref<PostcardStageView>& Parent() const { return _parent; }
  bool IsNewLevel() const { return _isNewLevel; }
  Ref<RectTransform> LockerRt() const;
  Ref<RectTransform> ProgressBarTransform() const;
  float CellScale() const;
  const Ref<LiveOpsRadialProgressBar>& ProgressBar() const { return _progressBar; }
  const Ref<Image>& Icon() const { return _icon; }
  const Ref<Image>& Background() const { return _backgroundImage; }
  Vector3 RestScale() const { return _targetScale; }
  bool IsPulsing() const { return _selection.IsActive(); }

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void OnClick();

  Ref<PostcardLevelViewSettings> _viewSettings;
  Ref<SceneObject> _levelAllGO;
  Ref<SceneObject> _border;
  Ref<Image> _backgroundImage;
  Ref<Image> _icon;
  Ref<Button> _button;
  Ref<LiveOpsRadialProgressBar> _progressBarTemplate;
  Ref<SceneObject> _progressBarParent;

  std::function<void(PostcardLevelView&)> _onLevelClick;
  Ref<LiveOpsRadialProgressBar> _progressBar;
  Tween _selection;
  Vector3 _targetScale{1, 1, 1};
  LiveOpsLevel _level;
  Ref<PostcardStageView> _parent;
  bool _isNewLevel = true;
  Connection _click;
};

}  // namespace plumbay
