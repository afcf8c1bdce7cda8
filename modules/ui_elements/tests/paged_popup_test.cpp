/*
 * Opens a popup of pages and turns them by swipe, button and back key. TestTour records the steps
 * and sounds that the popup requests, while the fixture owns the list of pages, refills it for
 * each opening and reads the strip's position to tell which page is shown.
 */
#include "modules/ui_elements/paged_popup/slided_pop_up.h"
#include "modules/ui_elements/tests/windows_test.h"
#include "modules/ui_elements/windows/loading_screen.h"

namespace plumbay {

class TestTour : public SlidedPopUpVc<PagesSettings> {
 public:
  std::string ScreenId() const override { return "tour"; }

  std::vector<std::pair<int, int>> Steps;
  int Sounds = 0;

 private:
  void RequestButtonSound() override { ++Sounds; }
  // Stored with the page left first, the reverse of the parameters, so Pair(1, 2) reads as a turn
  // from 1 to 2.
  void SendOnBoardingStep(int stepNumber, int fromPage) override { Steps.emplace_back(fromPage, stepNumber); }
};

namespace {

using testing::ElementsAre;
using testing::Pair;

class PagedPopupTest : public WindowsTest {
 protected:
  PagedPopupTest() {
    RegisterTypes<TestTour>();
    Assets::AddFolder("paged_content");
    StartWindows("catalogue");
    _windows->AddUiSceneSettings(Assets::Load<UiSceneSettingsBase>("ui/ready_made_windows"));
  }

  void OpenPages(const std::vector<int>& ids) {
    // The popup is given a pointer to _pages, so it is closed before the list is changed.
    _windows->CloseAll();
    _pages.Pages.clear();
    for (const int id : ids) _pages.Pages.push_back({id, Assets::Load<RectTransform>("page")});
    _tour = _windows->Open<TestTour>(PagesSettings{&_pages}, true);
    Settle();
  }
  SceneObject& Part(std::string_view name) const { return *_tour->Owner().FindDescendant(name); }
  float StripX() const { return RectOf(Part("Strip")).AnchoredPosition().x; }
  static void Swipe(Vector2 by) {
    Drag(BoundsOf("Pages").Center(), BoundsOf("Pages").Center() + by);
    Settle();
  }

  SlidedPages _pages;
  Ref<TestTour> _tour;
};

TEST_F(PagedPopupTest, TurnsBySwipeButtonAndBackKeyAndOnlyTheButtonCloses) {
  OpenPages({1, 2, 3});
  GoBack();
  Swipe({200, 0});
  EXPECT_NEAR(StripX(), 0, 0.5);
  Swipe({-60, 0});
  Screenshot("paged_popup");
  EXPECT_FLOAT_EQ(StripX(), -320);
  EXPECT_EQ(Part("ActiveDot").SiblingIndex(), 1);
  GoBack();
  TapOn("next");
  TapOn("next");
  EXPECT_TRUE(IsVisible("OkCaption"));
  TapOn("next");
  EXPECT_FALSE(_tour->IsShown());
  // The first back key, the swipe to the right on the first page and the closing tap leave no
  // step, for no page was turned.
  EXPECT_THAT(_tour->Steps, ElementsAre(Pair(1, 2), Pair(2, 1), Pair(1, 2), Pair(2, 3)));
  EXPECT_EQ(_tour->Sounds, 5);
}

TEST_F(PagedPopupTest, ADragThatOnlyInterruptsASnapEndsOnThatPage) {
  OpenPages({1, 2, 3});
  // No Settle follows this tap, so the vertical drag catches the strip still on its way to the
  // second page. Its end is reported as a step from 2 to 2.
  Tap(BoundsOf("next").Center());
  Swipe({0, 200});
  EXPECT_FLOAT_EQ(StripX(), -320);
  EXPECT_THAT(_tour->Steps, ElementsAre(Pair(1, 2), Pair(2, 2)));
}

TEST_F(PagedPopupTest, ShownAgainItReusesPagesAndDotsAndDoesNotCountDroppedPages) {
  OpenPages({1, 2, 3, 4});
  const Ref<SceneObject> second = &Part("Strip").Child(1);
  OpenPages({2, 5, 6, 7});
  // Page 2 is the same object as before, moved from second to first place.
  EXPECT_EQ(second, &Part("Strip").Child(0));
  EXPECT_EQ(Part("Dots").ChildCount(), 4);
  OpenPages({2});
  EXPECT_FALSE(IsVisible("Dots"));
  // With one page, the button closes at once; had the three dropped pages been counted, it would
  // have turned.
  TapOn("next");
  EXPECT_FALSE(_tour->IsShown());
}

// Hidden under a window, it has forgotten what it was opened with.
TEST_F(PagedPopupTest, UncoveredByTheBackKeyItShowsThePagesItMade) {
  OpenPages({1, 2, 3});
  _windows->Open<LoadingScreen>();
  Settle();
  GoBack();
  ASSERT_TRUE(_tour->IsShown());
  EXPECT_EQ(Part("Strip").ChildCount(), 3);
  // Two taps turn to the last page, and the third closes.
  TapOn("next");
  TapOn("next");
  TapOn("next");
  EXPECT_FALSE(_tour->IsShown());
}

}  // namespace
}  // namespace plumbay
