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
#include "modules/liveops/register_types.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

constexpr char AwardView[] = R"({"components": {"RectTransform": {"size": 80},
  "LiveOpsAwardView": {"awardImage": "#Picture", "noWifiIcon": "#Offline", "skeletonImage": "#Band",
                       "skeletonMask": "#Picture", "stubPPUMultiplier": 2}},
  "children": [
    {"name": "Picture", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}},
    {"name": "Band", "components": {"RectTransform": {"size": [20, 0]}, "Image": {}}},
    {"name": "Offline", "components": {"RectTransform": {}, "Image": {}}}]})";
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

// The awards module as a test answers it: each request waits until the test gives or refuses the picture.
class ScriptedAwards : public ILiveOpsAwards {
 public:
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
  void ReleaseThumbnail(const Ref<Sprite>& sprite) override { Released.push_back(sprite.Get()); }

  std::vector<Request> Requests;
  std::vector<const Sprite*> Released;
};

class LiveOpsWidgetsTest : public EngineTest {
 protected:
  LiveOpsWidgetsTest() {
    RegisterLiveOpsTypes();
    _bundle = Bundle::FromBytes(
        MakeBundle({{"award.json", AwardView}, {"ring.json", Ring}, {"countdown.json", Countdown}}));
  }

  template <class T>
  Ref<T> Make(const std::string& name) {
    const Ref<T> made = Instantiate(_bundle->Assets().Load<T>(name), _root);
    RunFrames();
    return made;
  }

  static Ref<Image> ImageOf(const Ref<Component>& owner, const std::string& child) {
    return owner->Owner().Find(child)->GetComponent<Image>();
  }

  Ref<SceneObject> _root = SceneObject::Create("root");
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
  EXPECT_NEAR(bandRect->SizeDelta().y, 20 + 80 * 3.8637033F, 0.01);
  EXPECT_NEAR(bandRect->AnchoredPosition().x, -80 * 0.9659258F, 0.01);
  RunFor(0.5);
  EXPECT_NEAR(bandRect->AnchoredPosition().x, 0, 1) << "halfway through its sweep";

  awards->Requests[0].Done(_picture.get());
  EXPECT_TRUE(view->IsShowingAward());
  EXPECT_FALSE(view->IsShowingSkeleton() || band->IsEnabled());
  EXPECT_EQ(picture->GetSprite().Get(), _picture.get());
  EXPECT_EQ(picture->PixelsPerUnitMultiplier(), 1);

  view->Hide();
  EXPECT_THAT(awards->Released, ElementsAre(_picture.get()));
  EXPECT_FALSE(picture->GetSprite());
  EXPECT_EQ(picture->PixelsPerUnitMultiplier(), 2) << "back to the stub";
}

TEST_F(LiveOpsWidgetsTest, ALateOrRefusedAwardPictureIsNeverShown) {
  const auto awards = std::make_shared<ScriptedAwards>();
  const Ref<LiveOpsAwardView> view = Make<LiveOpsAwardView>("award");
  view->UseAwards(awards);

  view->Show(1);
  view->Hide();
  awards->Requests[0].Done(_picture.get());
  EXPECT_FALSE(view->IsShowingAward());
  EXPECT_THAT(awards->Released, ElementsAre(_picture.get())) << "handed straight back";

  view->Show(2);
  view->Show(3);  // Replaces the request for 2.
  awards->Requests[1].Done(_picture.get());
  EXPECT_FALSE(view->IsShowingAward());
  EXPECT_EQ(awards->Released.size(), 2U);
  awards->Requests[2].Failed();
  EXPECT_TRUE(view->IsShowingPlaceholder());
  EXPECT_TRUE(ImageOf(view, "Offline")->IsEnabled());
  EXPECT_FALSE(view->IsShowingSkeleton());

  // A view that went away hands a late picture back too.
  view->Show(4);
  view->Owner().DestroyNow();
  awards->Requests[3].Done(_picture.get());
  EXPECT_EQ(awards->Released.size(), 3U);
}

TEST_F(LiveOpsWidgetsTest, WithoutAnAwardsModuleTheAwardShowsItsPlaceholder) {
  const Ref<LiveOpsAwardView> view = Make<LiveOpsAwardView>("award");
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
  EXPECT_FLOAT_EQ(ring->GetAngle(0.25F), 450);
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
  RunFor(1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace plumbay
