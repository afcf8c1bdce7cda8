/*
 * Builds level maps from small JSON templates and checks how they are laid out, scrolled, unlocked
 * and decorated. The fixture writes the templates to a folder, adds that folder to the assets, and
 * then offers two ways in: one runs the builder alone and returns the pieces it made, the other
 * goes through the map controller with its scroll view. Heights are round numbers shared between
 * the templates and the tests, so expected positions are plain sums of nodes, bridges and ends.
 * Visual settings are one loaded asset, and what a test changes in them carries over to its later
 * builds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/register_types.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/ui/map/map_controller.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Goes into the node templates by formatting, so changing it here changes both the templates and
// the expected sums.
constexpr float NodeHeight = 300;
// The bridge template spells out 200 itself, and the bottom and top templates spell out 100, so
// those texts must be changed together with this constant and the next.
constexpr float BridgeHeight = 200;
constexpr float EndHeight = 100;  // Below the first stage and above the last.

// A node of `capacity` slots stacked up its middle, with a left, a right and a bottom piece behind it.
std::string NodeTemplate(int capacity) {
  std::string holders, names;
  for (int i = 0; i < capacity; ++i) {
    // Centres each slot in an equal share of the height: one slot sits at 1/2, three sit at 1/6,
    // 1/2 and 5/6. The scrolling tests count on the middle slot being halfway up.
    const float share = (static_cast<float>(i) + 0.5F) / static_cast<float>(capacity);
    // The comma after every holder is valid because the Back object always follows them in the
    // list of children. The names below form a list of their own and so take commas only in
    // between.
    holders += fmt::format(
        R"({{"name": "H{0}", "components": {{"RectTransform": {{"anchor": [0.5, {1}, 0.5, {1}]}}}}}},)", i,
        share);
    names += fmt::format(R"({}"#H{}")", i == 0 ? "" : ", ", i);
  }
  // Doubled braces are literal ones for the formatter. The arguments are the height, the list of
  // slot names and the slot objects, in that order. The pieces are listed as left, right, bottom,
  // and the tests fetch them by the indices 0, 1 and 2.
  return fmt::format(R"({{"components": {{"RectTransform": {{"size": [0, {0}]}},
      "MapNode": {{"mapElementHeight": {0}, "levelHolders": [{1}], "backgroundObjects": ["#L", "#R", "#B"],
                  "backgroundObjectsTransform": "#Back"}}}},
    "children": [{2}
      {{"name": "Back", "components": {{"RectTransform": {{}}}}, "children": [
        {{"name": "L", "components": {{"RectTransform": {{}}, "MapNodeBackgroundObject": {{"positioning": "Left",
           "pointsPhone": -120, "pointsTablet": -200, "pointsTabletLandscape": -300}}}}}},
        {{"name": "R", "components": {{"RectTransform": {{}}, "MapNodeBackgroundObject": {{"positioning": "Right"}}}}}},
        {{"name": "B", "components": {{"RectTransform": {{}}, "MapNodeBackgroundObject": {{"positioning": "Bottom"}}}}}}]}}]}})",
                     NodeHeight, names, holders);
}

// Medal has no Image in the template, so a medal picture found by a test was put there during the
// build.
constexpr char LevelTemplate[] =
    R"({"components": {"RectTransform": {"size": 64}, "EmptyGraphic": {}, "Button": {},
    "MapLevel": {"badge": "#Badge", "button": "#", "contentImage": "#Content", "statesParent": "#States",
                 "textTemplate": "#Number", "textParent": "#States", "innerImageHolder": "#Inner"}},
  "children": [
    {"name": "States", "components": {"RectTransform": {"anchor": "stretch"}}, "children": [
      {"name": "Content", "components": {"RectTransform": {}, "Image": {}}},
      {"name": "Inner", "components": {"RectTransform": {}}}]},
    {"name": "Badge", "components": {"RectTransform": {}, "BadgeController": {"badgeGO": "#Medal", "badgeRT": "#Medal",
       "animationBadgeUpPositionStart": 30, "animationBadgeUpPositionFinish": 60}},
     "children": [{"name": "Medal", "components": {"RectTransform": {"size": 32, "position": [0, 30]}}}]},
    {"name": "Number", "active": false, "components": {"RectTransform": {}, "Text": {}}}]})";

// The lock's animations take 0.2 s each, so the two or three seconds that the tests run leave
// ample time for an opening and the scroll after it.
constexpr char BridgeTemplate[] = R"({"components": {"RectTransform": {"size": [0, 200]},
    "MapStageBridge": {"mapElementHeight": 200, "isBackgroundObjectsOnlyHeight": true,
                       "lockerController": "#Lock", "cloudsController": "#Clouds"}},
  "children": [
    {"name": "Lock", "components": {"RectTransform": {}, "CanvasGroup": {}, "LockerController": {
       "lockerText": "#LockText", "lockerCG": "#Lock", "lockerArc": "#Arc", "lockerArcStartPosY": 10,
       "lockerArcFinishPosY": 20, "lockerArcDurationY": 0.2, "lockerArcFinishPosX": 8, "lockerArcDurationX": 0.2,
       "lockerDurationAlpha": 0.2}},
     "children": [{"name": "Arc", "components": {"RectTransform": {}}},
                  {"name": "LockText", "components": {"RectTransform": {}, "Text": {}}}]},
    {"name": "Clouds", "components": {"RectTransform": {}, "CloudsController": {"cloudsLeft": "#CL", "cloudsRight": "#CR"}},
     "children": [{"name": "CL", "components": {"RectTransform": {}}},
                  {"name": "CR", "components": {"RectTransform": {}}}]}]})";

// A scroll view 375 wide whose content holds the background column first.
constexpr char MapScreen[] = R"({"components": {"Canvas": {}},
  "children": [{"name": "Scroll", "components": {"RectTransform": {"size": [375, 600]}, "EmptyGraphic": {},
      "ScrollView": {"content": "#Content", "horizontal": false, "vertical": true, "movement": "Elastic",
                     "inertia": false, "decelerationRate": 0.135, "elasticity": 0.1, "wheelStep": 48},
      "LiveOpsMapBuilder": {},
      "MapController": {"builder": "#Scroll", "visualSettings": "visual", "holder": "#Content",
                        "scrollRect": "#Scroll", "background": "#Back"}},
    "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1]}},
      "children": [{"name": "Back", "components": {"RectTransform": {"anchor": "stretch"},
                                                    "MapBackgroundController": {}}}]}]}]})";

class MapTest : public RenderTest {
 protected:
  MapTest() {
    RegisterUiTypes();
    RegisterLiveOpsTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& text) {
      // The stream is a temporary that closes at the end of the statement, so every file is
      // complete before the folder is added to the assets.
      std::ofstream(folder / (name + ".json")) << text;
    };
    // The number in the name is the capacity, so node1, node2 and node3 hold one, two and three
    // levels.
    for (const int capacity : {1, 2, 3}) write(fmt::format("node{}", capacity), NodeTemplate(capacity));
    write("level", LevelTemplate);
    write("bar", R"({"components": {"RectTransform": {}, "LiveOpsRadialProgressBar": {"background": "#Ring",
        "loadingBar": "#Fill", "dotStatic": "#Start", "dotDynamic": "#End"}},
      "children": [{"name": "Ring", "components": {"RectTransform": {}, "Image": {}}},
                   {"name": "Fill", "components": {"RectTransform": {}, "Image": {"fillMethod": "Clockwise", "fillOrigin": "Top"}}},
                   {"name": "Start", "components": {"RectTransform": {}, "Image": {}}},
                   {"name": "End", "components": {"RectTransform": {}, "Image": {}}}]})");
    write("bridge", BridgeTemplate);
    write("bottom", R"({"components": {"RectTransform": {"size": [0, 100]},
        "MapBottomObject": {"mapElementHeight": 100, "isBackgroundObjectsOnlyHeight": true}}})");
    write("top", R"({"components": {"RectTransform": {"size": [0, 100]},
        "MapElementWithBackground": {"mapElementHeight": 100, "isBackgroundObjectsOnlyHeight": true}}})");
    // The finish templates are deliberately not sorted by size: the tests expect the choice to
    // depend on capacity and not on the position in this list.
    write("visual",
          R"({"type": "MapVisualSettings", "templateBeforeStart": "bottom", "templateStart": "node3",
        "templateMiddle": "node3", "templatesFinish": ["node3", "node1", "node2"], "templateAfterFinish": "top",
        "stageBridgeTemplate": "bridge", "levelTemplate": "level",
        "levelProgressBarTemplate": "bar"})");
    write("map", MapScreen);
    Assets::AddFolder(folder);
    // The pictures look alike, but they are separate objects, and the tests tell them apart by
    // address.
    for (int i = 0; i < 4; ++i) {
      Pictures.push_back(
          std::make_shared<Sprite>(Texture::FromRawData(1, 1, TextureFormat::Rgba32, Bytes{0, 0, 0, 255})));
    }
  }

  Ref<MapController> Show(std::vector<int> stages, float viewHeight = 600) {
    _root = Instantiate(Assets::Load<SceneObject>("map"));
    const Ref<SceneObject> scroll = _root->FindDescendant("Scroll");
    // The height is set before the map is created, because scroll positions depend on how much
    // taller the content is than the view.
    scroll->GetComponent<RectTransform>()->SetHeight(viewHeight);
    const Ref<MapController> map = scroll->GetComponent<MapController>();
    map->CreateMap({.LevelsByStage = std::move(stages)}, nullptr, false, false);
    return map;
  }

  // Builds with the given settings; changes to the visual settings last for the rest of the test.
  BuiltMap Build(const MapBuildSettings& settings,
                 const std::function<void(MapVisualSettings&)>& change = {}) {
    // Every build gets a new screen, and `_root` then refers to that one, so anything looked up
    // through `_root` belongs to the latest build.
    _root = Instantiate(Assets::Load<SceneObject>("map"));
    const Ref<SceneObject> scroll = _root->FindDescendant("Scroll");
    const Ref<MapVisualSettings> visual = Assets::Load<MapVisualSettings>("visual");
    // Edits the loaded asset itself, not a copy, which is why the change is still there in the
    // next build.
    if (change) change(*visual);
    // Calls the builder without the controller, so these tests see the layout before any scrolling
    // or unlocking plays a part.
    return scroll->GetComponent<LiveOpsMapBuilder>()->Build(
        settings, *visual, scroll->GetComponentInChildren<MapBackgroundController>().Get(),
        *_root->FindDescendant("Content")->GetComponent<RectTransform>(), *scroll->GetComponent<ScrollView>(),
        false, false, nullptr);
  }

  static std::vector<int> Capacities(const BuiltMap& map) {
    std::vector<int> capacities;
    for (const Ref<MapNode>& node : map.Nodes) capacities.push_back(node->LevelsCapacity());
    return capacities;
  }

  std::vector<std::shared_ptr<Sprite>> Pictures;
  Ref<SceneObject> _root;
};

TEST_F(MapTest, AStageIsAStartNodeMiddleNodesAndAFinishNodeThatFitsWhatIsLeft) {
  const Ref<MapNode> one = Assets::Load<MapNode>("node1");
  const Ref<MapNode> two = Assets::Load<MapNode>("node2");
  const Ref<MapNode> three = Assets::Load<MapNode>("node3");
  struct Case {
    int levels;
    Ref<MapNode> start, middle;
    std::vector<Ref<MapNode>> finishes;
    // The expected capacities of the nodes, from the start of the stage to its finish.
    std::vector<int> nodes;
  };
  // Ten levels take a start node of 3 and two middle nodes of 3, which leaves one, and node1 is
  // the finish that fits it exactly. Three levels give 2 and 1 even though the start template
  // could hold them all, while two levels stay together in one node.
  const Case cases[] = {
      {10, three, three, {three, one, two}, {3, 3, 3, 1}},
      {5, three, three, {three, one, two}, {3, 2}},
      {3, three, three, {three, one, two}, {2, 1}},
      {2, three, three, {three, one, two}, {2}},
      {5, three, one, {one}, {3, 1, 1}},
      // Every node takes a level, even a start node as large as its stage.
      {1, one, one, {one}, {1}},
      // When no finish template is large enough, the largest serves.
      {6, three, three, {one, two}, {3, 2, 1}},
  };
  for (const Case& test : cases) {
    const BuiltMap map = Build({.LevelsByStage = {test.levels}}, [&](MapVisualSettings& visual) {
      visual.TemplateStart = test.start;
      visual.TemplateMiddle = test.middle;
      visual.TemplatesFinish = test.finishes;
    });
    EXPECT_THAT(Capacities(map), ElementsAreArray(test.nodes)) << test.levels << " levels";
    // There is one level object for each level of the stage, whatever nodes the stage was split
    // into.
    EXPECT_EQ(map.Levels.size(), static_cast<std::size_t>(test.levels));
  }
  // Stages that are all empty are refused in the same way as having no stages.
  EXPECT_THROW(Build({.LevelsByStage = {0, 0}}), std::invalid_argument);
  EXPECT_THROW(Build({}), std::invalid_argument);
}

TEST_F(MapTest, StagesArePartedByLockedBridgesThatCountTheStageTheyOpen) {
  const BuiltMap map = Build({.LevelsByStage = {10, 3, 3}});
  ASSERT_EQ(map.Bridges.size(), 2U);
  // The text gives the stage behind the bridge and the number of stages, so the first bridge reads
  // 2 of 3.
  EXPECT_EQ(map.Bridges[0]->Locker()->LockerText()->GetText(), "2/3");
  EXPECT_EQ(map.Bridges[1]->Locker()->LockerText()->GetText(), "3/3");
  EXPECT_FALSE(map.Bridges[0]->IsUnlocked());
  // Ten levels fill four nodes, so the first bridge stands at 100 + 4 × 300 = 1300.
  EXPECT_EQ(map.Bridges[0]->RT().AnchoredPosition().y, EndHeight + 4 * NodeHeight);
  // The stages take 4, 2 and 2 nodes, so the content is 200 + 2400 + 400 = 3000 high.
  const float content = 2 * EndHeight + 8 * NodeHeight + 2 * BridgeHeight;
  EXPECT_EQ(_root->FindDescendant("Content")->GetComponent<RectTransform>()->Height(), content);
  EXPECT_EQ(map.Levels.front()->State(), MapLevelStateType::Current);
  EXPECT_EQ(map.Levels[1]->State(), MapLevelStateType::Locked);
  // Indices run on across the stages: 10 + 3 + 3 levels end at 15.
  EXPECT_EQ(map.Levels.back()->Index(), 15);

  const BuiltMap single = Build({.LevelsByStage = {4}});
  EXPECT_TRUE(single.Bridges.empty());
  EXPECT_EQ(single.Objects.size(), 4U) << "bottom, two nodes, top";
}

TEST_F(MapTest, MedalsAndBackgroundPicturesNeverRunOutOrRepeatALevel) {
  const std::vector<Ref<Sprite>> pictures(Pictures.begin(), Pictures.end());
  const BuiltMap map =
      Build({.LevelsByStage = {7}, .MedalsByIncreasing = {2, 5, 2, 6}}, [&](MapVisualSettings& v) {
        v.MapMedals = {pictures[0], pictures[1]};
        v.BackgroundObjectsLeft = {pictures[2], pictures[3]};
        v.BackgroundBottomObject = pictures[0];
      });
  // Gives null for a hidden medal as well as for one without an Image, so a level without a medal
  // can be checked by the same call.
  const auto medal = [&](int index) -> Sprite* {
    const Ref<SceneObject> badge = map.Levels[index]->Owner().FindDescendant("Medal");
    const Ref<Image> image = badge->GetComponent<Image>();
    return badge->IsActiveSelf() && image ? image->GetSprite().Get() : nullptr;
  };
  EXPECT_EQ(medal(1), pictures[0].Get()) << "a level listed twice keeps its first picture";
  EXPECT_EQ(medal(4), pictures[1].Get());
  EXPECT_EQ(medal(5), pictures[1].Get()) << "past the pictures, the last one";
  EXPECT_EQ(medal(0), nullptr);
  EXPECT_TRUE(map.Levels[1]->HasBadge());

  std::vector<Sprite*> left, right, bottom;
  for (const Ref<MapNode>& node : map.Nodes) {
    // A piece without a picture may lack an Image or have it switched off, and both count as
    // nothing shown.
    const auto shown = [](const Ref<MapNodeBackgroundObject>& piece) -> Sprite* {
      const Ref<Image>& image = piece->GetImage();
      return image && image->IsEnabled() ? image->GetSprite().Get() : nullptr;
    };
    left.push_back(shown(node->GetBackgroundObject(0)));
    right.push_back(shown(node->GetBackgroundObject(1)));
    bottom.push_back(shown(node->GetBackgroundObject(2)));
  }
  // Seven levels make three nodes, so two left pictures are used in turn and the first comes round
  // again.
  EXPECT_THAT(left, ElementsAre(pictures[2].Get(), pictures[3].Get(), pictures[2].Get()));
  EXPECT_THAT(right, ElementsAre(nullptr, nullptr, nullptr)) << "an empty list gives no picture";
  // The bottom picture belongs to the first node only and is not repeated further up.
  EXPECT_THAT(bottom, ElementsAre(pictures[0].Get(), nullptr, nullptr));
  EXPECT_EQ(map.Nodes[0]->GetBackgroundObject(0)->Rectangle().AnchoredPosition().x, -120) << "phone, upright";

  // The medal pictures of the build above are still in the settings, so they have to be cleared
  // for this case.
  const BuiltMap bare = Build({.LevelsByStage = {3}, .MedalsByIncreasing = {1}},
                              [](MapVisualSettings& visual) { visual.MapMedals.clear(); });
  EXPECT_FALSE(bare.Levels[0]->HasBadge()) << "no medal pictures, no medal";
}

TEST_F(MapTest, ALevelScrollsToTheMiddleOfTheViewWithinTheBandOfItsStage) {
  const Ref<MapController> map = Show({10, 3, 3}, 1000);
  // How far the view can travel: 3000 of content less a view of 1000 gives 2000.
  const float range = 2 * EndHeight + 8 * NodeHeight + 2 * BridgeHeight - 1000;
  // The last level of stage 0 sits half way up the fourth node; the band ends 100 above the first bridge.
  map->GoToLevel(9, 0, false);
  // 100 + 1200 + 200 + 100 = 1600. Level 9 is at 1150, and centring it would need the view to
  // reach 1650, so the view is held at 600 to 1600 and the position is 600 / 2000 = 0.3.
  const float top = EndHeight + 4 * NodeHeight + BridgeHeight + 100;
  EXPECT_NEAR(map->Scroll()->NormalizedPosition().y, (top - 1000) / range, 1e-4);
  // Level 1 is at 250, and centring it would put the lower edge of the view at -250, so the
  // position stops at 0.
  map->GoToLevel(1, 0, false);
  EXPECT_NEAR(map->Scroll()->NormalizedPosition().y, 0, 1e-4) << "the band starts at the bottom";
  // The view comes to rest at the same 0.3, the upper end of the band of stage 0.
  map->GoToBridge(1);
  EXPECT_NEAR(map->Scroll()->NormalizedPosition().y, (top - 1000) / range, 1e-4);
  bool done = false;
  // The scroll is asked to be animated, yet the callback must have run before the call returns,
  // since no frame follows it.
  map->GoToLevel(99, 0, true, [&] { done = true; });
  EXPECT_TRUE(done) << "a level that is not there is reached at once";
}

TEST_F(MapTest, OnAMapNoTallerThanItsViewEveryPositionIsTheBottom) {
  // Two nodes, one bridge and both ends make 1000, less than the view of 1200. There is nothing to
  // scroll, so positions must come out as 0 and not as a division by the negative difference.
  const Ref<MapController> map = Show({1, 1}, 1200);
  const Ref<MapStageBridge> bridge = map->GetBridgeByIndex(0);
  EXPECT_EQ(bridge->Clouds()->TopPercent(), 0);
  EXPECT_EQ(bridge->Clouds()->BottomPercent(), 0);
  map->GoToLevel(1, 1, false);
  EXPECT_EQ(map->Scroll()->NormalizedPosition().y, 0);
  map->GoToBridge(1);
  EXPECT_EQ(map->Scroll()->NormalizedPosition().y, 0);
  bool done = false;
  // The opening has to finish and call back even though the scroll at its end has no distance to
  // cover.
  EXPECT_TRUE(map->RunUnlockAnimation(0, [&] { done = true; }));
  RunFor(3);
  EXPECT_TRUE(done);
  EXPECT_EQ(map->Scroll()->NormalizedPosition().y, 0);
}

TEST_F(MapTest, OpeningABridgeStopsScrollingUntilTheScrollThatFollowsTheLockEnds) {
  const Ref<MapController> map = Show({10, 3, 3});
  const Ref<MapStageBridge> bridge = map->GetBridgeByIndex(0);
  // Each callback adds its own power of ten, so the sum tells which of them ran: 101 means the
  // first and the third, once each.
  int done = 0;
  ASSERT_TRUE(map->RunUnlockAnimation(0, [&] { ++done; }));
  EXPECT_FALSE(map->Scroll()->IsEnabled());
  // The refused call returns false, never runs its callback and leaves its bridge locked.
  EXPECT_FALSE(map->RunUnlockAnimation(1, [&] { done += 10; })) << "one at a time";
  EXPECT_FALSE(map->GetBridgeByIndex(1)->IsUnlocked());
  RunFor(2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(map->Scroll()->IsEnabled());
  EXPECT_EQ(bridge->Locker()->State(), LockerController::LockerState::Unlocked);
  const float range = 2 * EndHeight + 8 * NodeHeight + 2 * BridgeHeight - 600;
  const float bridgeTop = EndHeight + 4 * NodeHeight + BridgeHeight;
  // The lower edge of the view comes to rest 30 below the top of the bridge: (1500 - 30) / 2400 =
  // 0.6125.
  EXPECT_NEAR(map->Scroll()->NormalizedPosition().y, (bridgeTop - 30) / range, 1e-3);

  // An open bridge opens at once, and leaves scrolling on.
  EXPECT_TRUE(map->RunUnlockAnimation(0, [&] { done += 100; }));
  // No frame has run since the call, so the callback came from within it.
  EXPECT_EQ(done, 101);
  EXPECT_TRUE(map->Scroll()->IsEnabled());

  // Clearing in the middle of an opening ends it without its completion.
  ASSERT_TRUE(map->RunUnlockAnimation(1, [&] { done += 1000; }));
  map->Clear();
  EXPECT_FALSE(map->IsAnimationPlaying());
  // The opening had switched scrolling off, so ending it early must switch scrolling on again, or
  // the view would stay stuck.
  EXPECT_TRUE(map->Scroll()->IsEnabled());
  // Gives a leftover step of the cancelled opening time to show itself, which would add 1000 to
  // the sum.
  RunFor(2);
  EXPECT_EQ(done, 101);
  EXPECT_EQ(map->LevelsCount(), 0);
}

TEST_F(MapTest, TheCloudsOfAnOpenBridgePartBelowTheViewAndCloseNearItsTop) {
  const Ref<MapController> map = Show({10, 3, 3});
  const Ref<MapStageBridge> bridge = map->GetBridgeByIndex(0);
  const Ref<CloudsController> clouds = bridge->Clouds();
  const auto scrollTo = [&](float position) {
    // The frames after the move give the clouds time to react to the new position.
    map->Scroll()->SetNormalizedPosition(AxisY, position);
    RunFor(0.25);
  };
  scrollTo(0.9F);
  EXPECT_EQ(clouds->State(), CloudsController::ViewState::None) << "a locked bridge's clouds stay";
  bridge->SetState(true, false);
  // Both are scroll positions. As the position rises the bridge sinks in the view, so the one
  // where it is near the top is the smaller.
  EXPECT_LT(clouds->TopPercent(), clouds->BottomPercent());
  scrollTo(clouds->BottomPercent() + 0.01F);
  EXPECT_EQ(clouds->State(), CloudsController::ViewState::Unlocked) << "the bridge is below the view";
  EXPECT_EQ(clouds->Position(), -72.5F);
  // Halfway between the two the clouds are halfway open, at -36.25, so their place follows the
  // scroll and is not a switch between two ends.
  scrollTo((clouds->BottomPercent() + clouds->TopPercent()) / 2);
  EXPECT_EQ(clouds->State(), CloudsController::ViewState::Mid);
  EXPECT_NEAR(clouds->Position(), -72.5F / 2, 0.01);
  scrollTo(clouds->TopPercent() - 0.01F);
  EXPECT_EQ(clouds->State(), CloudsController::ViewState::Locked);
  EXPECT_EQ(clouds->Position(), 0);
}

TEST_F(MapTest, TheCurrentLevelPulsesExceptWhilePressedAndADoneMedalFliesOff) {
  const Ref<MapController> map = Show({3});
  const Ref<MapLevel> first = map->Map().Levels[0];
  RunFor(0.3);
  EXPECT_GT(first->PulseScale(), 1.1F);
  // The press brings the scale to rest at once, without a frame in between, and the release lets
  // the pulse begin again.
  first->OnPointerDown({});
  EXPECT_EQ(first->PulseScale(), 1);
  first->OnPointerUp({});
  RunFor(0.3);
  EXPECT_GT(first->PulseScale(), 1.1F);
  map->SetLevelState(0, MapLevelStateType::Done, false);
  EXPECT_EQ(first->PulseScale(), 1) << "leaving the current state ends the pulse at its rest";
}

TEST_F(MapTest, ACurrentLevelShowsItsProgressOnARingThatNeverLooksClosedShortOfFull) {
  const Ref<MapController> map = Show({4});
  // Gives -1 when the level has no ring or the ring is hidden, a value that a real fill cannot
  // have.
  const auto fill = [&](int index) {
    const Ref<SceneObject> ring = map->Map().Levels[index]->GetProgressBarParent()->FindDescendant("Fill");
    return ring && ring->IsActiveInHierarchy() ? ring->GetComponent<Image>()->FillAmount() : -1.0F;
  };
  // The columns are the level, the progress, the state it is set to and the expected fill. The
  // last row has progress but is locked, so no ring may show.
  const std::tuple<int, float, MapLevelStateType, float> cases[] = {
      {0, 0.99F, MapLevelStateType::Current, 0.975F},
      {1, 1, MapLevelStateType::Current, 1},
      {2, 0.5F, MapLevelStateType::Current, 0.5F},
      {3, 0.5F, MapLevelStateType::Locked, -1},
  };
  for (const auto& [index, progress, state, shown] : cases) {
    map->SetLevelProgress(index, progress, state);
    EXPECT_FLOAT_EQ(fill(index), shown) << index;
  }
  // The same level is now current, so the missing ring comes from the progress of 0 and no longer
  // from the state.
  map->SetLevelProgress(3, 0, MapLevelStateType::Current);
  EXPECT_EQ(fill(3), -1) << "no progress, no ring";
  // Level 2 still has the progress of 0.5 from its row above, so the end dot is turned by half of
  // 360 degrees.
  const Ref<SceneObject> end = map->Map().Levels[2]->GetProgressBarParent()->FindDescendant("End");
  EXPECT_NEAR(end->LocalEulerAngles().z, 180, 1e-3) << "half way round, clockwise from the top";
}

}  // namespace
}  // namespace plumbay
