/*
 * Turns the manager's awards into a flat list of items from which the scroller then pulls its
 * rows. Showing a tab runs Init and then SetupScroller, which fills Items section by section or
 * with a single message row, and ends in Rebind. For an index the tab first names the row template
 * and later fills the row from the same item, so both steps must agree on the item's type. The
 * concrete tabs supply the awards, their grouping and the award rows, while the base handles
 * spacing, column count and safe area.
 */
#include "modules/awards/ui/awards_tabs.h"

#include <algorithm>
#include <set>

#include "engine/base/format.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui/screen/safe_area.h"

namespace plumbay {

using awards::AwardsManager;

namespace {
constexpr int EndSpacing = 24;
// Closes the challenges list in inner mode, in place of EndSpacing.
constexpr int EndSpacingInner = 8;
}  // namespace

void AwardsTabAbstract::Describe(TypeBuilder<AwardsTabAbstract>& type) {
  type.Base<UiComponent>()
      .Field("headerTemplate", &AwardsTabAbstract::_headerTemplate)
      .Field("spaceTemplate", &AwardsTabAbstract::_spaceTemplate)
      .Field("emptyTemplate", &AwardsTabAbstract::_emptyTemplate)
      .Field("retryTemplate", &AwardsTabAbstract::_retryTemplate)
      .Field("headerLeftRightSize", &AwardsTabAbstract::_headerLeftRightSize)
      .Field("headerLeftRightSizeTablet", &AwardsTabAbstract::_headerLeftRightSizeTablet)
      .Field("headerLeftRightSizeTabletInner", &AwardsTabAbstract::_headerLeftRightSizeTabletInner)
      .Field("offsets", &AwardsTabAbstract::_offsets)
      .Field("offsetsTablet", &AwardsTabAbstract::_offsetsTablet)
      .Field("space", &AwardsTabAbstract::_space)
      .Field("countInRowPortrait", &AwardsTabAbstract::_countInRowPortrait)
      .Field("countInRowLandscape", &AwardsTabAbstract::_countInRowLandscape)
      .Field("countInRowInnerPortrait", &AwardsTabAbstract::_countInRowInnerPortrait)
      .Field("countInRowInnerLandscape", &AwardsTabAbstract::_countInRowInnerLandscape)
      .Field("scroller", &AwardsTabAbstract::_scroller)
      .OptionalField("canvasGroup", &AwardsTabAbstract::_canvasGroup);
}

// The case numbers are positions in the AwardsTabItem variant, so reordering its types would hand
// out the wrong templates without a compile error. Positions 4 and 5, the two award rows, fall to
// the concrete tab. An index outside the list gives null.
Ref<AScrollerRowItem> AwardsTabAbstract::GetItemReference(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  const AwardsTabItem& item = Items[static_cast<std::size_t>(index)];
  switch (item.index()) {
    case 0:
      return _headerTemplate;
    case 1:
      return _spaceTemplate;
    case 2:
      return _emptyTemplate;
    case 3:
      return _retryTemplate;
    default:
      return GetSpecificRowView(item);
  }
}

void AwardsTabAbstract::FillItem(AScrollerRowItem& item, int index) {
  if (index < 0 || index >= GetCount()) return;
  const AwardsTabItem& data = Items[static_cast<std::size_t>(index)];
  if (const auto* text = std::get_if<std::string>(&data)) {
    // The casts here are unchecked: they hold because GetItemReference picked the row's template
    // from the same item.
    static_cast<AwardsTabHeaderRow&>(item).SetText(*text, HeaderOffsets);
  } else if (const auto* height = std::get_if<int>(&data)) {
    item.SetHeight(static_cast<float>(*height));
  } else if (const auto* empty = std::get_if<EmptyRowData>(&data)) {
    static_cast<EmptyRowView&>(item).SetupView(*empty);
  } else if (const auto* retry = std::get_if<RetryRowData>(&data)) {
    static_cast<RetryRowView&>(item).SetupView(*retry);
  } else {
    FillSpecificData(item, data);
  }
}

void AwardsTabAbstract::Init() {
  Manager = AwardsManager::Instance();
  AwardsMetaManager = Manager ? Manager->AwardsMetaManager() : nullptr;
  _isTablet = ScreenUtils::IsTablet();
  Offsets = _isTablet ? _offsetsTablet : _offsets;
}

// Init runs on each call, so the manager and offsets are refreshed even when the rows are kept and
// false is returned. OnHide clears the flag, which makes the next showing build the rows again.
bool AwardsTabAbstract::OnShow() {
  Init();
  if (_isShowed) return false;
  _isShowed = true;
  SetupScroller();
  return true;
}

void AwardsTabAbstract::OnHide() {
  _isShowed = false;
  _scroller->Release();
}

void AwardsTabAbstract::ResetScroller() { _scroller->ResetScrollPosition(); }

// Does not rebuild anything: the inset is read while the items are being built, so a change shows
// at the next SetupScroller.
void AwardsTabAbstract::SetSafeAreaData(bool useSafeArea, Ref<SafeAreaContent> safeArea) {
  _useSafeArea = useSafeArea;
  _safeAreaContent = std::move(safeArea);
}

// Needs Init to have found a manager. With nothing collected, the catalogue decides the message:
// once downloaded, the empty row is shown; until then, the retry row.
void AwardsTabAbstract::SetupScroller() {
  if (HasCollectedAwards()) {
    _scroller->SetEnabled(true);
    SetupScrollerContent();
    return;
  }
  // Leftover motion is stopped before the list is disabled under its single message row; the
  // branch above enables it again once there are awards.
  _scroller->StopMovement();
  _scroller->SetEnabled(false);
  Manager->IsCatalogDownloaded() ? SetEmptyScrollerContent() : SetRetryScrollContent();
}

void AwardsTabAbstract::SetEmptyScrollerContent() {
  Items.clear();
  // Outside inner mode the row is given the tab's full height, so the message can be placed within
  // the whole view.
  Items.emplace_back(IsInnerMode ? EmptyRowData() : EmptyRowData(Rectangle().Height()));
  Rebind();
}

void AwardsTabAbstract::SetRetryScrollContent() {
  Items.clear();
  // The tab outlives its rows, whose pools it owns.
  const auto rebuild = [this] { OnUpdateScroll(); };
  Items.emplace_back(IsInnerMode ? RetryRowData(rebuild) : RetryRowData(Rectangle().Height(), rebuild));
  Rebind();
}

// Has to follow each change of Items, as the scroller reads them through this provider. The
// factory is created once and kept, so later rebuilds use the same one.
void AwardsTabAbstract::Rebind() {
  if (!_rowsFactory) {
    _rowsFactory = std::make_unique<AwardsRowsPoolFactory>();
    _rowsFactory->InitializeFactory(this);
  }
  _scroller->UpdateScroll(this, _rowsFactory.get());
}

// Must run before AddSection, which cuts rows by this count. Phones take the portrait count in
// both orientations.
void AwardsTabAbstract::ApplyCountInRow() {
  const bool landscape = ScreenUtils::IsTablet() && ScreenUtils::IsLandscape();
  if (IsInnerMode) {
    _countInRow = landscape ? _countInRowInnerLandscape : _countInRowInnerPortrait;
  } else {
    _countInRow = landscape ? _countInRowLandscape : _countInRowPortrait;
  }
  // A zero or negative setting becomes one column, since the count is also passed on in the row
  // data.
  _countInRow = std::max(_countInRow, 1);
}

void AwardsTabAbstract::ApplyHeaderOffsets() {
  if (!ScreenUtils::IsTablet()) {
    HeaderOffsets = _headerLeftRightSize;
  } else {
    HeaderOffsets = IsInnerMode ? _headerLeftRightSizeTabletInner : _headerLeftRightSizeTablet;
  }
}

void AwardsTabAbstract::AddSpace(std::optional<int> height) {
  if (height) Items.emplace_back(*height);
}

void AwardsTabAbstract::AddBottomSafeArea() {
  // The inset is cut to whole units, so 34.7 becomes a row of 34. It is added last to lie below
  // the awards.
  if (_useSafeArea && _safeAreaContent) AddSpace(static_cast<int>(_safeAreaContent->BottomSafeAreaSize()));
}

// Spacing separates full rows only, so a last partial row follows one only when a full row precedes it.
void AwardsTabAbstract::AddSection(const std::optional<std::string>& sectionName, const Awards& awards) {
  if (awards.empty()) return;
  // An empty list marks the first section, so callers clear Items before their first call.
  // Skipping empty sections above keeps them from using up that first spacing.
  AddSpace(Items.empty() ? BeforeFirstSection() : FinishSectionBeforeNew());
  if (sectionName) {
    Items.emplace_back(*sectionName);
    AddSpace(AfterHeader());
  }
  Awards pending;
  for (std::size_t i = 0; i < awards.size(); ++i) {
    pending.push_back(awards[i]);
    // With three columns and seven awards this gives a row of three, spacing, a row of three,
    // spacing and a row of one. With six, the index check below leaves no spacing after the second
    // row.
    if (static_cast<int>(pending.size()) < _countInRow) continue;
    Items.push_back(CreateRowData(pending));
    pending.clear();
    if (i + 1 != awards.size()) AddSpace(BetweenRows());
  }
  if (!pending.empty()) Items.push_back(CreateRowData(pending));
}

void AwardsTabChallenges::Describe(TypeBuilder<AwardsTabChallenges>& type) {
  type.Base<AwardsTabAbstract>().Field("rowTemplate", &AwardsTabChallenges::_rowTemplate);
}

bool AwardsTabChallenges::HasCollectedAwards() const { return Manager->HasCollectedDailyChallengesAwards(); }

// Unlike the base, this also needs the catalogue when awards are collected, because CreateSections
// takes each cup's month and year from it. The retry row stands for both missing cases.
void AwardsTabChallenges::SetupScroller() {
  if (HasCollectedAwards() && Manager->IsCatalogDownloaded()) {
    Scroller().SetEnabled(true);
    SetupScrollerContent();
    return;
  }
  Scroller().StopMovement();
  Scroller().SetEnabled(false);
  SetRetryScrollContent();
}

// Awards without catalogue metadata, or whose month or year is absent or not a number, are left
// out. Init must have set the meta manager first.
std::vector<AwardsTabChallenges::AwardTabChallengeSection> AwardsTabChallenges::CreateSections() const {
  struct Keyed {
    std::string Key;
    AwardTabChallengeMonth Month;
  };
  std::vector<Keyed> months;  // In the order the awards come.
  std::set<int, std::greater<>> years;
  for (const auto& award : Manager->GetChallengesAwards()) {
    const auto entry = AwardsMetaManager->ProvideResponseAwardModel(award->AwardId());
    if (!entry || !entry->meta) continue;
    const auto& params = entry->meta->UiParams();
    const auto monthText = params.find(std::string(awards::DcMonth));
    const auto yearText = params.find(std::string(awards::DcYear));
    if (monthText == params.end() || yearText == params.end()) continue;
    const std::optional<int> month = ParseNumber<int>(monthText->second);
    const std::optional<int> year = ParseNumber<int>(yearText->second);
    if (!month || !year) continue;
    // The key joins the texts, not the numbers: "3" and "2024" give "32024", while "03" would make
    // a separate entry.
    const std::string key = monthText->second + yearText->second;
    auto present = std::ranges::find(months, key, &Keyed::Key);
    // A later award for the same month takes over if it is accepted or has a higher value. If 12
    // is held, an unaccepted 20 replaces it, and an unaccepted 12 does not.
    if (present != months.end() && (award->State() == awards::AwardState::Accepted ||
                                    present->Month.AwardChallenge->CurrentValue < award->CurrentValue)) {
      months.erase(present);
      // Erasing invalidated the iterator; setting it to the end also makes the next line add the
      // replacement.
      present = months.end();
    }
    if (present == months.end()) months.push_back({key, {*month, *year, award}});
    years.insert(*year);
  }
  std::vector<AwardTabChallengeSection> sections;
  // The set is ordered by greater, so the years come out newest first.
  for (const int year : years) {
    AwardTabChallengeSection section{year, {}};
    for (const Keyed& keyed : months) {
      if (keyed.Month.Year == year) section.AwardTabChallengeMonths.push_back(keyed.Month);
    }
    std::ranges::stable_sort(section.AwardTabChallengeMonths, std::greater<>(),
                             &AwardTabChallengeMonth::Month);
    sections.push_back(std::move(section));
  }
  return sections;
}

// With three columns, four cups in 2024 and one in 2023 give 16, header, 16, row of three, 30, row
// of one, 16, header, 16, row of one, and then the end spacing.
void AwardsTabChallenges::SetupScrollerContent() {
  Items.clear();
  ApplyCountInRow();
  ApplyHeaderOffsets();
  for (const AwardTabChallengeSection& section : CreateSections()) {
    Awards awards;
    for (const AwardTabChallengeMonth& month : section.AwardTabChallengeMonths)
      awards.push_back(month.AwardChallenge);
    AddSection(Manager->GetYearLocalized(ToText(section.Year)), awards);
  }
  AddSpace(IsInnerMode ? EndSpacingInner : EndSpacing);
  AddBottomSafeArea();
  Rebind();
}

Ref<AScrollerRowItem> AwardsTabChallenges::GetSpecificRowView(const AwardsTabItem& item) const {
  return std::holds_alternative<ChallengeRowData>(item) ? Ref<AScrollerRowItem>(_rowTemplate) : nullptr;
}

// The column count travels with the awards because a last row may hold fewer, such as one award in
// three columns.
AwardsTabItem AwardsTabChallenges::CreateRowData(const Awards& awards) const {
  ChallengeRowData data;
  data.Awards = awards;
  data.CountInRow = CountInRow();
  return data;
}

void AwardsTabChallenges::FillSpecificData(AScrollerRowItem& item, const AwardsTabItem& data) {
  if (const auto* row = std::get_if<ChallengeRowData>(&data)) {
    // The width is read at each fill and not stored in the item, so a rebind picks up a changed
    // tab width.
    static_cast<ChallengeRowView&>(item).SetData(*row, Width(), Offsets, Space());
  }
}

void AwardsTabEvents::Describe(TypeBuilder<AwardsTabEvents>& type) {
  type.Base<AwardsTabAbstract>().Field("eventRowTemplate", &AwardsTabEvents::_eventRowTemplate);
}

// The events tab keeps the base SetupScroller, so this answer alone decides between the medals and
// a message row.
bool AwardsTabEvents::HasCollectedAwards() const { return Manager->HasCollectedEventAwards(); }

void AwardsTabEvents::SetupScrollerContent() {
  Items.clear();
  ApplyCountInRow();
  ApplyHeaderOffsets();
  // Sections follow the order in which the manager returns the years; nothing is sorted here.
  for (const auto& [year, yearAwards] : Manager->GetCollectedEventAwardsByYears()) {
    AddSection(Manager->GetYearLocalized(ToText(year)), Awards(yearAwards.begin(), yearAwards.end()));
  }
  AddSpace(EndSpacing);
  AddBottomSafeArea();
  Rebind();
}

Ref<AScrollerRowItem> AwardsTabEvents::GetSpecificRowView(const AwardsTabItem& item) const {
  return std::holds_alternative<EventRowData>(item) ? Ref<AScrollerRowItem>(_eventRowTemplate) : nullptr;
}

AwardsTabItem AwardsTabEvents::CreateRowData(const Awards& awards) const {
  EventRowData data;
  data.Awards = awards;
  data.CountInRow = CountInRow();
  return data;
}

void AwardsTabEvents::FillSpecificData(AScrollerRowItem& item, const AwardsTabItem& data) {
  if (const auto* row = std::get_if<EventRowData>(&data)) {
    static_cast<EventRowView&>(item).SetData(*row, Width(), Offsets, Space());
  }
}

}  // namespace plumbay
