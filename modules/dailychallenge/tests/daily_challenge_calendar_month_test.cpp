/*
 * Runs a real calendar page, built from JSON prefabs, and checks which day it selects, what it
 * redraws, how it takes taps and how its win and cup animations end. The fixture writes the
 * prefabs to a folder, registers that folder, binds the settings and the preview provider, and
 * only then instantiates the page. A test makes month data with Month, hands it to the page
 * through SetData, and reads the cells, the marker and the reported selections back through the
 * helpers. Data objects stay shared with the page, so a test can change a day and call
 * RefreshCellView to see the effect.
 */
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/register_types.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Strings that begin with # are references to objects inside this prefab, while "bar" names a
// separate asset. Six rows are needed because a month can take 6 blanks and 31 days, 37 cells in
// rows of seven. The Selection image stretches to its parent, so it takes the size of the cell it
// is moved into. Glow starts inactive because it is only a template that the cup animation copies.
constexpr char PageJson[] = R"({
  "components": {"Canvas": {}},
  "children": [
    {"name": "Page", "components": {
      "RectTransform": {"size": [400, 600]},
      "DailyChallengeCalendarMonthBehaviour": {
        "cellIdentifier": "month", "templateId": 1, "monthInfoParentTransform": "#Info", "daySelectionImage": "#Selection",
        "dayShortTemplate": "#Templates/DayShort", "starDayTemplate": "#Templates/StarDay",
        "imageDayTemplate": "#Templates/ImageDay", "emptyDayTemplate": "#Templates/EmptyDay",
        "rowsList": ["#Rows/R1", "#Rows/R2", "#Rows/R3", "#Rows/R4", "#Rows/R5", "#Rows/R6"],
        "daysContent": "#Weekdays", "winAnimationDaySelectSize": [8, 8]}},
     "children": [
      {"name": "Info", "components": {"RectTransform": {}}},
      {"name": "Weekdays", "components": {"RectTransform": {}}},
      {"name": "Rows", "components": {"RectTransform": {}}, "children": [
        {"name": "R1", "components": {"RectTransform": {}}}, {"name": "R2", "components": {"RectTransform": {}}},
        {"name": "R3", "components": {"RectTransform": {}}}, {"name": "R4", "components": {"RectTransform": {}}},
        {"name": "R5", "components": {"RectTransform": {}}}, {"name": "R6", "components": {"RectTransform": {}}}]},
      {"name": "Selection", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}},
      {"name": "Templates", "components": {"RectTransform": {}}, "children": [
        {"name": "DayShort", "components": {"RectTransform": {}, "Text": {}, "DailyChallengeCalendarDayShortBehaviour": {"text": "#"}}},
        {"name": "EmptyDay", "components": {"RectTransform": {}}},
        {"name": "StarDay", "components": {
          "RectTransform": {"size": 40}, "CanvasGroup": {}, "Image": {}, "Button": {},
          "DailyChallengeCalendarDayStarBehaviour": {
            "button": "#", "canvasGroup": "#", "number": "#Number", "progressBarTemplate": "bar",
            "imageCompletedStar": "#Star", "imageCompletedBack": "#Back",
            "imageCompletedStarForWinAnimationTemplate": "#Glow", "winAnimationDaySize": [6, 6]}},
         "children": [
          {"name": "Back", "components": {"RectTransform": {"anchor": "stretch", "insets": 3}, "Image": {}}},
          {"name": "Number", "components": {"RectTransform": {}, "Text": {}}},
          {"name": "Star", "components": {"RectTransform": {}, "Image": {}}},
          {"name": "Glow", "active": false, "components": {"RectTransform": {}, "Image": {}}}]},
        {"name": "ImageDay", "components": {
          "RectTransform": {"size": 40}, "CanvasGroup": {}, "Image": {}, "Button": {},
          "DailyChallengeCalendarDayImageBehaviour": {
            "button": "#", "canvasGroup": "#", "number": "#Number", "imageCompleted": "#Frame/Picture",
            "completedImageRect": "#Frame", "starPreviewRect": "#Star", "imageSelectionBackCenter": "#Back"}},
         "children": [
          {"name": "Back", "components": {"RectTransform": {}, "Image": {}}},
          {"name": "Number", "components": {"RectTransform": {}, "Text": {}}},
          {"name": "Star", "components": {"RectTransform": {}}},
          {"name": "Frame", "components": {"RectTransform": {}}, "children": [
            {"name": "Picture", "components": {"RectTransform": {}, "Image": {}}}]}]}]}]}]})";

// The fill and the knob are separate objects: the fill shows progress by its clockwise fill
// amount, and the knob has to be rotated to match it.
constexpr char BarJson[] = R"({
  "components": {"RectTransform": {"anchor": "stretch"}, "DailyChallengeCalendarDayProgressBar": {
    "contentProgressBar": "#Content", "imageProgressCircle": "#Content/Knob", "imageProgressBar": "#Content/Fill",
    "imageProgressBarBack": "#Content/Track", "progressBarGraphics": ["#Content/Fill"]}},
  "children": [{"name": "Content", "components": {"RectTransform": {}}, "children": [
    {"name": "Track", "components": {"RectTransform": {}, "Image": {}}},
    {"name": "Fill", "components": {"RectTransform": {}, "Image": {"fillMethod": "Clockwise"}}},
    {"name": "Knob", "components": {"RectTransform": {}}}]}]})";

// Loaded through the "monthInfoTemplate" entry of progress_settings.json, so the asset name there
// and the file name must agree.
constexpr char InfoJson[] = R"({
  "components": {"RectTransform": {}, "DailyChallengeCalendarMonthInfo": {
    "textMonth": "#Title", "textProgress": "#Count", "starProgress": "#Star", "imageProgress": "#Picture"}},
  "children": [
    {"name": "Title", "components": {"RectTransform": {}, "Text": {}}},
    {"name": "Count", "components": {"RectTransform": {}, "Text": {}}},
    {"name": "Star", "components": {"RectTransform": {}}},
    {"name": "Picture", "components": {"RectTransform": {}}}]})";

// Progress of the days of a month, by day; the others are 0.
using Progress = std::map<int, float>;

// One page on a canvas, on 6 March 2024, a Wednesday; weeks start on Sunday, so March has five blank cells.
class CalendarMonthTest : public RenderTest {
 protected:
  // `pictures` is a constructor argument because the settings must be bound before the page is
  // instantiated, which happens in this constructor.
  explicit CalendarMonthTest(bool pictures = false) {
    // The prefabs name their components as text, so the types are registered before anything is
    // loaded.
    RegisterUiTypes();
    RegisterDailyChallengeTypes();
    Clock::SetVirtual(DateTime(2024, 3, 6, 12, 0, 0, DateTimeKind::Utc));
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "page.json") << PageJson;
    std::string noRows = PageJson;
    const std::size_t rows = noRows.find(R"("rowsList": [)");
    // Cuts from the key to the first closing bracket after it. That bracket ends the list because
    // the row references contain none themselves.
    noRows.replace(rows, noRows.find(']', rows) + 1 - rows, R"("rowsList": [])");
    std::ofstream(folder / "page_without_rows.json") << noRows;
    std::ofstream(folder / "bar.json") << BarJson;
    std::ofstream(folder / "info.json") << InfoJson;
    // The phone values differ from the tablet ones in padding and in expandWidth, so a test can
    // tell which set was applied.
    std::ofstream(folder / "row_settings.json") << R"({"type": "SerializedLayoutGroupSettings",
      "phone": {"spacing": 0, "padding": [6, 0, 6, 0], "controlWidth": false, "controlHeight": false,
                "expandWidth": true, "expandHeight": false},
      "tabletPortrait": {"spacing": 8, "padding": [0, 0, 0, 0], "controlWidth": false, "controlHeight": false,
                         "expandWidth": false, "expandHeight": false},
      "tabletLandscape": {"spacing": 8, "padding": [0, 0, 0, 0], "controlWidth": false, "controlHeight": false,
                          "expandWidth": false, "expandHeight": false}})";
    // The row's own side padding of 10 differs from the phone setting of 6, which shows whether a
    // calculation used the padding from before or after the settings were applied.
    std::ofstream(folder / "row.json") << R"({"components": {"RectTransform": {},
      "HorizontalLayoutGroup": {"padding": [10, 0, 10, 0]},
      "DailyChallengeCalendarLayoutGroupSpacesController": {"value": "row_settings"}}})";
    std::ofstream(folder / "progress_settings.json")
        << R"({"type": "DailyChallengeProgressBarScriptableSettings", "monthInfoTemplate": "info"})";
    // The folder has to be registered before the loads below, which find their assets by bare
    // name.
    Assets::AddFolder(folder);
    auto settings = std::make_shared<DailyChallengeSettingsValues>();
    settings->UseCustomImagesForDays = pictures;
    DailyChallengeContext::Bind<DailyChallengeSettingsValues>(settings);
    DailyChallengeContext::Bind<IDailyChallengeLevelPreviewProvider>(Previews);
    DailyChallengeContext::Bind<DailyChallengeProgressBarScriptableSettings>(
        Assets::Load<DailyChallengeProgressBarScriptableSettings>("progress_settings"));
    _root = Instantiate(Assets::Load<SceneObject>("page"));
    Page = _root->FindDescendant("Page")->GetComponent<DailyChallengeCalendarMonthBehaviour>();
    // Records each day the page reports, in order, so tests can check both how many reports came
    // and which was last.
    Page->DaySelected.Add(&_listener, [this](DailyChallengeCalendarDayAbstractBehaviour& day) {
      Selections.push_back(day.Data()->Date.Day());
    });
    RunFrames();
  }

  std::shared_ptr<DailyChallengeCalendarMonthData> Month(int year, int month,
                                                         const Progress& progress) const {
    std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> days;
    const DateTime first(year, month, 1);
    // Sunday counts as 0, so the weekday number of the 1st is also the number of blanks. 1 March
    // 2024 is a Friday, which gives five, and day d then sits at index 5 + d - 1.
    for (int blank = 0; blank < static_cast<int>(first.Weekday()); ++blank)
      days.push_back(std::make_shared<DailyChallengeCalendarDayData>(
          DateTime(), 0.0F, DailyChallengeDayState::Empty, _colors, false));
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
      // A day missing from the map gets progress 0, so tests list only the days that matter.
      const auto found = progress.find(day);
      days.push_back(std::make_shared<DailyChallengeCalendarDayData>(
          DateTime(year, month, day), found == progress.end() ? 0.0F : found->second,
          DailyChallengeDayState::Day, _colors, false));
    }
    auto data = std::make_shared<DailyChallengeCalendarMonthData>(Format("{0}_{1}", month, year), first,
                                                                  std::move(days), _colors);
    // Lets the cells take taps by default; a test that needs a deaf calendar replaces this
    // callback.
    data->IsSubscribe = [] { return true; };
    return data;
  }

  // Returns null when no cell shows that day. The result is not kept by the page helper, so look
  // the cell up again after SetData binds another month.
  Ref<DailyChallengeCalendarDayAbstractBehaviour> Cell(int day) const {
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell : Page->Days()) {
      // The state is tested first because a blank carries a default date, whose day number means
      // nothing in this month.
      if (cell->Data()->State == DailyChallengeDayState::Day && cell->Data()->Date.Day() == day) return cell;
    }
    return nullptr;
  }

  // Collects every selected cell and does not stop at the first, so a cell left selected by
  // mistake shows up as a second entry.
  std::vector<int> SelectedCells() const {
    std::vector<int> selected;
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell : Page->Days()) {
      if (cell->IsSelected()) selected.push_back(cell->Data()->Date.Day());
    }
    return selected;
  }

  // The day whose cell holds the marker.
  int MarkedDay() const {
    // The page marks a day by moving the one selection image under that day's cell, so the image's
    // parent tells which day is marked. The result is 0 when the parent is no day cell or the
    // image is inactive.
    const Ref<SceneObject> cell = Page->DaySelectionImage()->Owner().Parent();
    const auto day = cell ? cell->GetComponent<DailyChallengeCalendarDayAbstractBehaviour>() : nullptr;
    return day && Page->DaySelectionImage()->Owner().IsActiveSelf() ? day->Data()->Date.Day() : 0;
  }

  // Raises the button's event directly, with no pointer or hit test, so only the page's own rules
  // decide whether the tap counts.
  static void Tap(const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day) {
    day->GetComponent<Button>()->Clicked();
  }

  // Answers when the test says so, and counts the pictures handed back.
  struct PreviewProvider : IDailyChallengeLevelPreviewProvider {
    void GetCalendarDayLevelPreview(DateTime date, std::function<void(Ref<Sprite>)> onComplete) override {
      // Keeps the callback and does not call it, which leaves the cell in its waiting state until
      // the test answers.
      Asked.emplace_back(date.Day(), std::move(onComplete));
    }
    void GetWinScreenLevelPreview(DateTime, std::function<void(Ref<Sprite>)>) override {}
    void UnloadSprite(DateTime date, const Ref<Image>&) override { HandedBack.push_back(date.Day()); }
    std::vector<std::pair<int, std::function<void(Ref<Sprite>)>>> Asked;
    std::vector<int> HandedBack;
  };

  // Initialised here and not in the constructor body, so the provider already exists when the
  // constructor binds it.
  std::shared_ptr<PreviewProvider> Previews = std::make_shared<PreviewProvider>();
  Ref<DailyChallengeCalendarMonthBehaviour> Page;
  std::vector<int> Selections;

 private:
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colors =
      std::make_shared<DailyChallengeCalendarDayColorConfig>();
  Ref<SceneObject> _root;
  Tracked _listener;
};

TEST_F(CalendarMonthTest, ThePageSelectsTheDayJustWonElseTheLatestOpenDayNotWonElseTheLatestWon) {
  struct Case {
    const char* What;
    int Month;
    Progress Days;
    int Won;  // The day just won, or 0.
    bool Completed;
    int Selected;
  };
  // Today is 6 March. In the first case days 5 and 6 are both open and the later one wins; in the
  // second 6 is won, so the choice falls back to 5. In the fourth the day just won, 3, goes before
  // the open day 6. In the last, half progress on day 1 is not a win and does not draw the
  // selection away from today.
  const Case cases[] = {
      {"today, open", 3, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0, false, 6},
      {"the one day left open", 3, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}}, 0, false, 5},
      {"a month won in full", 2, {}, 0, true, 29},
      {"the day just won", 3, {{1, 1}, {3, 1}}, 3, false, 3},
      {"back on today", 3, {{1, 0.5F}}, 0, false, 6},
  };
  // One page for all: each case rebinds it, as the pager does when it moves to another month.
  for (const Case& c : cases) {
    Progress days = c.Days;
    if (c.Completed) {
      for (int day = 1; day <= 29; ++day) days[day] = 1;
    }
    const std::shared_ptr<DailyChallengeCalendarMonthData> month = Month(2024, c.Month, days);
    month->IsCompletedMonth = c.Completed;
    if (c.Won) month->CompletedLevelDate = DateTime(2024, c.Month, c.Won);
    // Cleared before each binding, so the last entry below can only come from this SetData.
    Selections.clear();
    Page->SetData(month);
    EXPECT_EQ(Page->GetSelectedDay()->Data()->Date.Day(), c.Selected) << c.What;
    EXPECT_THAT(SelectedCells(), ElementsAre(c.Selected)) << c.What;
    EXPECT_EQ(MarkedDay(), c.Selected) << c.What;
    ASSERT_FALSE(Selections.empty()) << c.What;
    // Only the last report is compared, since binding a page may report more than once on the way.
    EXPECT_EQ(Selections.back(), c.Selected) << c.What;
    EXPECT_EQ(month->CompletedLevelDate, DateTime()) << c.What << ": the won day is used once";
  }
}

// The window refreshes its pages on every slide, mostly with nothing new to show.
TEST_F(CalendarMonthTest, ARefillDrawsOnlyTheDaysThatChangedAndTheChosenDayStillReportsItself) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = Month(2024, 3, {{1, 1}, {2, 0.5F}});
  Page->SetData(month);
  const auto alpha = [](const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell) {
    return cell->GetComponent<CanvasGroup>()->Alpha();
  };
  // Only drawing a cell again sets its group back to opaque.
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell : Page->Days())
    cell->GetComponent<CanvasGroup>()->SetAlpha(0.5F);
  // The five blanks come first, so index 6 is 2 March. Raising its progress from 0.5 to 1 is the
  // only change the refresh should find.
  month->Days[5 + 2 - 1]->Progress = 1;
  Selections.clear();
  Page->RefreshCellView();
  EXPECT_EQ(alpha(Cell(2)), 1);
  EXPECT_TRUE(Cell(2)->IsShownCompleted());
  EXPECT_EQ(alpha(Cell(1)), 0.5F);
  EXPECT_EQ(alpha(Cell(20)), 0.5F);
  // The selection has not moved from day 6, yet the refresh must report it, and exactly once.
  EXPECT_THAT(Selections, ElementsAre(6));
  EXPECT_EQ(MarkedDay(), 6);

  // Here no day has changed by its own progress, but the cells now stand for other dates, so they
  // all have to be drawn again.
  Page->SetData(Month(2024, 4, {}));
  EXPECT_EQ(alpha(Cell(1)), 1) << "another month";
  EXPECT_EQ(alpha(Cell(30)), 1);
}

TEST_F(CalendarMonthTest, APageWithoutRowsIsRefusedInWords) {
  // This page is made beside the fixture's own one, and the test destroys it itself at the end.
  const Ref<SceneObject> root = Instantiate(Assets::Load<SceneObject>("page_without_rows"));
  const Ref<DailyChallengeCalendarMonthBehaviour> page =
      root->FindDescendant("Page")->GetComponent<DailyChallengeCalendarMonthBehaviour>();
  // The page can be instantiated without rows; the error comes only when data is bound and the
  // cells need a place.
  EXPECT_THAT([&] { page->SetData(Month(2024, 3, {})); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("at least one row")));
  root->Destroy();
}

TEST_F(CalendarMonthTest, ATapMovesTheMarkerOnlyForAnOpenDayWhileTheCalendarTakesInput) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = Month(2024, 3, {{2, 1}});
  Page->SetData(month);
  ASSERT_EQ(MarkedDay(), 6);
  // A day already won can still be chosen; it is the future days, such as 7 March, that refuse the
  // tap.
  Tap(Cell(2));
  EXPECT_EQ(MarkedDay(), 2);
  EXPECT_THAT(SelectedCells(), ElementsAre(2));
  Tap(Cell(7));  // Tomorrow.
  EXPECT_EQ(MarkedDay(), 2);
  bool subscribed = false;
  // Captured by reference, so changing `subscribed` later changes the answer without binding the
  // month again.
  month->IsSubscribe = [&] { return subscribed; };
  // The refresh applies the selection rule afresh, which moves the choice from the tapped day 2
  // back to today, the 6th.
  Page->RefreshCellView();
  Tap(Cell(4));
  EXPECT_THAT(SelectedCells(), ElementsAre(6)) << "the refresh chose again, and the tap was not heard";
  // There is no refresh before the next tap, so the page must ask IsSubscribe when the tap arrives
  // and not only when the cells are filled.
  subscribed = true;
  Tap(Cell(4));
  EXPECT_THAT(SelectedCells(), ElementsAre(4));
  EXPECT_EQ(Selections.back(), 4);
}

// The tally counts what is won, the day whose star is still flying too; that day is drawn open until it
// lands.
TEST_F(CalendarMonthTest, TheTallyAndTheWonDayAfterItsStarHasLanded) {
  // Day 2 falls short of 1 by less than a millionth and still counts as won, while day 4 at 0.4
  // does not. With days 1 and 3 that makes the tally 3 of 31.
  const std::shared_ptr<DailyChallengeCalendarMonthData> month =
      Month(2024, 3, {{1, 1}, {2, 0.9999995F}, {3, 1}, {4, 0.4F}});
  // Index 7 is 3 March. The flag holds back only the drawing of the cell; its progress stays 1, so
  // the tally includes it.
  month->Days[5 + 3 - 1]->IgnoreProgressForAnimation = true;
  month->CompletedLevelDate = DateTime(2024, 3, 3);
  Page->SetData(month);
  ASSERT_TRUE(Page->MonthInfo());
  EXPECT_EQ(Page->MonthInfo()->TextProgress()->GetText(), "3/31");
  EXPECT_EQ(MarkedDay(), 3);
  EXPECT_FALSE(Cell(3)->IsShownCompleted());
  EXPECT_TRUE(Cell(2)->IsShownCompleted());

  int completions = 0;
  // The time of 15:00 shows that the cell is found by its date alone.
  Page->UpdateDayStateAfterStarAnimation(DateTime(2024, 3, 3, 15, 0, 0));
  Page->UpdateMonthInfoPanelWithAnimation([&] { ++completions; });
  // No frame runs between the call and this check, so the completion must be called at once when
  // the tally has nothing new to show.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Cell(3)->IsShownCompleted());
  EXPECT_EQ(Page->MonthInfo()->TextProgress()->GetText(), "3/31");
  EXPECT_EQ(MarkedDay(), 6) << "with the star in, the selection follows the rule again";

  std::vector<std::string> weekdays;
  for (const auto& label : Page->DaysShort()) weekdays.push_back(label->Text->GetText());
  EXPECT_THAT(weekdays, ElementsAre("dc_short_1", "dc_short_2", "dc_short_3", "dc_short_4", "dc_short_5",
                                    "dc_short_6", "dc_short_7"));
}

TEST_F(CalendarMonthTest, ADayInProgressShowsItsRingShortOfFullWithTheKnobAtItsEnd) {
  // Nearly full progress is capped: 0.99 is drawn as 0.975, which leaves a visible gap in the
  // ring. The lower values pass through unchanged.
  const std::pair<float, float> cases[] = {{0.99F, 0.975F}, {0.5F, 0.5F}, {0.1F, 0.1F}};
  for (const auto& [progress, fill] : cases) {
    Page->SetData(Month(2024, 3, {{5, progress}, {7, 0.5F}}));
    const Ref<DailyChallengeCalendarDayProgressBar> bar = Cell(5)->ProgressBar();
    ASSERT_TRUE(bar) << progress;
    EXPECT_TRUE(bar->ContentProgressBar->IsActiveSelf());
    EXPECT_NEAR(bar->ImageProgressBar->FillAmount(), fill, 1e-5) << progress;
    // The knob turns clockwise, hence the minus sign: a fill of 0.5 gives -180 degrees and the
    // capped 0.975 gives -351.
    const Quaternion knob = FromEulerAngles({0, 0, -360 * fill});
    // A quaternion and its negative are the same rotation, so the dot product is compared by
    // absolute value.
    EXPECT_NEAR(std::abs(glm::dot(bar->ImageProgressCircle->Owner().LocalRotation(), knob)), 1, 1e-5)
        << progress;
  }
  // A cell may have no bar at all or keep a hidden one, and both count as showing nothing.
  EXPECT_FALSE(Cell(6)->ProgressBar() && Cell(6)->ProgressBar()->ContentProgressBar->IsActiveSelf());
  EXPECT_FALSE(Cell(7)->ProgressBar() && Cell(7)->ProgressBar()->ContentProgressBar->IsActiveSelf())
      << "tomorrow shows no progress";
}

// A month won in full: every day pulses once and comes back, then the cup screen opens once, from the page.
TEST_F(CalendarMonthTest, TheCupCeremonyPulsesEachDayOnceBeforeTheCupScreenOpens) {
  Progress all;
  for (int day = 1; day <= 29; ++day) all[day] = 1;
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = Month(2024, 2, all);
  month->IsCompletedMonth = true;
  Page->SetData(month);
  // The sizes are taken before the ceremony starts, so the end of the test can prove that the
  // pulses returned to them.
  const Vector2 back = Cell(10)->Owner().Find("Back")->GetComponent<RectTransform>()->SizeDelta();
  const Vector2 marker = Page->DaySelectionImage()->Rectangle().SizeDelta();
  int completions = 0;
  std::vector<DateTime> opened;
  const RoutineHandle ceremony = Page->StartRoutine(Page->CupAnimation(
      [&] { ++completions; }, [&](const DailyChallengeCalendarMonthData& shown,
                                  std::array<Vector2, 2>) { opened.push_back(shown.Month); }));
  // True as soon as the routine is started, before a frame has run.
  EXPECT_TRUE(Page->IsCupAnimation());
  // Half a second falls while the days are still pulsing, so the cup screen must not be open yet.
  RunFor(0.5);
  EXPECT_THAT(opened, testing::IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return !ceremony.IsRunning(); }, 3));
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(opened, ElementsAre(DateTime(2024, 2, 1)));
  // Gives tweens that outlast the routine time to finish before the sizes and glows are checked.
  RunFor(1);
  for (int day = 1; day <= 29; ++day) {
    int glows = 0;
    for (const auto& child : Cell(day)->Owner().Children()) {
      if (child->Name() == "Glow") {
        ++glows;
        EXPECT_FALSE(child->IsActiveSelf()) << day;
      }
    }
    // The copy is switched off after its pulse and stays under the cell, so more than two would
    // mean that a day pulsed more than once.
    EXPECT_EQ(glows, 2) << day << ": the template and one copy";
  }
  EXPECT_EQ(Cell(10)->Owner().Find("Back")->GetComponent<RectTransform>()->SizeDelta(), back);
  EXPECT_EQ(Page->DaySelectionImage()->Rectangle().SizeDelta(), marker);
  Page->EnableCupAfterCupAnimation();
  EXPECT_FALSE(Page->IsCupAnimation());
}

// On a phone the week's seven days share what the page's width leaves; the padding then comes from the
// settings.
TEST_F(CalendarMonthTest, APhoneRowSpreadsSevenDaysOverThePagesWidth) {
  const Ref<SceneObject> made = Instantiate(Assets::Load<SceneObject>("row"));
  // 375 is the page width the spacing is worked out from.
  made->GetComponent<DailyChallengeCalendarLayoutGroupSpacesController>()->UpdateValue(375);
  const Ref<HorizontalLayoutGroup> group = made->GetComponent<HorizontalLayoutGroup>();
  // The 20 is the row's own padding, 10 on each side, not the 6 from the settings, so the spacing
  // is computed before the padding is replaced. That gives (375 - 20 - 238) / 7 - 1, about 15.71.
  EXPECT_NEAR(group->Spacing(), (375.0F - 20 - 34 * 7) / 7 - 1, 1e-4);
  EXPECT_EQ(group->Padding().Left, 6);
  // Only the phone settings have expandWidth on, so this also shows that the phone set was chosen.
  EXPECT_TRUE(group->ExpandsChildren(AxisX));
}

// Runs the same page with custom images switched on, so the days use the picture cells instead of
// the star cells.
class CalendarPictureMonthTest : public CalendarMonthTest {
 protected:
  CalendarPictureMonthTest() : CalendarMonthTest(/*pictures=*/true) {}

  std::shared_ptr<Sprite> _picture =
      std::make_shared<Sprite>(Texture::FromRawData(1, 1, TextureFormat::Rgba32, Bytes{0, 0, 0, 255}));
};

// The star stands in until the picture comes; then the marker frames the picture, and a cell that moves on to
// another month hands its picture back.
TEST_F(CalendarPictureMonthTest, AWonDaysPictureTakesTheMarkersFrameAndGoesBackWhenTheCellMovesOn) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month =
      Month(2024, 3, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  month->CompletedLevelDate = DateTime(2024, 3, 6);
  Page->SetData(month);
  // This reference is kept across the next SetData on purpose: the page reuses the cell for a day
  // of another month, and the last check looks at that same cell.
  const Ref<DailyChallengeCalendarDayAbstractBehaviour> today = Cell(6);
  EXPECT_EQ(MarkedDay(), 6);
  EXPECT_TRUE(today->UseDefaultSelection());
  EXPECT_TRUE(today->Owner().Find("Star")->IsActiveSelf());
  // One request for each of the six won days; the days from the 7th on ask for nothing.
  ASSERT_EQ(Previews->Asked.size(), 6U);
  // The answers arrive after SetData has returned, as they would from a slow load, so each cell
  // has to swap its star for the picture by itself.
  for (auto& [day, answer] : Previews->Asked) answer(Ref<Sprite>(_picture));
  EXPECT_EQ(today->ShownPicture(), Ref<Sprite>(_picture));
  EXPECT_FALSE(today->UseDefaultSelection());
  EXPECT_FALSE(today->Owner().Find("Star")->IsActiveSelf());
  EXPECT_TRUE(today->Owner().Find("Frame")->IsActiveSelf());
  const SceneObject& marker = Page->DaySelectionImage()->Owner();
  // The last sibling is drawn on top, so the marker must be the cell's last child to frame the
  // picture.
  EXPECT_EQ(marker.SiblingIndex(), today->Owner().ChildCount() - 1) << "over the picture";

  // February is bound with no won days, so no new pictures are asked for and what remains is the
  // handing back, once for each day.
  Page->SetData(Month(2024, 2, {}));
  EXPECT_THAT(Previews->HandedBack, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_FALSE(today->ShownPicture());
}

}  // namespace
}  // namespace plumbay
