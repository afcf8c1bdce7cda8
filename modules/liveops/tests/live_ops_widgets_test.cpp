/*
 * Drives the live event widgets one by one in a small scene: the award picture, the progress ring,
 * two countdowns, the medals of a won event and the tutorial hand. Each widget is described by a
 * JSON constant, packed into one bundle, and made under a shared root that runs frames before the
 * test sees it. Time moves only through the run and rest calls, so a test starts something, lets a
 * chosen time pass and then reads the images, texts and positions. Awards are answered by a
 * scripted module, which lets a test decide when a picture arrives, or that it never does.
 */
#include "modules/liveops/ui/components/live_ops_widgets.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/integration/live_ops_event_host.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/localization_support/test_localization.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Picture serves as both the award image and the mask of the shimmering band. Its colour here and
// the multiplier of 2 belong to the stub, and the first test expects both to return once a real
// picture has gone.
constexpr char AwardView[] = R"({"components": {"RectTransform": {"size": 80},
  "LiveOpsAwardView": {"awardImage": "#Picture", "noWifiIcon": "#Offline", "skeletonImage": "#Band",
                       "skeletonMask": "#Picture", "stubPPUMultiplier": 2}},
  "children": [
    {"name": "Picture", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#E3EAF3"}}},
    {"name": "Band", "components": {"RectTransform": {"size": [20, 0]}, "Image": {}}},
    {"name": "Offline", "components": {"RectTransform": {}, "Image": {}}}]})";
// The reference "#" names the object itself, so the background is the Image on the root. The fill
// starts at the top and runs counter-clockwise, which the expected angles depend on.
constexpr char Ring[] = R"({"components": {"RectTransform": {},
  "LiveOpsRadialProgressBar": {"background": "#", "loadingBar": "#Bar", "dotStatic": "#Start",
                               "dotDynamic": "#End"}, "Image": {}},
  "children": [
    {"name": "Bar", "components": {"RectTransform": {},
      "Image": {"fillMethod": "CounterClockwise", "fillOrigin": "Top"}}},
    {"name": "Start", "components": {"RectTransform": {}, "Image": {}}},
    {"name": "End", "components": {"RectTransform": {}, "Image": {}}}]})";
constexpr char Countdown[] = R"({"components": {"RectTransform": {},
  "MirelTimer": {"remainingTimeText": "#Plate/Text", "timerLayout": "#Plate", "timerObjects": ["#Clock"]}},
  "children": [
    {"name": "Plate", "components": {"RectTransform": {}, "HorizontalLayoutGroup": {}},
     "children": [{"name": "Text", "components": {"RectTransform": {}, "Text": {}}}]},
    {"name": "Clock", "components": {"RectTransform": {}}}]})";
constexpr char BannerTimer[] = R"({"components": {"RectTransform": {},
  "LiveOpsBannerTimer": {"TimerText": "#Text", "RootRt": "#", "TextRt": "#Text", "AdditionalWidth": 20}},
  "children": [{"name": "Text", "components": {"RectTransform": {}, "Text": {}}}]})";

// The four points are the corners of a square with sides of 100, and the ease is linear, so
// halfway through a move the hand is at the middle of a side.
constexpr char HandPage[] = R"({"components": {"RectTransform": {},
  "LiveOpsTutorialPostcardStep1": {"hand": "#Hand", "cell": "#Cell", "handPos0": [0, 0], "handPos1": [100, 0],
    "handPos2": [100, 100], "handPos3": [0, 100], "fixHandOnArabic": true, "ease": "Linear"}},
  "children": [{"name": "Hand", "components": {"RectTransform": {}, "Image": {}}},
               {"name": "Cell", "components": {"RectTransform": {}, "Image": {}}}]})";

// The children are made from the "award" template, so this asset needs award.json in the same
// bundle.
constexpr char Medals[] = R"({"components": {"RectTransform": {},
  "LiveOpsFinishLayoutMedals": {"bronze": "#Bronze", "silver": "#Silver", "gold": "#Gold"}},
  "children": [{"name": "Bronze", "template": "award"}, {"name": "Silver", "template": "award"},
               {"name": "Gold", "template": "award"}]})";

// The awards module as a test answers it: each request waits until the test gives or refuses the picture.
class ScriptedAwards : public ILiveOpsAwards {
 public:
  // One pending question. Its callbacks stay here after the view has hidden or been destroyed,
  // which is how a test delivers an answer too late.
  struct Request {
    std::uint32_t Id;
    std::function<void(Ref<Sprite>)> Done;
    std::function<void()> Failed;
  };

  void CacheThumbnail(std::uint32_t /*awardId*/) override {}
  void ClaimEventAward(std::uint32_t /*awardId*/) override {}
  void ProvideThumbnail(std::uint32_t awardId, std::function<void(Ref<Sprite>)> done,
                        std::function<void()> failed) override {
    Requests.push_back({awardId, std::move(done), std::move(failed)});
  }
  // Keeps only the address, which is enough to compare with the picture that was lent.
  void ReleaseThumbnail(const Ref<Sprite>& sprite) override { Released.push_back(sprite.Get()); }

  std::vector<Request> Requests;
  std::vector<const Sprite*> Released;
};

class LiveOpsWidgetsTest : public EngineTest {
 protected:
  LiveOpsWidgetsTest() {
    RegisterLiveOpsTypes();
    _bundle = Bundle::FromBytes(MakeBundle({{"award.json", AwardView},
                                            {"ring.json", Ring},
                                            {"countdown.json", Countdown},
                                            {"banner_timer.json", BannerTimer},
                                            {"hand.json", HandPage},
                                            {"medals.json", Medals}}));
  }

  template <class T>
  Ref<T> Make(const std::string& name) {
    // The object is placed under the root and given its frames before it is returned, so a widget
    // that animates from the start has already moved a little. LiveOpsHandTest allows for that in
    // its clock.
    const Ref<T> made = Instantiate(_bundle->Assets().Load<T>(name), _root);
    RunFrames();
    return made;
  }

  // Rests for `seconds` while `text` counts down to `target`, and gives the number of wakes. At each, the
  // text that stood until then still fitted the time left a few milliseconds before, and the new one fits it.
  static int RestWhileCounting(const Ref<Text>& text, DateTime target, double seconds) {
    // Holds the text from the previous wake. The 5 ms of grace lets a wake come slightly after a
    // change: with 13:13:59.997 left, "13h 14m" still passes, because 5 ms earlier it was right. A
    // text that did not change at a wake passes too, as long as it fits both moments.
    std::string shown = text->GetText();
    return RestFor(seconds, [&] {
      const TimeSpan left = target - LiveOpsTimeManager::Now();
      EXPECT_EQ(shown, LiveOpsLocalization::FormatTimer(left + TimeSpan::FromMilliseconds(5)))
          << "a text that stood too long, at " << left.ToString();
      shown = text->GetText();
      EXPECT_EQ(shown, LiveOpsLocalization::FormatTimer(left)) << left.ToString();
    });
  }

  static Ref<Image> ImageOf(const Ref<Component>& owner, const std::string& child) {
    return owner->Owner().Find(child)->GetComponent<Image>();
  }

  Ref<SceneObject> _root = SceneObject::Create("root");
  // The fixture owns the sprite and tests hand out its bare address, so comparing addresses shows
  // whether the very same picture came back.
  std::shared_ptr<Sprite> _picture =
      std::make_shared<Sprite>(Texture::FromRawData(1, 1, TextureFormat::Rgba32, Bytes{0, 0, 0, 255}));

 private:
  Ref<Bundle> _bundle;
};

TEST_F(LiveOpsWidgetsTest, AnAwardShimmersUntilItsPictureComesAndLendsItBackOnHide) {
  const auto awards = std::make_shared<ScriptedAwards>();
  const Ref<LiveOpsAwardView> view = Make<LiveOpsAwardView>("award");
  view->UseAwards(awards);
  const Ref<Image> picture = ImageOf(view, "Picture");
  const Ref<Image> band = ImageOf(view, "Band");

  view->Show(41);
  ASSERT_EQ(awards->Requests.size(), 1U);
  EXPECT_EQ(awards->Requests[0].Id, 41U);
  EXPECT_TRUE(view->IsShowingSkeleton() && band->IsEnabled());
  // The band, tilted by 15 degrees, is tall enough to cover the 80-unit picture and starts off its left.
  const Ref<RectTransform> bandRect = band->Owner().GetComponent<RectTransform>();
  // The factor is 1 / sin 15°, so the height is 20 + 80 × 3.8637 = 329.1, where 20 is the band's
  // own width.
  EXPECT_NEAR(bandRect->SizeDelta().y, 20 + 80 * 3.8637033F, 0.01);
  // The factor is cos 15°, which puts the start at -77.3. Half a second later the band is expected
  // at 0, the middle of the picture.
  EXPECT_NEAR(bandRect->AnchoredPosition().x, -80 * 0.9659258F, 0.01);
  RunFor(0.5);
  EXPECT_NEAR(bandRect->AnchoredPosition().x, 0, 1) << "halfway through its sweep";

  awards->Requests[0].Done(_picture.get());
  EXPECT_TRUE(view->IsShowingAward());
  EXPECT_FALSE(view->IsShowingSkeleton() || band->IsEnabled());
  EXPECT_EQ(picture->GetSprite().Get(), _picture.get());
  // A real picture is drawn at multiplier 1, while the stub uses the 2 from the template, so the
  // value has to change on arrival and again on hiding.
  EXPECT_EQ(picture->PixelsPerUnitMultiplier(), 1);

  view->Hide();
  EXPECT_THAT(awards->Released, ElementsAre(_picture.get()));
  EXPECT_FALSE(picture->GetSprite());
  EXPECT_EQ(picture->PixelsPerUnitMultiplier(), 2) << "back to the stub";
  view->Show(42);
  EXPECT_EQ(picture->GetColor(), *Color::Parse("#E3EAF3")) << "in its own colour, not the picture's white";
}

TEST_F(LiveOpsWidgetsTest, ALateOrRefusedAwardPictureIsNeverShown) {
  const auto awards = std::make_shared<ScriptedAwards>();
  const Ref<LiveOpsAwardView> view = Make<LiveOpsAwardView>("award");
  view->UseAwards(awards);

  view->Show(1);
  view->Hide();
  // The answer comes after Hide, so the view has to give the picture back although it never
  // displayed it. Otherwise the loan would never be returned.
  awards->Requests[0].Done(_picture.get());
  EXPECT_FALSE(view->IsShowingAward());
  EXPECT_THAT(awards->Released, ElementsAre(_picture.get())) << "handed straight back";

  view->Show(2);
  view->Show(3);  // Replaces the request for 2.
  // Requests[1] is the one for award 2, already replaced by the request for 3 at index 2. The
  // stale answer is released, making two releases so far, and the view goes on waiting for 3.
  awards->Requests[1].Done(_picture.get());
  EXPECT_FALSE(view->IsShowingAward());
  EXPECT_EQ(awards->Released.size(), 2U);
  awards->Requests[2].Failed();
  EXPECT_TRUE(view->IsShowingPlaceholder());
  EXPECT_TRUE(ImageOf(view, "Offline")->IsEnabled());
  EXPECT_FALSE(view->IsShowingSkeleton());

  // A view that went away hands a late picture back too.
  view->Show(4);
  // The callback outlives the view here, so it must not depend on the destroyed object and still
  // has to reach the awards module.
  view->Owner().DestroyNow();
  awards->Requests[3].Done(_picture.get());
  EXPECT_EQ(awards->Released.size(), 3U);
}

TEST_F(LiveOpsWidgetsTest, WithoutAnAwardsModuleTheAwardShowsItsPlaceholder) {
  const Ref<LiveOpsAwardView> view = Make<LiveOpsAwardView>("award");
  // UseAwards is not called, so there is nobody to ask. The view goes straight to the placeholder
  // instead of shimmering for an answer that cannot come.
  view->Show(41);
  EXPECT_TRUE(view->IsShowingPlaceholder());
  EXPECT_FALSE(view->IsShowingSkeleton());
}

TEST_F(LiveOpsWidgetsTest, TheRingStopsShortOfFullAndTurnsItsDotFromTheFillOrigin) {
  const Ref<LiveOpsRadialProgressBar> ring = Make<LiveOpsRadialProgressBar>("ring");
  ring->Setup();
  const Ref<Image> bar = ImageOf(ring, "Bar");
  // From the top, counter-clockwise.
  EXPECT_FLOAT_EQ(ring->GetAngle(0), 360);
  // A quarter turn adds 90 degrees to the 360 of an empty ring.
  EXPECT_FLOAT_EQ(ring->GetAngle(0.25F), 450);
  // Pairs of the progress that is set and the fill that is drawn. 0.99 is held back to 0.975 so
  // that a gap remains visible, while 0.99995 is close enough to full to be drawn as it is.
  const std::pair<float, float> cases[] = {{0.5F, 0.5F}, {0.99F, 0.975F}, {0.99995F, 0.99995F}, {1, 1}};
  for (const auto& [value, shown] : cases) {
    ring->SetProgress(value);
    EXPECT_FLOAT_EQ(bar->FillAmount(), shown) << value;
  }
  ring->SetColor(Color::Black(), true);
  EXPECT_EQ(bar->GetColor(), Color::Black());
  EXPECT_EQ(ring->GetComponent<Image>()->GetColor(), Color::White()) << "the background keeps its colour";
}

TEST_F(LiveOpsWidgetsTest, TheCountdownCallsBackOnceWhenItsMomentHasPassedAndHides) {
  const Ref<MirelTimer> timer = Make<MirelTimer>("countdown");
  int finished = 0;
  timer->StartTimer(LiveOpsTimeManager::Now().AddSeconds(1.5), [&] { ++finished; });
  const Ref<SceneObject> plate = timer->Owner().Find("Plate");
  EXPECT_TRUE(plate->IsActiveSelf() && timer->Owner().Find("Clock")->IsActiveSelf());
  EXPECT_FALSE(plate->Find("Text")->GetComponent<Text>()->GetText().empty());
  RunFor(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->IsStarted());
  EXPECT_FALSE(plate->IsActiveSelf() || timer->Owner().Find("Clock")->IsActiveSelf());
  EXPECT_EQ(plate->Find("Text")->GetComponent<Text>()->GetText(), "");
  // Runs on past the end to show that the callback does not come a second time.
  RunFor(1);
  EXPECT_EQ(finished, 1);
}

// Each timer wakes the resting game only when its text changes: once a second while it shows seconds, and
// otherwise once a minute at most, the longest it waits in case the clock is set anew.
struct RestingCount {
  TimeSpan left;
  // Whether this exceeds `left` decides if the timer should finish: 120 seconds outlast 1m 05s,
  // while 600 seconds end long before 13 hours do.
  double restSeconds;
  // An upper bound with a little room. Ten minutes hold ten changes of the minute, so 11 allows
  // one wake more.
  int mostWakes;
};
const RestingCount RestingCounts[] = {
    {TimeSpan(13, 14, 30) + TimeSpan(5'000'000), 600, 11},  // "13h 14m": at each minute.
    {TimeSpan(151 * 24 + 11, 20, 0), 600, 11},              // "151d 11h": once a minute at most.
    {TimeSpan(0, 1, 5) + TimeSpan(5'000'000), 120, 67},     // "1m 05s": each second, to its end.
};

TEST_F(LiveOpsWidgetsTest, ACountdownWakesTheRestingGameOnlyWhenItsTextChanges) {
  for (const RestingCount& count : RestingCounts) {
    const Ref<MirelTimer> timer = Make<MirelTimer>("countdown");
    int finished = 0;
    // The timer and the checks share this one target, so both work out the time left from the same
    // moment.
    const DateTime target = LiveOpsTimeManager::Now() + count.left;
    timer->StartTimer(target, [&] { ++finished; });
    const Ref<Text> text = timer->Owner().Find("Plate/Text")->GetComponent<Text>();
    EXPECT_LE(RestWhileCounting(text, target, count.restSeconds), count.mostWakes) << count.left.ToString();
    EXPECT_EQ(finished, count.left.TotalSeconds() < count.restSeconds ? 1 : 0) << count.left.ToString();
    // The timer must go before the next row. A 13-hour countdown would still be running, its wakes
    // would be counted against the next timer, and its callback refers to a `finished` that ends
    // with this pass of the loop.
    timer->Owner().Destroy();
  }
}

TEST_F(LiveOpsWidgetsTest, ABannersCountdownWakesTheRestingGameOnlyWhenItsTextChanges) {
  for (const RestingCount& count : RestingCounts) {
    const Ref<LiveOpsBannerTimer> timer = Make<LiveOpsBannerTimer>("banner_timer");
    int finished = 0;
    // This timer reports its end to subscribers, so the callback is added before the countdown
    // starts and not passed to StartTimer.
    timer->Subscribe([&] { ++finished; });
    const DateTime target = LiveOpsTimeManager::Now() + count.left;
    timer->StartTimer(target);
    const Ref<Text> text = timer->Owner().Find("Text")->GetComponent<Text>();
    EXPECT_LE(RestWhileCounting(text, target, count.restSeconds), count.mostWakes) << count.left.ToString();
    EXPECT_EQ(finished, count.left.TotalSeconds() < count.restSeconds ? 1 : 0) << count.left.ToString();
    timer->Owner().Destroy();
  }
}

// As while a screen covers the menu that holds the banner: shown again, it shows the time left, and it
// still wakes the resting game at the next change of its text.
TEST_F(LiveOpsWidgetsTest, ABannersCountdownGoesOnWhileItIsHidden) {
  const Ref<LiveOpsBannerTimer> timer = Make<LiveOpsBannerTimer>("banner_timer");
  const DateTime target = LiveOpsTimeManager::Now() + TimeSpan(13, 14, 30);
  timer->StartTimer(target);
  const Ref<Text> text = timer->Owner().Find("Text")->GetComponent<Text>();
  const auto left = [](int minutes) { return LiveOpsLocalization::FormatTimer(TimeSpan(13, minutes, 0)); };
  EXPECT_EQ(text->GetText(), left(14));
  // The parent is switched off, not the timer itself, so the countdown becomes inactive through
  // its hierarchy.
  _root->SetActive(false);
  // The rest uses up two and a half minutes of the 14 and a half, which moves the text from 14
  // minutes to 12.
  RestFor(150);
  _root->SetActive(true);
  RunFrames();
  EXPECT_EQ(text->GetText(), left(12));
  // A lower bound this time: 90 seconds include at least one change of the minute, so no wake at
  // all would mean that the countdown had stopped while hidden.
  EXPECT_GE(RestWhileCounting(text, target, 90), 1);
}

// One award is the gold; two are bronze and silver, in reading order; three are all of them.
TEST_F(LiveOpsWidgetsTest, AWonEventsMedalsFollowItsNumberOfAwardsAndTheReadingOrder) {
  const Ref<LiveOpsFinishLayoutMedals> medals = Make<LiveOpsFinishLayoutMedals>("medals");
  std::vector<std::pair<Ref<LiveOpsAwardView>, std::shared_ptr<ScriptedAwards>>> views;
  for (const char* name : {"Bronze", "Silver", "Gold"}) {
    // Each view gets an awards module of its own, so the module that holds a request tells which
    // medal asked for it.
    views.emplace_back(medals->Owner().Find(name)->GetComponent<LiveOpsAwardView>(),
                       std::make_shared<ScriptedAwards>());
    views.back().first->UseAwards(views.back().second);
  }
  // The award that each view shows, 0 for a hidden one.
  const auto shown = [&](const std::vector<std::uint32_t>& ids) {
    for (const auto& [view, awards] : views) awards->Requests.clear();
    medals->ShowAwards(ids);
    std::vector<std::uint32_t> asked;
    for (const auto& [view, awards] : views) {
      // An active view counts only if it asked during this call. That is why four awards give
      // three zeros below, although the gold view is still active from the call with three.
      const bool showing = view->Owner().IsActiveSelf() && !awards->Requests.empty();
      asked.push_back(showing ? awards->Requests.back().Id : 0);
    }
    return asked;
  };
  EXPECT_THAT(shown({7}), ElementsAre(0, 0, 7));
  EXPECT_THAT(shown({7, 8}), ElementsAre(7, 8, 0));
  EXPECT_THAT(shown({7, 8, 9}), ElementsAre(7, 8, 9));
  EXPECT_THAT(shown({1, 2, 3, 4}), ElementsAre(0, 0, 0)) << "four awards leave the views as they were";
  EXPECT_TRUE(views[2].first->Owner().IsActiveSelf());

  TestLocalization arabic{"ar"};
  // Bronze now takes the second award and silver the first, because reading order runs from right
  // to left.
  EXPECT_THAT(shown({7, 8}), ElementsAre(8, 7, 0));
}

// One loop, with a linear ease: fade in over 0.4 s, three moves of 0.5 s, a press of 0.3 s while the cell
// lights from 0.2 s in over 0.1 s, a release of 0.3 s, and a fade out of 0.3 s: 2.8 s in all.
class LiveOpsHandTest : public LiveOpsWidgetsTest {
 protected:
  void Open() {
    // Making the page has already run a frame of the animation, so the clock starts at one frame
    // and not at zero.
    _page = Make<LiveOpsTutorialPostcardStep1>("hand");
    _elapsed = FrameSeconds;
  }
  // Runs until that moment of the animation, in seconds since it began.
  void Until(double moment) {
    // Moments count from the start of the animation and must rise from call to call, since only
    // the difference is run.
    RunFor(moment - _elapsed);
    _elapsed = moment;
  }
  Ref<Image> Hand() const { return ImageOf(_page, "Hand"); }
  Ref<Image> Cell() const { return ImageOf(_page, "Cell"); }
  Vector2 HandAt() const { return Hand()->Owner().GetComponent<RectTransform>()->AnchoredPosition(); }
  // Reads the horizontal scale, whose sign also shows whether the hand is mirrored.
  float HandScale() const { return Hand()->Owner().LocalScale().x; }

  Ref<LiveOpsTutorialPostcardStep1> _page;
  double _elapsed = 0;
};

MATCHER_P2(Near, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

TEST_F(LiveOpsHandTest, TheHandTapsItsCellInALoopWhileItsPageIsShown) {
  Open();
  Until(0.2);
  EXPECT_EQ(HandAt(), Vector2(0, 0));
  EXPECT_NEAR(Hand()->GetColor().a, 0.5, 0.05);
  Until(0.65);
  // Moves run from 0.4 to 0.9, 0.9 to 1.4 and 1.4 to 1.9 s, so this and the next two checks fall
  // at their midpoints. The hand covers 200 units a second, so a tolerance of 3 is worth 15 ms.
  EXPECT_THAT(HandAt(), Near(Vector2(50, 0), 3));
  Until(1.15);
  EXPECT_THAT(HandAt(), Near(Vector2(100, 50), 3));
  Until(1.65);
  EXPECT_THAT(HandAt(), Near(Vector2(50, 100), 3));
  Until(2.05);
  // The press lasts from 1.9 to 2.2 s and shrinks the hand to 0.825, so halfway it is at 1 - 0.175
  // / 2 = 0.9125. The cell starts to light only at 2.1 s.
  EXPECT_NEAR(HandScale(), 0.9125, 0.02);
  EXPECT_EQ(Cell()->GetColor().a, 0);
  Until(2.2);
  EXPECT_NEAR(HandScale(), 0.825, 0.02);
  EXPECT_NEAR(Cell()->GetColor().a, 1, 0.05);
  Until(2.65);
  // The release ended at 2.5 s, so the scale is back at 1, and the fade of hand and cell from 2.5
  // to 2.8 s is half done.
  EXPECT_NEAR(HandScale(), 1, 0.001);
  EXPECT_NEAR(Hand()->GetColor().a, 0.5, 0.05);
  EXPECT_NEAR(Cell()->GetColor().a, 0.5, 0.05);
  Until(2.8 + 0.65);
  EXPECT_THAT(HandAt(), Near(Vector2(50, 0), 3)) << "the next loop starts from the first point again";

  _page->Owner().SetActive(false);
  EXPECT_FALSE(_page->IsAnimating());
  _page->Owner().SetActive(true);
  EXPECT_TRUE(_page->IsAnimating());
  // No frame has run since the page was shown again, so the restart itself has to put the hand
  // back at its first point.
  EXPECT_EQ(HandAt(), Vector2(0, 0));
}

TEST_F(LiveOpsHandTest, ForRightToLeftTheHandIsMirroredButKeepsItsPath) {
  // The language is set before the page is made, so the page is created for right-to-left reading.
  TestLocalization arabic{"ar"};
  Open();
  EXPECT_EQ(HandScale(), -1);
  Until(0.65);
  EXPECT_THAT(HandAt(), Near(Vector2(50, 0), 3));
  Until(2.2);
  // The press multiplies the mirrored scale, so the sign must survive it: -1 × 0.825.
  EXPECT_NEAR(HandScale(), -0.825, 0.02);
}

}  // namespace
}  // namespace plumbay
