/*
 * Fills and runs the leaderboards window for one tournament at a time. ConfigureView takes the
 * tournament, starts the countdown, builds the tabs, prepares the pages and opens the first one.
 * Tab taps and page swipes then meet in TryOpenTab and OpenTab, which show one page and hide the
 * others. _lastTab tells which page is open, and _currentTournament feeds updates, badges and the
 * finish until HideLogic drops it. Updates and the finish share one routine for waiting on a
 * moving page, so starting one stops the other. The modal class builds on this with a background
 * button and a fitted top strip.
 */
#include "modules/tournaments/ui/leaderboards/leaderboards_screen_view.h"

#include <algorithm>
#include <set>

#include "engine/base/format.h"
#include "engine/ui/layout/layout.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/tournaments/util/formatter_utils.h"

namespace plumbay {
namespace {

// The number put in is the zero-based board index, so the first board looks up
// tournaments_leaderboards_tab_0.
constexpr std::string_view TabTitleKey = "tournaments_leaderboards_tab_{0}";

// Gives null when there is no controller, no initialization data or a UI controller of another
// type, so callers need a single check.
std::shared_ptr<TournamentsUiController> UiControllerOf(const Ref<TournamentsController>& controller) {
  if (!controller || !controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController);
}

// The seen lists have an entry per board only once the boards were visited.
int SeenRank(const TournamentEvent& tournament, size_t index) {
  const std::vector<int>& seen = tournament.Data().Progress().SeenPlayerRanks;
  // With two stored ranks, index 1 reads the second and index 2 gives -1, which stands for no seen
  // rank.
  return index < seen.size() ? seen[index] : -1;
}

// Checks once a frame.
Routine AfterAnimation(Ref<LeaderboardView> page, Action then) {
  // The coroutine holds its parameters by value, so the lambda's reference to page stays valid
  // from frame to frame. A page that is gone ends the wait too, and the check after it then skips
  // the action.
  co_await Until([&page] { return !page || !page->Animating(); });
  if (page) then();
}

}  // namespace

// Of these fields only the particles are optional, and the code that uses them checks for null
// first. The pager and the layout are used without a check, so they have to be set.
void TournamentsLeaderboardsScreenView::Describe(TypeBuilder<TournamentsLeaderboardsScreenView>& type) {
  type.Base<TournamentsCalibrationScreenView>()
      .Field("timerText", &TournamentsLeaderboardsScreenView::_timerText)
      .Field("leaderboardViewTemplate", &TournamentsLeaderboardsScreenView::_leaderboardViewTemplate)
      .Field("leaderboardsContainer", &TournamentsLeaderboardsScreenView::_leaderboardsContainer)
      .Field("parentScroll", &TournamentsLeaderboardsScreenView::_parentScroll)
      .Field("parentScrollSnap", &TournamentsLeaderboardsScreenView::_parentScrollSnap)
      .OptionalField("particles", &TournamentsLeaderboardsScreenView::_particles)
      .Field("ranksInfo", &TournamentsLeaderboardsScreenView::_ranksInfo)
      .Field("layout", &TournamentsLeaderboardsScreenView::_layout);
}

void TournamentsLeaderboardsScreenView::Init() {
  TournamentsCalibrationScreenView::Init();
  // The aliasing constructor with an empty owner gives a shared pointer that points at the
  // controller but owns nothing: dropping the last copy deletes nothing. Without a controller both
  // _localization and _formatter stay null, which later turns off the countdown and leaves the
  // tabs with plain numbers.
  if (const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance()) {
    // The shared controller lives as long as the game; the rows hold it as shared.
    _localization = std::shared_ptr<ILocalizationController>(std::shared_ptr<void>(), localization.Get());
    _formatter = std::make_shared<FormatterUtils>(_localization);
  }
  if (_controller) _fontsProvider = _controller->FontsProvider();
  _leaderboardsView.clear();
  ConfigureParticles();
}

bool TournamentsLeaderboardsScreenView::HasLeaderboards() const {
  return _currentTournament && _currentTournament->HasLeaderboards();
}

// Guards the direct indexing in UpdateLeaderboards and FinishTournament. It fails for -1, for an
// index past the pages and for an entry whose page is null.
bool TournamentsLeaderboardsScreenView::HasOpenPage() const {
  return _lastTab >= 0 && _lastTab < std::ssize(_leaderboardsView) &&
         _leaderboardsView[static_cast<size_t>(_lastTab)];
}

bool TournamentsLeaderboardsScreenView::IsAnyPageAnimating() const {
  return std::ranges::any_of(_leaderboardsView,
                             [](const Ref<LeaderboardView>& page) { return page && page->Animating(); });
}

void TournamentsLeaderboardsScreenView::ConfigureView(const std::shared_ptr<TournamentEvent>& tournament) {
  // The old countdown stops even when the given tournament is null; in that case the rest of the
  // view stays as it was.
  _timerRoutine.Stop();
  if (!tournament) return;
  _currentTournament = tournament;
  // With no tab open, the badge pass in ConfigureSegmentedControlsView can mark every board that
  // differs, and a left-over index cannot be taken for the open page.
  _lastTab = -1;
  StartTimer();
  ConfigureSegmentedControlsView();
  ConfigureLeaderboards();
  // The first page counts as already opened, so the pager is not told to move. This relies on
  // HideLogic having taken the pager back to page 0.
  OpenTab(0, true, false);
}

// Leaves the timer stopped when the formatter, the controller or its time stamps are missing.
// ConfigureView has to set _currentTournament first, since the finish date is read from it
// unchecked.
void TournamentsLeaderboardsScreenView::StartTimer() {
  _timerRoutine.Stop();
  if (!_formatter || !_controller || !_controller->TimeStamps()) return;
  _formatter->Update();
  _timerRoutine.Start(_timerText, _currentTournament->FinishDate(), _formatter, _controller->TimeStamps());
}

// Works from left to right, so an earlier title keeps its text and a later equal one gets a
// number. An empty title becomes its one-based position. For example, Gold, empty, Gold turns into
// Gold, 2, Gold 2.
std::vector<std::string> TournamentsLeaderboardsScreenView::UniqueTitles(std::vector<std::string> titles) {
  std::set<std::string> taken;
  for (size_t index = 0; index < titles.size(); ++index) {
    std::string& title = titles[index];
    if (title.empty()) title = std::to_string(index + 1);
    const std::string base = title;
    // The suffix goes on the untouched base, not on the last attempt, so a third Gold becomes Gold
    // 3 and not Gold 2 3. The loop also steps over numbered titles that were already taken.
    for (int copy = 2; taken.contains(title); ++copy) title = base + " " + std::to_string(copy);
    taken.insert(title);
  }
  return titles;
}

void TournamentsLeaderboardsScreenView::ConfigureSegmentedControlsView() {
  const size_t count = _currentTournament->Leaderboards().size();
  // One board needs no tab bar. The flag is kept because badges, tab selection, hiding and later
  // layout passes depend on it.
  _hasSegmentedControls = count > 1;
  _layout->ConfigureView(_hasSegmentedControls);
  if (!_hasSegmentedControls) return;
  std::vector<std::string> titles;
  for (size_t index = 0; index < count; ++index) {
    std::string title;
    // Without localization the title stays empty, and UniqueTitles then puts the tab's number in
    // its place.
    if (_localization) {
      title = _localization->GetValueByKey(Format(TabTitleKey, index));
      if (_localization->IsArabic()) title = ArabicSupport::Fix(title, false, _localization->UseHindu());
    }
    titles.push_back(std::move(title));
  }
  const Ref<SegmentedControls> tabs = _layout->SegmentedControls();
  if (!tabs) return;
  SegmentedControlsSetup setup;
  int index = 0;
  for (std::string& title : UniqueTitles(std::move(titles)))
    setup.Segments.emplace_back(std::move(title), index++);
  // The counters are set with the badges below.
  for (auto& segment : setup.Segments) segment.second = 0;
  setup.OnClick = Guarded(this, [this](int tab) { OnTabClicked(tab); });
  tabs->Init(setup);
  tabs->SelectControl(0, false);
  UpdateBadgesForTabs();
}

// Element i of the result is the record for zero-based place i, which is how the rows look it up.
// Each limit is the last place of its trophy, counted from 1: limits 1, 3 and 10 give one record
// of the first trophy, two of the second and seven of the third.
std::vector<RankInfo> TournamentsLeaderboardsScreenView::CreateRanksInfo(
    const std::vector<std::pair<TrophyType, int64_t>>& trophies) const {
  std::vector<RankInfo> ranks;
  // Carried over from trophy to trophy, so each one starts where the one before ended. This is why
  // the limits must ascend: a limit at or below the current place adds nothing.
  int64_t place = 0;
  for (const auto& [trophy, maxPlace] : trophies) {
    const auto info = std::ranges::find(_ranksInfo, trophy, &RankInfo::type);
    // The place does not advance for a trophy without a record, so the next one that has a record
    // covers those places too and the list keeps no gap.
    if (info == _ranksInfo.end()) continue;
    for (; place < maxPlace; ++place) ranks.push_back(*info);
  }
  return ranks;
}

// Returns the kept page or makes one. The event handlers are added only on creation, so a page
// that is used again does not report twice. Callers must ask for indices in ascending order,
// because a new page beyond the end is appended and would otherwise land at another index.
Ref<LeaderboardView> TournamentsLeaderboardsScreenView::PageAt(size_t index) {
  if (index < _leaderboardsView.size() && _leaderboardsView[index]) return _leaderboardsView[index];
  const Ref<LeaderboardView> page = Instantiate(_leaderboardViewTemplate, &_leaderboardsContainer->Owner());
  page->Owner().SetActive(true);
  page->OnParticles.Add(this, &TournamentsLeaderboardsScreenView::OnParticlesRequired);
  page->OnAnimatingStateChanged.Add(this, &TournamentsLeaderboardsScreenView::OnPageAnimatingStateChanged);
  if (_controller && _controller->AppInfo() && _controller->AppInfo()->UseSwipeForLeaderboards())
    page->InitOuterScroll(_parentScroll, _parentScrollSnap);
  if (index < _leaderboardsView.size()) {
    _leaderboardsView[index] = page;
  } else {
    _leaderboardsView.push_back(page);
  }
  return page;
}

// Prepares the pages in a fixed order: create, switch on those in use, lay out, then fill. It
// leaves the pages alone when the tournament has no boards or the template is not set.
void TournamentsLeaderboardsScreenView::ConfigureLeaderboards() {
  if (!HasLeaderboards() || !_leaderboardViewTemplate) return;
  const std::vector<LeaderboardData>& boards = _currentTournament->Leaderboards();
  const auto& trophies = _currentTournament->AvailableTrophies();
  // The conditional yields a temporary optional, and binding it to a const reference keeps it
  // alive to the end of the method. It is empty without a controller.
  const std::optional<TournamentsInitializationData>& data =
      _controller ? _controller->Data() : std::optional<TournamentsInitializationData>();
  std::vector<Ref<LeaderboardView>> pages;
  for (size_t index = 0; index < boards.size(); ++index) pages.push_back(PageAt(index));
  // Pages of boards that this tournament has not stay out of the pager.
  for (size_t index = 0; index < _leaderboardsView.size(); ++index) {
    if (_leaderboardsView[index]) _leaderboardsView[index]->Owner().SetActive(index < boards.size());
  }
  // The rank change starts from the rows in view, so the pages must have their size before they fill: a
  // page is as wide as the pager, which has its width once laid out.
  Layout::RebuildNow(*_leaderboardsContainer);
  // The first rebuild gives the pager its width, this loop passes that width to the pages, and the
  // second rebuild makes them take it. Dropping either rebuild would leave the pages to fill at an
  // old size.
  for (const Ref<LeaderboardView>& page : pages) page->SetMinWidth(_parentScrollSnap->Width());
  Layout::RebuildNow(*_leaderboardsContainer);
  for (size_t index = 0; index < boards.size(); ++index) {
    // Each page gets a config of its own because the rank records depend on the board's type;
    // localization and fonts are shared between them.
    auto config = std::make_shared<PlayerEntryConfig>();
    // A board whose type the tournament offers no trophies for shows no badges.
    const auto offered = trophies.find(boards[index].type);
    if (offered != trophies.end()) config->RanksInfo = CreateRanksInfo(offered->second);
    config->Localization = _localization;
    config->Fonts = _fontsProvider;
    config->Theme = std::make_shared<LeaderboardPlayerEntryTheme>(false);
    if (data) {
      config->AppStateSender = data->AppStateSender;
      config->AvatarController = data->AvatarController;
    }
    const Ref<LeaderboardView>& page = pages[index];
    page->OnOrientationChanged();  // The viewport has its size now.
    // Both ranks are read before OpenTab reports the visit, so the page can start from the rank
    // the player last saw and move to the present one.
    const int seen = SeenRank(*_currentTournament, index);
    const int rank = _currentTournament->GetPlayerRank(static_cast<int>(index));
    page->Init(std::move(config), seen, rank, boards[index], IsModal());
  }
  // Takes the number of boards, not of kept pages: after a tournament with three boards, one with
  // two still has three pages here but only two to swipe through.
  _parentScrollSnap->Configure(static_cast<int>(boards.size()));
}

// Checks the index against the pages and the boards separately, since pages kept from an earlier
// tournament can outnumber the present boards. Returns false without changing anything when the
// index does not fit.
bool TournamentsLeaderboardsScreenView::OpenTab(int index, bool isAlreadyOpened, bool animateOpen) {
  if (_leaderboardsView.empty() || index < 0 || index >= std::ssize(_leaderboardsView) ||
      !HasLeaderboards() || index >= std::ssize(_currentTournament->Leaderboards()))
    return false;
  // Set before the loop because OnTabOpened updates the badges, which leave out the tab stored
  // here.
  _lastTab = index;
  for (int page = 0; page < std::ssize(_leaderboardsView); ++page) {
    const Ref<LeaderboardView>& view = _leaderboardsView[static_cast<size_t>(page)];
    if (!view) continue;
    if (page != index) {
      view->HideLeaderboard();
      continue;
    }
    view->ShowLeaderboard(LeaderboardsOpenData(*_currentTournament, index),
                          _currentTournament->Leaderboards()[static_cast<size_t>(index)]);
    // After a swipe the pager is already on the page, so only a tap has to move it.
    if (!isAlreadyOpened) _parentScrollSnap->ChangePage(index, animateOpen);
    OnTabOpened(index);
  }
  return true;
}

// The visit is recorded first, so the badges are worked out from the progress after it.
void TournamentsLeaderboardsScreenView::OnTabOpened(int index) {
  _currentTournament->OnLeaderboardVisited(index);
  UpdateBadgesForTabs();
}

// A badge is a count of 1 or 0. The open tab gets 0 whatever its progress, as the player is
// looking at that board.
void TournamentsLeaderboardsScreenView::UpdateBadgesForTabs() {
  if (!_hasSegmentedControls || !_currentTournament) return;
  const Ref<SegmentedControls> tabs = _layout->SegmentedControls();
  const int count = static_cast<int>(_currentTournament->Leaderboards().size());
  for (int index = 0; index < count; ++index) {
    const bool differs = index != _lastTab && _currentTournament->LeaderboardProgressDiffers(index);
    tabs->SetControlsItemCount(index, differs ? 1 : 0);
  }
}

// Listeners hear of a tap only when it changed the page; a tap on the open tab or on an index that
// does not fit raises nothing.
void TournamentsLeaderboardsScreenView::OnTabClicked(int index) {
  if (TryOpenTab(index, false)) TabClicked(index);
}

void TournamentsLeaderboardsScreenView::OnPageSwiped(int page) { TryOpenTab(page, true); }

// Common path of taps and swipes. Returning early for the open tab keeps a repeated report of the
// same page from showing it again and recording another visit.
bool TournamentsLeaderboardsScreenView::TryOpenTab(int index, bool isAlreadyOpened) {
  if (index == _lastTab) return false;
  // A waiting update was meant for the page being left, so it is dropped before the switch.
  _waitForAnimationRoutine.Stop();
  if (_hasSegmentedControls) _layout->SegmentedControls()->SelectControl(index, true);
  return OpenTab(index, isAlreadyOpened, true);
}

// Refreshes the open page only; the other tabs just get new badges. If the page is still moving,
// the update waits for it to rest, and a newer call replaces the waiting one, so several quick
// updates end in one refresh with the latest data.
void TournamentsLeaderboardsScreenView::UpdateLeaderboards() {
  if (!HasOpenPage() || !HasLeaderboards()) return;
  _waitForAnimationRoutine.Stop();
  UpdateBadgesForTabs();
  const int index = _lastTab;
  const Ref<LeaderboardView> page = _leaderboardsView[static_cast<size_t>(index)];
  if (!page->Animating()) {
    UpdatePage(index);
    return;
  }
  _waitForAnimationRoutine =
      RoutineManager::StartCor(AfterAnimation(page, Guarded(this, [this, index] { UpdatePage(index); })));
}

// Checks the boards again because this may run some frames after it was asked for. The seen rank
// has to be read before OnTabOpened records the visit.
void TournamentsLeaderboardsScreenView::UpdatePage(int index) {
  if (!HasLeaderboards() || index >= std::ssize(_currentTournament->Leaderboards())) return;
  const Ref<LeaderboardView> page = _leaderboardsView[static_cast<size_t>(index)];
  page->OnLeaderboardUpdated(SeenRank(*_currentTournament, static_cast<size_t>(index)),
                             _currentTournament->GetPlayerRank(index),
                             _currentTournament->Leaderboards()[static_cast<size_t>(index)]);
  OnTabOpened(index);
}

// Detaches the handlers first, then goes on at once or after the running animation. The index is
// fixed at the call, so the scroll goes to the page that was open then.
void TournamentsLeaderboardsScreenView::FinishTournament(Action callback) {
  if (!HasOpenPage() || !HasLeaderboards()) return;
  Unsubscribe();
  _waitForAnimationRoutine.Stop();
  const int index = _lastTab;
  const Ref<LeaderboardView> page = _leaderboardsView[static_cast<size_t>(index)];
  if (!page->Animating()) {
    ShowFinish(index, std::move(callback));
    return;
  }
  _waitForAnimationRoutine = RoutineManager::StartCor(AfterAnimation(
      page, Guarded(this, [this, index, callback = std::move(callback)] { ShowFinish(index, callback); })));
}

// Listens before it scrolls, so the end of the movement cannot be missed even if the state changes
// during the call.
void TournamentsLeaderboardsScreenView::ShowFinish(int index, Action callback) {
  const Ref<LeaderboardView> page = _leaderboardsView[static_cast<size_t>(index)];
  // Once no page of the window moves any more; the handler goes with its first call that acts.
  auto handler = std::make_shared<Connection>();
  *handler =
      page->OnAnimatingStateChanged.Connect(Guarded(this, [this, handler, callback = std::move(callback)] {
        if (IsAnyPageAnimating()) return;
        const Connection done = std::move(*handler);
        if (callback) callback();
      }));
  LeaderboardsOpenData data(-1, _currentTournament->GetPlayerRank(index));
  page->ScrollToPlayer(data, true);
}

// Runs for a change on any page but looks at them together, so one page coming to rest does not
// allow rotation while another still moves.
void TournamentsLeaderboardsScreenView::OnPageAnimatingStateChanged() {
  const auto ui = UiControllerOf(_controller);
  if (!ui) return;
  if (IsAnyPageAnimating()) {
    ui->DisableAutorotation();
  } else {
    ui->EnableAutorotation();
  }
}

// A screen order of 5 puts the particles at 6, just above the screen. A negative order or a
// missing material leaves the particle system's own value in place.
void TournamentsLeaderboardsScreenView::ConfigureParticles() {
  if (!_particles || !_controller) return;
  const TournamentsSettings& settings = _controller->Settings();
  if (settings.ScreenSortingOrder >= 0) _particles->SetSortingOrder(settings.ScreenSortingOrder + 1);
  if (settings.ParticlesMaterial) _particles->SetMaterial(settings.ParticlesMaterial);
}

// Moves the parent rather than the particle system, so the system keeps its own offset within the
// parent.
void TournamentsLeaderboardsScreenView::OnParticlesRequired(const Ref<RectTransform>& place) {
  if (!_particles || !place) return;
  if (const Ref<SceneObject> parent = _particles->Owner().Parent())
    parent->SetPosition(place->Owner().Position());
  _particles->Play();
}

// A world scale of 2, a local scale of 0.5 and a reference of 4 give 0.25. Both callers rule out a
// missing particle system and a zero reference first.
float TournamentsLeaderboardsScreenView::ParticleScaleQuotient(float reference) const {
  const SceneObject& system = _particles->Owner();
  return system.WorldScale().x * system.LocalScale().x / reference;
}

void TournamentsLeaderboardsScreenView::SetParticleScale(float particlesReferenceLossyScale) {
  if (!_particles || particlesReferenceLossyScale == 0) return;
  const float scale = ParticleScaleQuotient(particlesReferenceLossyScale);
  _particles->Owner().SetLocalScale(Vector3(scale));
}

void TournamentsLeaderboardsScreenView::SetParticleGravityModifierMultiplier(
    float particlesReferenceLossyScale) {
  if (!_particles || particlesReferenceLossyScale == 0) return;
  _particles->SetGravityModifier(ParticleScaleQuotient(particlesReferenceLossyScale));
}

// A theme object reads its colours when it is made, so a change needs a new one. The pages share
// it, hidden ones included, so they have the right colours when opened later.
void TournamentsLeaderboardsScreenView::OnThemeChanged() {
  const auto theme = std::make_shared<LeaderboardPlayerEntryTheme>(false);
  for (const Ref<LeaderboardView>& page : _leaderboardsView) {
    if (page) page->UpdateTheme(theme);
  }
}

// Removing before adding keeps one subscription per event even when the view is shown twice
// without a hide in between.
void TournamentsLeaderboardsScreenView::ShowLogic(Action onComplete) {
  ThemeManager::OnThemeChanged().RemoveAll(this);
  ThemeManager::OnThemeChanged().Add(this, &TournamentsLeaderboardsScreenView::OnThemeChanged);
  _parentScrollSnap->OnPageSwiped.RemoveAll(this);
  _parentScrollSnap->OnPageSwiped.Add(this, &TournamentsLeaderboardsScreenView::OnPageSwiped);
  TournamentsCalibrationScreenView::ShowLogic(std::move(onComplete));
}

// Undoes ShowLogic and stops both the countdown and any waiting update before the tournament is
// released, so neither runs on without it.
void TournamentsLeaderboardsScreenView::HideLogic(Action onComplete) {
  TournamentsCalibrationScreenView::HideLogic(std::move(onComplete));
  ThemeManager::OnThemeChanged().RemoveAll(this);
  _parentScrollSnap->OnPageSwiped.RemoveAll(this);
  _timerRoutine.Stop();
  _waitForAnimationRoutine.Stop();
  for (const Ref<LeaderboardView>& page : _leaderboardsView) {
    if (page) page->HideLeaderboard();
  }
  // Brings tabs and pager back to the first page without animation, as the next ConfigureView
  // expects. The swipe handler is already removed, so this move does not come back as a swipe.
  if (_hasSegmentedControls) {
    _layout->SegmentedControls()->SelectControl(0, false);
    _parentScrollSnap->ChangePage(0, false);
  }
  _currentTournament.reset();
  if (_controller && _controller->Data() && _controller->Data()->AvatarController)
    _controller->Data()->AvatarController->UnloadUnusedAvatars();
}

void TournamentsLeaderboardsScreenView::OnUnsubscribe() {
  TournamentsCalibrationScreenView::OnUnsubscribe();
  TabClicked.Clear();
}

void TournamentsLeaderboardsScreenView::OnOrientationChanged(MirelScreenOrientation orientation) {
  TournamentsCalibrationScreenView::OnOrientationChanged(orientation);
  UpdateLeaderboardsLayout();
}

// Uses the tab bar state of the last ConfigureView. The pages get their new width before the pager
// itself is told of the turn.
void TournamentsLeaderboardsScreenView::UpdateLeaderboardsLayout() {
  _layout->ConfigureView(_hasSegmentedControls);
  // A frame later, once the layout has the new sizes.
  _relayout =
      RoutineManager::StartCor(CallAfterFrames(1, Guarded(this, [this] {
                                                 for (const Ref<LeaderboardView>& page : _leaderboardsView) {
                                                   if (!page) continue;
                                                   page->OnOrientationChanged();
                                                   page->SetMinWidth(_parentScrollSnap->Width());
                                                 }
                                                 _parentScrollSnap->OnOrientationChanged();
                                               })));
}

void TournamentsLeaderboardsModalScreenView::Describe(
    TypeBuilder<TournamentsLeaderboardsModalScreenView>& type) {
  type.Base<TournamentsLeaderboardsScreenView>()
      .OptionalField("parentRt", &TournamentsLeaderboardsModalScreenView::_parentRt)
      .OptionalField("safeAreaRt", &TournamentsLeaderboardsModalScreenView::_safeAreaRt)
      .OptionalField("topBackground", &TournamentsLeaderboardsModalScreenView::_topBackground)
      .OptionalField("modalBackgroundBackButton",
                     &TournamentsLeaderboardsModalScreenView::_modalBackgroundBackButton);
}

// The strip is fitted after the base has run its show logic.
void TournamentsLeaderboardsModalScreenView::ShowLogic(Action onComplete) {
  TournamentsLeaderboardsScreenView::ShowLogic(std::move(onComplete));
  AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::SubscribeButtons(
    Action onBack, Action onInfo, std::function<void(const Ref<RectTransform>&)> onPlay) {
  // The button takes a copy of the action and so must come before the move below, which empties
  // onBack. A tap on the background then does the same as the back button.
  if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.Add(this, onBack);
  TournamentsLeaderboardsScreenView::SubscribeButtons(std::move(onBack), std::move(onInfo),
                                                      std::move(onPlay));
}

void TournamentsLeaderboardsModalScreenView::OnUnsubscribe() {
  TournamentsLeaderboardsScreenView::OnUnsubscribe();
  if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.RemoveAll(this);
}

// The base calls UpdateLeaderboardsLayout, which this class overrides with an empty body, so a
// turn refits only the top strip and leaves pages and tabs as they are.
void TournamentsLeaderboardsModalScreenView::OnOrientationChanged(MirelScreenOrientation orientation) {
  TournamentsLeaderboardsScreenView::OnOrientationChanged(orientation);
  AlignTopBackground();
}

// Extends the strip upwards by the height the safe area leaves free: a parent 2000 high with a
// safe area of 1900 gives a top offset of 100. It does nothing unless the three optional rects are
// set.
void TournamentsLeaderboardsModalScreenView::AlignTopBackground() {
  if (!_safeAreaRt || !_parentRt || !_topBackground) return;
  _topBackground->SetOffsetMax({0, _parentRt->GetRect().height - _safeAreaRt->Size().y});
}

}  // namespace plumbay
