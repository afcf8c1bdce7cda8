/*
 * Checks what the interface draws by building small trees from JSON and reading single pixels.
 * Several tests also ask which graphic lies at a point, so that drawing and hit testing are held
 * to the same shape and order. Points are in pixels from the lower left corner of the screen, and
 * where nothing is drawn the picture is black.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/tests/ui_test.h"

namespace plumbay {
namespace {

using DrawingTest = UiTest;

// Three pixels a side: a red border round a green middle, with a blue top left corner.
std::shared_ptr<Sprite> MakeFrameSprite() {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 9; ++i) {
    const auto full = [](bool isOn) { return static_cast<uint8_t>(isOn ? 255 : 0); };
    pixels.insert(pixels.end(), {full(i != 0 && i != 4), full(i == 4), full(i == 0)});
  }
  const std::shared_ptr<Texture> texture = Texture::FromRawData(3, 3, TextureFormat::Rgb24, pixels);
  texture->SetFilter(TextureFilter::Point);
  return std::make_shared<Sprite>(texture, SpriteLayout{.PixelsPerUnit = 2, .Border = {1, 1, 1, 1}});
}

TEST_F(DrawingTest, SpritesAreSlicedOrKeepTheirAspect) {
  Build(
      R"({"name": "a", "components": {"RectTransform": {"anchor": "bottom-left", "size": [900, 300]}, "Image": {}}})");
  const std::shared_ptr<Sprite> sprite = MakeFrameSprite();
  Get<Image>("a")->SetSprite(sprite);
  // Sliced, the border keeps its thickness however wide the box is: the probes hold it to between
  // 40 and 60 pixels, where a plain stretch would make the left column 300 wide.
  EXPECT_THAT(PixelAt({40, 260}), IsColor("#0000ff"));
  EXPECT_THAT(PixelAt({40, 150}), IsColor("#ff0000"));
  EXPECT_THAT(PixelAt({60, 60}), IsColor("#00ff00"));

  Get<Image>("a")->SetImageType(ImageType::Simple);
  Get<Image>("a")->SetPreserveAspect(true);
  // The square sprite now fills a square of 300 in the middle, x 300 to 600. So 290 lies outside,
  // and 390 is still in the left column, which ends at 400.
  EXPECT_THAT(PixelAt({290, 150}), IsColor("#000000"));
  EXPECT_THAT(PixelAt({390, 150}), IsColor("#ff0000"));
}

TEST_F(DrawingTest, BoxesHaveCornersOutlinesAndShadows) {
  Build(R"(
    {"components": {"RectTransform": {"anchor": "bottom-left", "size": 400}, "Image": {"radius": [200, 0, 0, 0]}}},
    {"components": {"RectTransform": {"anchor": "top-left", "size": 400}, "Image": {"radius": 999, "stroke": 40}}},
    {"components": {"RectTransform": {"size": 400},
                    "Image": {"radius": 40, "shadow": {"color": "#ff0000", "blur": 20, "offset": [0, -60]}}}})");
  // Three probes for each box. The first radius is the top left corner's, so that corner alone is
  // cut. In the second box 999 is held to half the side, 200, which makes a ring round (200, 2140)
  // from 160 to 200 out; (73, 2013) lies about 180 out on the diagonal. The third box ends at y
  // 970, with its shadow showing below it.
  const std::pair<Vector2, const char*> probes[] = {
      {{20, 380}, "#000000"},  {{380, 380}, "#ffffff"},  {{20, 20}, "#ffffff"},
      {{20, 2140}, "#ffffff"}, {{73, 2013}, "#ffffff"},  {{200, 2140}, "#000000"},
      {{540, 950}, "#ff0000"}, {{540, 1000}, "#ffffff"}, {{540, 880}, "#000000"}};
  for (const auto& [point, color] : probes)
    EXPECT_THAT(PixelAt(point), IsColor(color)) << point.x << ',' << point.y;
  // The shadow's edge is at 970 - 60 = 910, where the blur has brought it down to about half
  // strength.
  EXPECT_THAT(PixelAt({540, 910}), IsColor("#800000", 30));
}

// However wide its rectangle, a box that keeps its aspect is a circle in the middle of it, not a capsule.
TEST_F(DrawingTest, ABoxThatKeepsItsAspectIsRoundInAWideRectangle) {
  Build(R"({"components": {"RectTransform": {"anchor": "bottom-right", "size": [600, 300]},
                            "Image": {"radius": 999, "preserveAspect": true}}})");
  // The box spans x 480 to 1080, so the circle is 300 wide round (780, 150) and ends at x 630 and
  // 930. 620 and 940 lie just outside; a capsule would cover them.
  const std::pair<Vector2, const char*> probes[] = {{{780, 150}, "#ffffff"},
                                                    {{780, 12}, "#ffffff"},
                                                    {{620, 150}, "#000000"},
                                                    {{940, 150}, "#000000"},
                                                    {{500, 150}, "#000000"}};
  for (const auto& [point, color] : probes)
    EXPECT_THAT(PixelAt(point), IsColor(color)) << point.x << ',' << point.y;
}

TEST_F(DrawingTest, FillsGrowFromTheirOrigin) {
  Build(
      R"({"name": "a", "components": {"RectTransform": {"anchor": "bottom-left", "size": 400}, "Image": {}}})");
  const struct {
    FillMethod Method;
    FillOrigin Origin;
    float Amount;
    std::string_view Lit;  // The quarters, clockwise from the top right.
  } cases[] = {{FillMethod::Linear, FillOrigin::Left, 0.3f, "..##"},
               {FillMethod::Linear, FillOrigin::Top, 0.7f, "#..#"},
               {FillMethod::Clockwise, FillOrigin::Top, 0.2f, "#..."},
               {FillMethod::Clockwise, FillOrigin::Right, 0.7f, ".###"},
               {FillMethod::CounterClockwise, FillOrigin::Bottom, 0.5f, "##.."}};
  for (const auto& [method, origin, amount, lit] : cases) {
    Get<Image>("a")->SetFill(method, origin);
    Get<Image>("a")->SetFillAmount(amount);
    std::string seen;
    // The points follow the order of `lit`. For a fill that turns, they lie 12.5, 37.5, 62.5 and
    // 87.5 percent of the way round from an origin. Clockwise from the right by 0.7 thus lights
    // bottom right, bottom left and top left, and leaves the top right dark: ".###".
    for (const Vector2 point : {Vector2(300, 300), Vector2(300, 100), Vector2(100, 100), Vector2(100, 300)}) {
      seen += PixelAt(point).R > 128 ? '#' : '.';
    }
    EXPECT_EQ(seen, lit);
  }
}

TEST_F(DrawingTest, MasksCutPixelsAndPressesAlsoWhenMirrored) {
  Build(R"({"name": "window", "components": {"RectTransform": {"anchor": "stretch"}}, "children": [
    {"components": {"RectTransform": {"anchor": "bottom-left", "size": 200}, "RectMask": {}}, "children": [
      {"components": {"RectTransform": {"size": 600}, "Image": {"color": "#ff0000"}}}]},
    {"components": {"RectTransform": {"anchor": "top-left", "size": 200}, "Image": {"radius": 999},
                    "Mask": {"showGraphic": false}}, "children": [
      {"components": {"RectTransform": {"size": 600}, "Image": {"color": "#00ff00"}}}]}]})");
  for (const float side : {1.0f, -1.0f}) {
    Get("window")->Owner().SetLocalScale({side, 1, 1});
    // Mirrors a point about the window's middle, x 540, so 180 becomes 900 when `side` is -1.
    const auto at = [&](float x, float y) { return Vector2(540 + (x - 540) * side, y); };
    EXPECT_THAT(PixelAt(at(180, 100)), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt(at(220, 100)), IsColor("#000000"));
    EXPECT_THAT(PixelAt(at(100, 2240)), IsColor("#00ff00"));
    // Inside the mask's square but outside its circle: (190, 2150) is about 127 from the centre
    // (100, 2240), and the radius is 100.
    EXPECT_THAT(PixelAt(at(190, 2150)), IsColor("#000000"));
    EXPECT_TRUE(ScreenSpace::GraphicAt(at(180, 100)));
    EXPECT_FALSE(ScreenSpace::GraphicAt(at(220, 100)));
  }
}

TEST_F(DrawingTest, ANestedCanvasSortsItselfButStaysInItsGroups) {
  Build(R"({"name": "group", "components": {"CanvasGroup": {}}, "children": [
              {"name": "red", "components": {"Canvas": {"sortingOrder": 1}, "Image": {"color": "#ff0000"}}}]},
           {"name": "blue", "components": {"Image": {"color": "#0000ff"}}})");
  const Vector2 point(500, 500);
  // The sorting order has no effect until the canvas overrides sorting, so blue, the later one,
  // covers red.
  EXPECT_THAT(PixelAt(point), IsColor("#0000ff"));

  Get<Canvas>("red")->SetOverridesSorting(true);
  Get<CanvasGroup>("group")->FadeTo(0.5f, 0.1f);
  RunFor(0.2);
  // Red is now on top, but its group's alpha of 0.5 still applies and lets half the blue through.
  EXPECT_THAT(PixelAt(point), IsColor("#800080"));
  EXPECT_EQ(ScreenSpace::GraphicAt(point), Get<Image>("red"));
  Get<CanvasGroup>("group")->SetBlocksRaycasts(false);
  EXPECT_EQ(ScreenSpace::GraphicAt(point), Get<Image>("blue"));

  Get<Canvas>("red")->SetEnabled(false);
  EXPECT_THAT(PixelAt(point), IsColor("#0000ff"));
  Get("blue")->Owner().DestroyNow();
  EXPECT_THAT(PixelAt(point), IsColor("#000000"));
}

TEST_F(DrawingTest, AFlattenedGroupFadesAsOnePicture) {
  // The group spans x 0 to 400. The child's pivot is its right edge, which lies 100 past the
  // group's, so it spans 300 to 500. The probes at 100, 450 and 350 thus meet the group alone, the
  // child alone and both.
  Build(R"({"name": "outer", "components": {"CanvasGroup": {}}, "children": [
    {"name": "group", "components": {"RectTransform": {"anchor": "bottom-left", "size": 400}, "Image": {},
                                     "CanvasGroup": {"flatten": true}},
     "children": [{"components": {"RectTransform": {"anchor": "right", "size": 200, "position": [100, 0]},
                                   "Image": {}}}]}]})");
  const struct {
    float Outer, Alpha;
    bool IsFlattened;
    const char *Alone, *Overlap;
  } cases[] = {{1, 0.5f, true, "#808080", "#808080"},
               {1, 0.5f, false, "#808080", "#bfbfbf"},
               {0.5f, 1, true, "#808080", "#808080"},
               {1, 0.25f, true, "#404040", "#404040"},
               {1, 1, true, "#ffffff", "#ffffff"}};
  // Unflattened, two white layers at 0.5 add up to 1 - 0.5 * 0.5 = 0.75 where they overlap, which
  // is #bfbfbf. Flattened, the overlap must match the rest, also when the fade comes from the
  // outer group.
  for (const auto& [outer, alpha, isFlattened, alone, overlap] : cases) {
    Get<CanvasGroup>("outer")->SetAlpha(outer);
    Get<CanvasGroup>("group")->SetAlpha(alpha);
    Get<CanvasGroup>("group")->SetFlattened(isFlattened);
    SCOPED_TRACE(fmt::format("{} {} {}", outer, alpha, isFlattened));
    EXPECT_THAT(PixelAt({100, 200}), IsColor(alone));
    EXPECT_THAT(PixelAt({450, 200}), IsColor(alone));
    EXPECT_THAT(PixelAt({350, 200}), IsColor(overlap));
  }
}

TEST_F(DrawingTest, ACameraCanvasFillsItsViewAndOutlivesItAsAnOverlay) {
  Build(
      R"({"name": "a", "components": {"RectTransform": {"anchor": "bottom-left", "size": 100}, "Image": {}}})");
  // The screen is 1080 wide, so the canvas is scaled by 2 and the box of 100 covers 200 pixels.
  _root->AddComponent<CanvasScaler>()->SetReferenceResolution({540, 540});
  const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
  camera->Owner().SetPosition({3, 20, -10});
  camera->Owner().SetEulerAngles({50, 0, 0});
  _root->GetComponent<Canvas>()->SetWorldCamera(camera);
  camera->SetOrthographicSize(7);
  RunFrames();
  const std::array<Vector3, 4> corners = RectOf(*_root).WorldCorners();
  // The left edge of the canvas is as long as the camera's view is high, twice its orthographic
  // size: 2 * 7 = 14.
  EXPECT_NEAR(glm::distance(corners[0], corners[1]), 14, 0.001);

  // With the camera off, the canvas must look and answer to presses just as before.
  for (const bool isEnabled : {true, false}) {
    camera->SetEnabled(isEnabled);
    RunFrames();
    EXPECT_THAT(BoundsOf("a"), IsRect(0, 0, 200, 200));
    EXPECT_THAT(PixelAt({190, 190}), IsColor("#ffffff"));
    EXPECT_THAT(PixelAt({210, 190}), IsColor("#000000"));
    EXPECT_TRUE(ScreenSpace::GraphicAt({190, 190}));
  }
}

// Tints the mesh red, so its effect shows in a pixel, and counts its runs, so a needless rebuild
// shows too.
class Reddening : public MeshEffect {
 public:
  void ModifyMesh(UiMesh& mesh) override {
    ++Runs;
    for (Vertex& vertex : mesh.Vertices) vertex.Tint = {255, 0, 0};
  }
  int Runs = 0;
};

TEST_F(DrawingTest, MeshEffectsRunOnlyWhenTheMeshIsRebuilt) {
  Build(R"({"name": "a", "components": {"RectTransform": {"size": 400}, "Image": {}}})");
  const Ref<Reddening> effect = Get("a")->Owner().AddComponent<Reddening>();
  EXPECT_THAT(PixelAt({540, 1170}), IsColor("#ff0000"));
  // A move leaves the mesh as it is, so the count stays at 1; a new width rebuilds it.
  Get("a")->SetAnchoredX(10);
  Capture();
  EXPECT_EQ(effect->Runs, 1);
  Get("a")->SetWidth(500);
  Capture();
  EXPECT_EQ(effect->Runs, 2);
  effect->SetEnabled(false);
  EXPECT_THAT(PixelAt({540, 1170}), IsColor("#ffffff"));
}

}  // namespace
}  // namespace plumbay
