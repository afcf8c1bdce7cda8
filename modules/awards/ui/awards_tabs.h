// A tab turns one kind of awards into the items of its recycling list: year headers, rows of cells and
// spacing rows, or a single empty or retry row when there is nothing to list. The challenges tab shows a cup
// a month grouped by year, newest first; the events tab the collected medals grouped by the year they were
// received in. A tab is its list's data provider; its rows come from a pool per row template.
#pragma once

#include <variant>

#include "engine/ui/canvas/canvas_group.h"
#include "modules/awards/ui/award_rows.h"
#include "modules/awards/ui/empty_rows.h"
#include "modules/awards/ui/rows_pool_factory.h"

namespace plumbay {

class SafeAreaContent;

namespace awards {
class AwardsManager;
class AwardsMetaManager;
}  // namespace awards

// A header's text, a spacing row's height, or the data of one of the other rows.
using AwardsTabItem =
    std::variant<std::string, int, EmptyRowData, RetryRowData, ChallengeRowData, EventRowData>;

class AwardsTabAbstract : public UiComponent, public IScrollerDataProvider {
 public:
  static void Describe(TypeBuilder<AwardsTabAbstract>& type);

  int GetCount() override { return static_cast<int>(Items.size()); }
  Ref<AScrollerRowItem> GetItemReference(int index) override;
  void FillItem(AScrollerRowItem& item, int index) override;

  virtual void Init();
  // Builds the rows unless they are built for this opening already; whether it did.
  virtual bool OnShow();
  virtual void OnHide();
  virtual void SetupScroller();
  virtual void ResetScroller();
  void SetSafeAreaData(bool useSafeArea, Ref<SafeAreaContent> safeArea);
  void SetInnerMode(bool isInnerMode) { IsInnerMode = isInnerMode; }
  float GetContentHeight() const { return _scroller->GetContentHeight(); }
  // Rebuilds the rows: the retry row's action.
  void OnUpdateScroll() { SetupScroller(); }

  MirelScrollV2& Scroller() const { return *_scroller; }
  const Ref<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
  bool IsShowed() const { return _isShowed; }
  int CountInRow() const { return _countInRow; }

  std::vector<AwardsTabItem> Items;

 protected:
  using Awards = std::vector<std::shared_ptr<awards::AbstractAwardModel>>;

  virtual bool HasCollectedAwards() const = 0;
  virtual void SetupScrollerContent() = 0;
  virtual Ref<AScrollerRowItem> GetSpecificRowView(const AwardsTabItem& item) const = 0;
  virtual AwardsTabItem CreateRowData(const Awards& awards) const = 0;
  virtual void FillSpecificData(AScrollerRowItem& item, const AwardsTabItem& data) = 0;
  // Spacing rows between the parts of the list; none where empty.
  virtual std::optional<int> BeforeFirstSection() const { return 16; }
  virtual std::optional<int> AfterHeader() const { return 16; }
  virtual std::optional<int> FinishSectionBeforeNew() const { return 24; }
  virtual std::optional<int> BetweenRows() const { return std::nullopt; }

  void ApplyCountInRow();
  void ApplyHeaderOffsets();
  void AddSection(const std::optional<std::string>& sectionName, const Awards& awards);
  void AddSpace(std::optional<int> height);
  void AddBottomSafeArea();
  void SetRetryScrollContent();
  void SetEmptyScrollerContent();
  void Rebind();
  float Width() const { return Rectangle().Width(); }

  Ref<awards::AwardsManager> Manager;
  std::shared_ptr<awards::AwardsMetaManager> AwardsMetaManager;
  Insets Offsets;
  float HeaderOffsets = 16;
  float Space() const { return _space; }
  bool IsInnerMode = false;

 private:
  Ref<AwardsTabHeaderRow> _headerTemplate;
  Ref<AwardsTabSpaceRow> _spaceTemplate;
  Ref<EmptyRowView> _emptyTemplate;
  Ref<RetryRowView> _retryTemplate;
  float _headerLeftRightSize = 16;
  float _headerLeftRightSizeTablet = 20;
  float _headerLeftRightSizeTabletInner = 16;
  Insets _offsets;
  Insets _offsetsTablet;
  float _space = 0;
  int _countInRowPortrait = 3;
  int _countInRowLandscape = 3;
  int _countInRowInnerPortrait = 3;
  int _countInRowInnerLandscape = 4;
  Ref<MirelScrollV2> _scroller;
  Ref<CanvasGroup> _canvasGroup;

  std::unique_ptr<AwardsRowsPoolFactory> _rowsFactory;
  bool _useSafeArea = false;
  Ref<SafeAreaContent> _safeAreaContent;
  int _countInRow = 3;
  bool _isTablet = false;
  bool _isShowed = false;
};

class AwardsTabChallenges : public AwardsTabAbstract {
 public:
  static void Describe(TypeBuilder<AwardsTabChallenges>& type);

  struct AwardTabChallengeMonth {
    int Month = 0;
    int Year = 0;
    std::shared_ptr<awards::AwardChallengeModel> AwardChallenge;
  };
  struct AwardTabChallengeSection {
    int Year = 0;
    std::vector<AwardTabChallengeMonth> AwardTabChallengeMonths;  // Newest first.
  };
  // Newest year first. A month text and a year text give one entry, as the catalogue spells them.
  std::vector<AwardTabChallengeSection> CreateSections() const;

  void SetupScroller() override;

 private:
  bool HasCollectedAwards() const override;
  void SetupScrollerContent() override;
  Ref<AScrollerRowItem> GetSpecificRowView(const AwardsTabItem& item) const override;
  AwardsTabItem CreateRowData(const Awards& awards) const override;
  void FillSpecificData(AScrollerRowItem& item, const AwardsTabItem& data) override;
  std::optional<int> FinishSectionBeforeNew() const override { return 16; }
  std::optional<int> BetweenRows() const override { return 30; }

  Ref<ChallengeRowView> _rowTemplate;
};

class AwardsTabEvents : public AwardsTabAbstract {
 public:
  static void Describe(TypeBuilder<AwardsTabEvents>& type);

 private:
  bool HasCollectedAwards() const override;
  void SetupScrollerContent() override;
  Ref<AScrollerRowItem> GetSpecificRowView(const AwardsTabItem& item) const override;
  AwardsTabItem CreateRowData(const Awards& awards) const override;
  void FillSpecificData(AScrollerRowItem& item, const AwardsTabItem& data) override;
  std::optional<int> BetweenRows() const override { return 24; }

  Ref<EventRowView> _eventRowTemplate;
};

}  // namespace plumbay
