// The rows that the awards tabs put in their lists: rows of award cells, section headers and spacing. A cell
// shows its award's thumbnail, with placeholders while it loads; every thumbnail the manager hands a cell is
// either shown, and given back when the cell lets it go, or given back at once. A challenge cell opens the
// daily-challenge calendar on its month once its picture shows; an event cell shows the award's title and
// the day it was received. Rows and cells are pooled and filled again for each award they show.
#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/awards/award_records.h"
#include "modules/awards/ui/scroller.h"
#include "modules/awards/ui/skeletons.h"

namespace plumbay {

class LocalizedFont;
class UIGradient;

namespace awards {
class AwardsManager;
}

// One row's awards; CountInRow is the tab's at the time the row was made.
struct AwardsRowData {
  std::vector<std::shared_ptr<awards::AbstractAwardModel>> Awards;
  int CountInRow = 1;
};
struct ChallengeRowData : AwardsRowData {};
struct EventRowData : AwardsRowData {};

class AwardsCellAbstract : public UiComponent {
 public:
  static void Describe(TypeBuilder<AwardsCellAbstract>& type);

  const std::shared_ptr<awards::AbstractAwardModel>& Award() const { return _award; }
  bool IsSpriteSet() const { return _isSpriteSet; }
  // The first fill of a new cell.
  virtual void SetData(const std::shared_ptr<awards::AbstractAwardModel>& award) = 0;
  // A later fill.
  virtual void SetNewData(const std::shared_ptr<awards::AbstractAwardModel>& award) = 0;
  virtual void Deactivate();

 protected:
  virtual void AfterSetSprite() = 0;
  void ReleaseGraphic();
  void RequestSprite();
  void SetSprite(const std::shared_ptr<awards::AbstractAwardModel>& award, const Ref<Sprite>& sprite);
  void TakeManager();
  void RequestClickSound() const;

  Ref<SkeletonsCellController> _skeletons;
  Ref<Image> _icon;
  std::shared_ptr<awards::AbstractAwardModel> _award;
  Ref<awards::AwardsManager> _manager;

 private:
  void OnDestroyed() override;
  void UpdateSprite();

  bool _isSpriteSet = false;
};

class AwardsProgressBar : public UiComponent {
 public:
  static void Describe(TypeBuilder<AwardsProgressBar>& type);

  // The line is shown for any progress but 0, and for 0 too when asked.
  void SetProgress(float progress, bool showZero) const;
  void UpdateColors() const;

 private:
  Ref<RectTransform> _parent;  // Its width is the whole bar.
  Ref<Image> _background;
  Ref<Image> _progressLine;
  float _minimalSize = 0;  // The narrowest visible line.
};

class ChallengeCellView : public AwardsCellAbstract {
 public:
  static void Describe(TypeBuilder<ChallengeCellView>& type);

  void SetData(const std::shared_ptr<awards::AbstractAwardModel>& award) override;
  void SetNewData(const std::shared_ptr<awards::AbstractAwardModel>& award) override;
  void Deactivate() override;
  void OnAwardClick();

 private:
  void AfterSetSprite() override;
  const awards::AwardChallengeModel& Challenge() const;

  Ref<Text> _textTitle;
  Ref<AwardsProgressBar> _progressBar;
  Ref<Text> _textProgress;
  Ref<SceneObject> _progressGO;
  Ref<Image> _completedIcon;
  Ref<Image> _completedIconMark;
  Ref<Button> _button;
  Vector2 _anchoredPosInProgress{0, -46};
  Vector2 _anchoredPosDone{0, -24};
};

class EventCellView : public AwardsCellAbstract {
 public:
  static void Describe(TypeBuilder<EventCellView>& type);

  void SetData(const std::shared_ptr<awards::AbstractAwardModel>& award) override;
  void SetNewData(const std::shared_ptr<awards::AbstractAwardModel>& award) override;
  void Deactivate() override;

 private:
  void AfterSetSprite() override;

  Ref<Text> _textTitle;
  Ref<LocalizedFont> _fontUpdater;
  Ref<Text> _textTime;
  Vector2 _sizeMedal{77, 100};
};

class AwardsRowAbstract : public AScrollerRowItem {
 public:
  static void Describe(TypeBuilder<AwardsRowAbstract>& type);

  // `maxWidth` is the tab's; only the left and right paddings count.
  virtual void SetData(const AwardsRowData& rowData, float maxWidth, const Insets& paddings, float space);
  void OnRelease() override;
  float GetItemWidth(float totalWidth, int countInRow) const;
  const std::vector<Ref<AwardsCellAbstract>>& Cells() const { return _cells; }

 private:
  void LayOutCells(const AwardsRowData& rowData, float maxWidth);

  Vector2 _anchorMax{0, 1};
  Vector2 _anchorMin{0, 0};
  Ref<AwardsCellAbstract> _cellTemplate;
  Ref<RectTransform> _contentParent;
  float _height = 0;
  std::vector<Ref<AwardsCellAbstract>> _cells;
  int _countInRow = 1;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _space = 0;
};

class ChallengeRowView : public AwardsRowAbstract {
 public:
  static void Describe(TypeBuilder<ChallengeRowView>& type);

  void SetData(const AwardsRowData& rowData, float maxWidth, const Insets& paddings, float space) override;

 private:
  Ref<UIGradient> _gradient;
};

class EventRowView : public AwardsRowAbstract {};

class AwardsTabHeaderRow : public AScrollerRowItem {
 public:
  static void Describe(TypeBuilder<AwardsTabHeaderRow>& type);

  void SetText(const std::string& text, float leftRight);

 private:
  Ref<Text> _text;
  Ref<LocalizedFont> _fontUpdater;
};

class AwardsTabSpaceRow : public AScrollerRowItem {};

}  // namespace plumbay
