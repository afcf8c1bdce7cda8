// The draw list, judged by the pixels that come out.
#include <random>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/frame/plan.h"
#include "engine/render/render_texture.h"
#include "engine/render/tests/sample_board.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Draws whatever the test has put into Body, and nothing while Body is empty. Body runs again
// whenever the sketch is drawn, so a change to a variable it captures by reference shows up in the
// next frame.
class Sketch : public Drawable {
 public:
  Sketch() { StartDrawing(); }
  void Draw(DrawList& list) override {
    if (Body) Body(list);
  }

  std::function<void(DrawList&)> Body;
};

// Texture coordinates are upright, or, with a shape, offsets from the centre.
void AddRect(DrawList& list, Rect rect, const Paint& paint, Vector4 shape = Vector4(0)) {
  // The y of a corner points up and the v of a texture down, so the bottom corners get v = 1. With
  // a shape the same corners become offsets: in a 400 × 400 rectangle they run from -200 to 200. A
  // shape counts as given only when its x is above 0.
  std::vector<Vertex> quad;
  for (const Vector2 corner : QuadCorners) {
    const Vector2 uv = shape.x > 0 ? (corner - 0.5f) * rect.Size() : Vector2(corner.x, 1 - corner.y);
    quad.push_back({Vector3(rect.Min() + corner * rect.Size(), 0), {}, uv, shape});
  }
  list.AddQuads(quad, Matrix4(1), paint);
}

// Gives its tests a sketch for overlay shapes and helpers that add cameras, boxes and sprites to
// the scene. The tests change something, then read pixels back or look at the report of the draw.
class DrawingTest : public RenderTest {
 protected:
  void ShowOverlay(std::function<void(DrawList&)> body) {
    // A second call replaces the first body. The overlay is begun here, so bodies work in virtual
    // pixels from the bottom left without a camera.
    _sketch.Body = [body = std::move(body)](DrawList& list) {
      list.BeginOverlay(0);
      body(list);
    };
  }

  // It sees 100 virtual pixels to the unit, with the origin in the middle of the screen.
  static Ref<Camera> AddCamera() {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition({0, 0, -10});
    // This is half the visible height in units: 2340 / 200 = 11.7 for a screen 2340 high, which
    // shows 23.4 units.
    camera->SetOrthographicSize(Screen::Size().y / 200);
    return camera;
  }

  Ref<MeshRenderer> AddBox(Vector3 position, Color color) {
    const Ref<MeshRenderer> box = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    box->Owner().SetPosition(position);
    box->SetMesh(_box);
    box->SetMaterial(_opaque);
    // Colouring _opaque itself would colour the other boxes as well, so the colour goes to the
    // box's own copy.
    box->OwnMaterial()->SetColor(color);
    return box;
  }

  Ref<SpriteRenderer> AddSprite(Vector3 position, Color color) {
    const Ref<SpriteRenderer> sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->Owner().SetPosition(position);
    // One pixel at one pixel per unit: the sprite covers a square unit, 100 virtual pixels wide
    // under AddCamera.
    sprite->SetSprite(_white);
    sprite->SetColor(color);
    return sprite;
  }

  const Vector2 _middle = Screen::Size() * 0.5f;
  Sketch _sketch;
  const Material _rounded{Shader::RoundedBox};
  std::shared_ptr<Material> _opaque = std::make_shared<Material>(Shader::Unlit, BlendMode::Opaque);
  std::shared_ptr<Mesh> _box = std::make_shared<RoundedBoxMesh>(RoundedBoxMesh::Shape{});
  std::shared_ptr<Sprite> _white = std::make_shared<Sprite>(
      Texture::FromRawData(1, 1, TextureFormat::Alpha8, Bytes{255}), SpriteLayout{.PixelsPerUnit = 1});
};

TEST_F(DrawingTest, TexturesAreUprightAndFollowEdits) {
  const auto texture =
      Texture::FromRawData(1, 2, TextureFormat::Rgba32, Bytes{255, 0, 0, 255, 0, 255, 0, 128});
  // Rows run from the top down: red fills y from 100 to 200, green the part below. Green has alpha
  // 128, which over black leaves 0x80.
  texture->SetFilter(TextureFilter::Point);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 200, 200}, {texture.get()}); });
  EXPECT_THAT(PixelAt({100, 150}), IsColor(Red));
  EXPECT_THAT(PixelAt({100, 50}), IsColor("#008000"));

  texture->SetPixels({0, 1, 1, 1}, Bytes{0, 0, 255, 255});
  EXPECT_THAT(PixelAt({100, 150}), IsColor(Red));
  EXPECT_THAT(PixelAt({100, 50}), IsColor(Blue));
}

TEST_F(DrawingTest, ASmallMipmappedTextureShowsTheMeanOfItsPixelsAndFollowsEdits) {
  // Red and blue stripes two texels wide, drawn about eight times smaller than they are.
  Bytes stripes;
  for (int pixel = 0; pixel < 64 * 64; ++pixel) {
    const bool isRed = pixel % 4 < 2;
    stripes.insert(stripes.end(), {uint8_t(isRed ? 255 : 0), 0, uint8_t(isRed ? 0 : 255), 255});
  }
  const auto texture = Texture::FromRawData(64, 64, TextureFormat::Rgba32, stripes);
  texture->SetFilter(TextureFilter::Mipmapped);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 20, 20}, {texture.get()}); });
  // Half of the texels are red and half blue, so both channels average 127.5, or about 0x80.
  // Reading single texels would give pure red or blue instead.
  EXPECT_THAT(PixelAt({10, 10}), IsColor("#800080", 2));

  // The smaller levels have to be made again from the new pixels, or the old purple would remain.
  texture->SetPixels({0, 0, 64, 64}, Bytes(stripes.size(), 255));
  EXPECT_THAT(PixelAt({10, 10}), IsColor("#ffffff", 2));
}

TEST_F(DrawingTest, ASmallWindowLeavesOutTheFinestLevelUntilTheWindowGrows) {
  // Red on the left and blue on the right, blown up far beyond the size that pictures are made for.
  const auto texture = Texture::FromRawData(
      2, 2, TextureFormat::Rgba32, Bytes{255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255});
  texture->SetFilter(TextureFilter::Mipmapped);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 400, 400}, {texture.get()}); });
  const Vector2Int phone(ScreenMetrics::Phone().Width, ScreenMetrics::Phone().Height);
  // The levels are 2 × 2 and 1 × 1. Without the finest, just the 1 × 1 mean of red and blue is
  // left, which is purple. The last size checks that the finest level is given up again after it
  // was shown.
  for (const auto& [window, left] :
       {std::pair(phone / 2, "#800080"), {phone, "#ff0000"}, {phone / 3, "#800080"}}) {
    GetWindow().Resize(window);
    EXPECT_THAT(PixelAt({100, 200}), IsColor(left, 2)) << window.x << " × " << window.y;
  }
}

TEST_F(DrawingTest, ADecodedTranslucentPictureLooksAsItsPixelsDoEachTimeItIsHandedOver) {
  Bitmap bitmap{4, 4};
  for (int i = 0; i < 16; ++i) bitmap.Rgba.insert(bitmap.Rgba.end(), {255, 0, 0, 128});
  // Both hold the same pixels, but one comes from a file and the other from raw bytes, and they
  // have to blend alike.
  const auto decoded = Texture::Decode(EncodePng(bitmap));
  const auto raw = Texture::FromRawData(4, 4, TextureFormat::Rgba32, bitmap.Rgba);
  for (const auto& texture : {decoded, raw}) texture->SetFilter(TextureFilter::Mipmapped);
  ShowOverlay([&](DrawList& list) {
    AddRect(list, {0, 0, 400, 400}, {decoded.get()});
    AddRect(list, {400, 0, 400, 400}, {raw.get()});
  });
  // A larger window takes the finest level too, which the decoded picture hands over again from its file.
  const Vector2Int phone(ScreenMetrics::Phone().Width, ScreenMetrics::Phone().Height);
  for (const Vector2Int window : {phone / 2, phone, phone / 2}) {
    GetWindow().Resize(window);
    // The two points lie at the same place in their rectangles. Equality would also hold if both
    // had lost their alpha, hence the check against plain red.
    EXPECT_EQ(PixelAt({100, 200}), PixelAt({500, 200})) << window.x << " × " << window.y;
    EXPECT_THAT(PixelAt({100, 200}), Not(IsColor(Red))) << "It is translucent";
  }
}

// A scene that gives way lets go of the device's copies of decoded pictures; the next that shows one makes
// it again from its file, and pictures that cannot be decoded again keep theirs.
TEST_F(DrawingTest, PicturesShownAgainAfterAChangeOfSceneLookAsBefore) {
  ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Next.json", AsBytes(R"({"children": []})")));
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"Next"});
  Bitmap bitmap{4, 4};
  for (int i = 0; i < 16; ++i) bitmap.Rgba.insert(bitmap.Rgba.end(), {0, 0, 255, 255});
  const auto decoded = Texture::Decode(EncodePng(bitmap));
  const auto raw = Texture::FromRawData(1, 1, TextureFormat::Rgba32, Bytes{0, 255, 0, 255});
  float left = 0;
  ShowOverlay([&](DrawList& list) {
    AddRect(list, {left, 0, 400, 400}, {decoded.get()});
    AddRect(list, {left + 400, 0, 400, 400}, {raw.get()});
  });
  // The first round shows the pictures before a change of scene, the second after one. The sketch
  // belongs to the test and not to a scene, so it survives.
  for (int change = 0; change < 2; ++change) {
    SCOPED_TRACE(change);
    EXPECT_THAT(PixelAt({left + 100, 200}), IsColor(Blue));
    EXPECT_THAT(PixelAt({left + 500, 200}), IsColor(Green));
    Scenes::Load("Next");
    left += 50;  // So that both are drawn again.
  }
  EXPECT_TRUE(decoded->CanDecodeAgain());
}

// Pictures are decoded on a worker while they lie just outside what is drawn, and taken from there when they
// come into view: as they are by then, in a window that may have changed meanwhile.
TEST_F(DrawingTest, APictureDecodedAheadLooksAsOneDecodedWhereItIsDrawn) {
  const Vector2Int phone(ScreenMetrics::Phone().Width, ScreenMetrics::Phone().Height);
  // Decoding ahead happens for the small window, which leaves out the finest level; the picture is
  // then shown in the large one, which needs it.
  GetWindow().Resize(phone / 2);
  Bitmap translucent{4, 4};
  for (int i = 0; i < 16; ++i) translucent.Rgba.insert(translucent.Rgba.end(), {255, 0, 0, 128});
  // Red on the left and blue on the right: purple where the window leaves out the finest level.
  const Bitmap halves{2, 2, {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255}};
  const auto ahead = Texture::Decode(EncodePng(translucent)), split = Texture::Decode(EncodePng(halves));
  const auto raw = Texture::FromRawData(4, 4, TextureFormat::Rgba32, translucent.Rgba);
  raw->SetFilter(TextureFilter::Mipmapped);
  float bottom = -450;  // Below the screen.
  ShowOverlay([&](DrawList& list) {
    AddRect(list, {0, bottom, 400, 400}, {ahead.get()});
    AddRect(list, {400, bottom, 400, 400}, {split.get()});
    AddRect(list, {0, 1000, 400, 400}, {raw.get()});
  });
  // The order matters: this frame finds the pictures nearby and sends them to the workers, and
  // waiting lets the decoding end before the window changes and they come into view.
  GetWindow().Draw();
  Workers::WaitUntilIdle();
  GetWindow().Resize(phone);
  bottom = 0;
  EXPECT_EQ(PixelAt({200, 200}), PixelAt({200, 1200}));
  EXPECT_THAT(PixelAt({200, 200}), Not(IsColor(Red))) << "It is translucent";
  // This is 100 into the 400 of the split picture, in its red half; the mean of its pixels would
  // be purple.
  EXPECT_THAT(PixelAt({500, 200}), IsColor(Red, 2)) << "With its finest level";
}

TEST_F(DrawingTest, APictureDamagedPastItsHeadersIsRefusedOnceAlsoWhenDecodedAhead) {
  Bitmap bitmap{8, 8};
  for (int i = 0; i < 64; ++i) bitmap.Rgba.insert(bitmap.Rgba.end(), {255, 0, 0, 255});
  Bytes png = EncodePng(bitmap);
  const size_t data = AsText(png).find("IDAT");
  ASSERT_NE(data, std::string_view::npos);
  // Past the four letters of the type, eight bytes of compressed data are spoilt, so that reading
  // the headers succeeds and decoding the pixels fails.
  std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(data) + 4, 8, uint8_t{0xee});
  const auto damaged = Texture::Decode(png);
  ASSERT_TRUE(damaged);
  float bottom = -450;
  ShowOverlay([&](DrawList& list) {
    AddRect(list, {0, 0, 1080, 2340}, {.Tint = Green});
    AddRect(list, {0, bottom, 400, 400}, {damaged.get()});
  });
  GetWindow().Draw();
  Workers::WaitUntilIdle();
  bottom = 0;
  EXPECT_THAT(PixelAt({200, 200}), IsColor(Green));
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("refused")));
}

// The pictures that a plan names as likely to be drawn soon: those of shapes left out of it, within a
// target's height of the clip they are drawn in.
TEST_F(DrawingTest, APlanNamesThePicturesJustOutsideWhatItDraws) {
  Bitmap bitmap{2, 2, Bytes(16, 255)};
  const auto decoded = Texture::Decode(EncodePng(bitmap));
  const auto raw = Texture::FromRawData(2, 2, TextureFormat::Rgba32, bitmap.Rgba);
  const float screen = Screen::Size().y;
  // A list in the middle third of the screen.
  const Rect list{0, screen / 3, Screen::Size().x, screen / 3};
  // On a screen 2340 high the list spans 780 to 1560 and the reach goes a screen further each way,
  // from -1560 to 3900. The square at -300 is within it; the one starting at 1560 + 2340 + 10 =
  // 3910 is just out.
  struct Case {
    const char* Name;
    float Bottom;
    bool IsRaw;
    bool IsNamed;
  } const cases[] = {
      {"in the list", list.y + 10, false, false},
      {"above the list, on the screen", list.Max().y + 10, false, true},
      {"below the screen", -300, false, true},
      {"a screen beyond the list", list.Max().y + screen + 10, false, false},
      {"far below", -2 * screen, false, false},
      {"not from a file", list.Max().y + 10, true, false},
  };
  for (const Case& test : cases) {
    ShowOverlay([&](DrawList& drawn) {
      // Being near is measured from this clip and not from the screen, which is why a square on
      // the screen but above the clip counts.
      drawn.PushClip(list.Min(), list.Max(), Matrix4(1));
      AddRect(drawn, {0, test.Bottom, 100, 100}, {(test.IsRaw ? raw : decoded).get()});
      drawn.PopClip();
    });
    Frame frame;
    frame.RecordScreen();
    const Plan plan(frame, nullptr, {450, 975});
    EXPECT_EQ(plan.Nearby,
              test.IsNamed ? std::vector<const Texture*>{decoded.get()} : std::vector<const Texture*>{})
        << test.Name;
  }
}

TEST_F(DrawingTest, CompressedBlocksGoToTheDriver) {
  // One ETC1 block: full red, and the smallest brightening everywhere.
  const auto texture = Texture::FromRawData(4, 4, TextureFormat::EtcRgb4, Bytes{0xff, 0, 0, 0, 0, 0, 0, 0});
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 200, 200}, {texture.get()}); });
  // The brightening adds 2 to each channel; red is at 255 already and stays there.
  EXPECT_THAT(PixelAt({100, 100}), IsColor("#ff0202", 1));
  // Four bytes are the right size for two YUY2 pixels, so it is the format that is refused and not
  // the length.
  EXPECT_THAT([] { Texture::FromRawData(2, 1, TextureFormat::Yuy2, Bytes(4)); },
              testing::ThrowsMessage<std::runtime_error>("The graphics driver cannot show YUY2 textures"));
}

TEST_F(DrawingTest, NeighboursThatLookAlikeAreOneDrawCall) {
  ShowOverlay([&](DrawList& list) {
    // Tints differ from one rectangle to the next without parting them, so these 50 share a draw
    // call. The textured rectangle needs the second.
    for (int i = 0; i < 50; ++i) AddRect(list, {i * 20.0f, 0, 10, 10}, {.Tint = i % 2 ? Red : Blue});
    AddRect(list, {0, 0, 50, 50}, {_white->GetTexture().get()});
  });
  EXPECT_EQ(GetWindow().Draw().DrawCalls, 2);
}

TEST_F(DrawingTest, ClipsNestAndSurviveMirroring) {
  Matrix4 mirrored(1);
  // Maps x to 1000 - x, so the outer clip covers 600 to 1000 instead of 0 to 400. Its corners
  // arrive in reverse order and have to be sorted, or nothing would be inside.
  mirrored[0].x = -1;
  mirrored[3].x = 1000;
  ShowOverlay([&](DrawList& list) {
    list.PushClip({0, 0}, {400, 400}, mirrored);
    // Both clips together leave x from 600 to 800 and y from 200 to 400 for the red.
    list.PushClip({0, 200}, {800, 900}, Matrix4(1));
    AddRect(list, {0, 0, 1000, 1000}, {.Tint = Red});
    list.PopClip();
    AddRect(list, {0, 0, 1000, 100}, {.Tint = Green});
    list.PopClip();
    AddRect(list, {0, 0, 100, 100}, {.Tint = Blue});
  });
  EXPECT_THAT(PixelAt({700, 300}), IsColor(Red));
  EXPECT_THAT(PixelAt({900, 50}), IsColor(Green));
  EXPECT_THAT(PixelAt({50, 50}), IsColor(Blue));
  // The first four lie 10 outside the left, right, top and bottom of the red, the last 10 to the
  // left of the green.
  for (const Vector2 outside : {Vector2(590, 300), {810, 300}, {700, 410}, {700, 190}, {590, 50}}) {
    EXPECT_THAT(PixelAt(outside), IsColor(Color::Black())) << outside.x << ", " << outside.y;
  }
}

TEST_F(DrawingTest, MasksMultiplyAndLeaveNoTrace) {
  ShowOverlay([&](DrawList& list) {
    list.BeginMask();
    // Half sizes of 200 and a radius of 200 make a circle around (200, 200). The corner point (20,
    // 20) is about 255 from its centre and so outside.
    AddRect(list, {0, 0, 400, 400}, {.Surface = &_rounded}, {200, 200, 200, 0});
    list.EndMask();
    list.BeginMask();
    // This mask lies inside the first, and their values multiply: in the left half of the circle 1
    // × 0.5 leaves red at 0x80.
    AddRect(list, {0, 0, 200, 400}, {.Tint = Color::White().WithAlpha(0.5f)});
    list.EndMask();
    AddRect(list, {0, 0, 1000, 1000}, {.Tint = Red});
    list.PopMask();
    AddRect(list, {300, 0, 700, 1000}, {.Tint = Green});
    list.PopMask();

    // Both masks are popped by now. If one lingered, the blue square at 600, outside the circle,
    // would be lost.
    list.BeginMask();
    AddRect(list, {600, 600, 100, 100}, {});
    list.EndMask();
    AddRect(list, {0, 0, 1000, 1000}, {.Tint = Blue});
  });
  EXPECT_THAT(PixelAt({100, 200}), IsColor("#800000"));
  EXPECT_THAT(PixelAt({20, 20}), IsColor(Color::Black()));
  EXPECT_THAT(PixelAt({250, 200}), IsColor(Color::Black()));
  EXPECT_THAT(PixelAt({350, 200}), IsColor(Green));
  EXPECT_THAT(PixelAt({650, 650}), IsColor(Blue));
}

// Inside another mask, an inverted one keeps the outer cut and takes its own shape out of it.
TEST_F(DrawingTest, AnInvertedMaskCutsAHoleAlsoInsideAnotherMask) {
  ShowOverlay([&](DrawList& list) {
    // What is drawn into an inverted mask is taken away: the full square leaves 0 and the half
    // transparent one 1 - 0.5 = 0.5. Elsewhere the red stays whole.
    list.BeginInvertedMask();
    AddRect(list, {0, 0, 200, 200}, {});
    AddRect(list, {0, 200, 200, 200}, {.Tint = Color::White().WithAlpha(0.5f)});
    list.EndMask();
    AddRect(list, {0, 0, 500, 500}, {.Tint = Red});
    list.PopMask();

    list.BeginMask();
    AddRect(list, {600, 0, 400, 400}, {});
    list.EndMask();
    list.BeginInvertedMask();
    AddRect(list, {700, 100, 100, 100}, {});
    list.EndMask();
    // Starts at 500, before the outer mask at 600, so that (550, 300) shows whether the inverted
    // mask opened what the outer one had closed.
    AddRect(list, {500, 0, 500, 500}, {.Tint = Green});
    list.PopMask();
    list.PopMask();
  });
  EXPECT_THAT(PixelAt({100, 100}), IsColor(Color::Black()));
  EXPECT_THAT(PixelAt({100, 300}), IsColor("#800000"));
  EXPECT_THAT(PixelAt({300, 100}), IsColor(Red));
  EXPECT_THAT(PixelAt({750, 150}), IsColor(Color::Black()));
  EXPECT_THAT(PixelAt({900, 300}), IsColor(Green));
  EXPECT_THAT(PixelAt({550, 300}), IsColor(Color::Black()));
}

TEST_F(DrawingTest, ALayerFadesWhatOverlapsOnItAsOne) {
  const Color half = Color::White().WithAlpha(0.5f);
  ShowOverlay([&](DrawList& list) {
    // On the layer green covers red fully before the whole is faded, so the overlap is #008000
    // with no red in it.
    list.PushLayer(0.5f);
    AddRect(list, {0, 0, 400, 400}, {.Tint = Red});
    AddRect(list, {200, 0, 400, 400}, {.Tint = Green});
    // Layers multiply: 0.5 × 0.5 = 0.25, and 255 × 0.25 is about 0x40, also where the two blue
    // shapes overlap.
    list.PushLayer(0.5f);
    AddRect(list, {700, 0, 300, 400}, {.Tint = Blue});
    AddRect(list, {800, 0, 300, 400}, {.Tint = Blue});
    list.PopLayer();
    list.PopLayer();

    // The same without a layer, for contrast: half green over half red leaves 0.5 × 0x80 = 0x40 of
    // the red.
    AddRect(list, {0, 500, 400, 400}, {.Tint = Red * half});
    AddRect(list, {200, 500, 400, 400}, {.Tint = Green * half});

    // A shape on a layer, cut by a round mask.
    list.PushLayer(0.5f);
    list.BeginMask();
    AddRect(list, {600, 1500, 200, 200}, {.Surface = &_rounded}, {100, 100, 100, 0});
    list.EndMask();
    AddRect(list, {500, 1500, 400, 400}, {.Tint = Red});
    list.PopMask();
    list.PopLayer();

    list.PushLayer(0.5f);
    AddRect(list, {0, 1000, 400, 400}, {.Tint = Red});
    // The layer above is still open. A new overlay starts outside it, so green shows at full
    // strength while the red keeps its half.
    list.BeginOverlay(1);
    AddRect(list, {200, 1000, 400, 400}, {.Tint = Green});
  });
  const std::pair<Vector2, const char*> probes[] = {
      {{100, 200}, "#800000"},  {{300, 200}, "#008000"},  {{750, 200}, "#000040"},  {{850, 200}, "#000040"},
      {{100, 700}, "#800000"},  {{300, 700}, "#408000"},  {{100, 1200}, "#800000"}, {{300, 1200}, "#00ff00"},
      {{300, 2000}, "#000000"}, {{700, 1600}, "#800000"}, {{610, 1510}, "#000000"}, {{550, 1600}, "#000000"}};
  for (const auto& [point, color] : probes)
    EXPECT_THAT(PixelAt(point), IsColor(color)) << point.x << ',' << point.y;
}

TEST_F(DrawingTest, AProgressBarFillsFromTheLeftUnderItsHighlight) {
  Material bar(Shader::ProgressBar);
  bar.SetColor(Blue);
  bar.SetFloat("_FillAmount", 0.5f);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 1000, 100}, {.Surface = &bar}); });
  // Half of 1000 is 500, so 450 is filled and 510 is not. (495, 95) is left of 500 too, but in the
  // corner that the rounding cuts off.
  EXPECT_THAT(PixelAt({450, 50}), IsColor(Blue));
  EXPECT_THAT(PixelAt({510, 50}), IsColor(Color::Black()));
  EXPECT_THAT(PixelAt({495, 95}), IsColor(Color::Black())) << "The end is round";

  bar.SetFloat("_HighlightPosition", 0.1f);
  EXPECT_THAT(PixelAt({100, 50}), IsColor("#9999ff"));
  EXPECT_THAT(PixelAt({450, 50}), IsColor(Blue));
}

TEST_F(DrawingTest, ADistanceFieldGetsItsOutlineAndShadow) {
  // Rises from 0 to 1 between x = 250 and x = 750.
  const auto ramp = Texture::FromRawData(2, 1, TextureFormat::Alpha8, Bytes{0, 255});
  Material text(Shader::DistanceField);
  text.SetFloat("_OutlineWidth", 0.1f);
  text.SetColor("_OutlineColor", Green);
  text.SetColor("_UnderlayColor", Blue);
  text.SetFloat("_UnderlayOffsetX", -0.1f);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 1000, 100}, {ramp.get(), &text, Red}); });
  // The field at x is (x - 250) / 500. The points read 0.52, 0.45, 0.35 and 0.28: body, outline,
  // shadow and nothing.
  EXPECT_THAT(PixelAt({510, 50}), IsColor(Red));
  EXPECT_THAT(PixelAt({475, 50}), IsColor(Green));
  EXPECT_THAT(PixelAt({425, 50}), IsColor(Blue));
  EXPECT_THAT(PixelAt({390, 50}), IsColor(Color::Black()));
}

TEST_F(DrawingTest, TransparentThingsSortByOrderThenDistanceBehindOpaqueOnes) {
  AddCamera();
  const Ref<SpriteRenderer> near = AddSprite({0, 0, 1}, Red);
  const Ref<SpriteRenderer> far = AddSprite({0, 0, 2}, Green);
  EXPECT_THAT(PixelAt(_middle), IsColor(Red));
  far->SetSortingOrder(1);
  EXPECT_THAT(PixelAt(_middle), IsColor(Green));

  // The box is nearer than both sprites and opaque; it hides them in spite of far's higher order.
  const Ref<MeshRenderer> box = AddBox({0, 0, 0}, Blue);
  EXPECT_THAT(PixelAt(_middle), IsColor(Blue));
  // A negative scale on one axis reverses the winding of the triangles, which would turn front
  // faces into back faces if nothing made up for it.
  box->Owner().SetLocalScale({-1, 1, 5});
  EXPECT_THAT(PixelAt(_middle), IsColor(Blue)) << "Mirrored, it still shows its near side";
  near->Owner().SetPosition({0, 0, -3});
  near->SetAlpha(0.5f);
  EXPECT_THAT(PixelAt(_middle), IsColor("#800080"));
}

// As between two scenes, when the old one has gone and the new one has yet to draw.
TEST_F(DrawingTest, AFrameWithNothingOnItLeavesTheLastPictureOnTheScreen) {
  const Ref<Camera> old = AddCamera();
  old->SetBackgroundColor(Red);
  EXPECT_THAT(PixelAt(_middle), IsColor(Red));
  // Without a camera the next frame is empty, and an empty frame must not clear the screen.
  old->Owner().DestroyNow();
  EXPECT_THAT(PixelAt(_middle), IsColor(Red));
  const Ref<Camera> next = AddCamera();
  next->SetClear(CameraClear::Depth);
  EXPECT_THAT(PixelAt(_middle), IsColor(Red)) << "A camera that paints nothing is nothing";

  AddSprite({0, 0, 0}, Green);
  EXPECT_THAT(PixelAt(_middle), IsColor(Green));
  EXPECT_THAT(PixelAt({10, 10}), IsColor(Color::Black())) << "What the scene draws, it draws afresh";
  next->SetClear(CameraClear::Color);
  next->SetBackgroundColor(Blue);
  EXPECT_THAT(PixelAt({10, 10}), IsColor(Blue));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
  const Ref<Camera> board = AddCamera(), dragging = AddCamera();
  board->SetCullingMask(MaskOf(0));
  dragging->SetCullingMask(MaskOf(3));
  dragging->SetClear(CameraClear::Depth);
  dragging->SetDepth(1);
  AddBox({0, 0, 0}, Red);
  // The green box is behind the red one, at z 5 against 0. It shows while its camera clears the
  // depth left by the first, is hidden when that depth stays, and shows again when the first
  // camera is off.
  AddBox({0, 0, 5}, Green)->Owner().SetLayer(3);
  EXPECT_THAT(PixelAt(_middle), IsColor(Green));
  dragging->SetClear(CameraClear::Nothing);
  EXPECT_THAT(PixelAt(_middle), IsColor(Red));
  board->SetEnabled(false);
  EXPECT_THAT(PixelAt(_middle), IsColor(Green));
}

TEST_F(DrawingTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  AddCamera();
  const Ref<MeshRenderer> box = AddBox({0, 0, 0}, Red);
  const Ref<Material> own = box->OwnMaterial();
  EXPECT_EQ(_opaque->GetColor(), Color::White());
  EXPECT_THAT(PixelAt(_middle), IsColor(Red));
  box->SetMaterial(_opaque);
  // Giving the renderer a shared material destroys the one it owned, which empties references to
  // it.
  EXPECT_FALSE(own);
  EXPECT_THAT(PixelAt(_middle), IsColor(Color::White()));
}

TEST_F(DrawingTest, ACameraRendersOnceIntoATransparentSmoothTexture) {
  const Ref<Camera> camera = AddCamera();
  const Ref<MeshRenderer> box = AddBox({0, 1, 0}, Red);
  box->Owner().SetEulerAngles({0, 0, 30});
  const auto picture = std::make_shared<RenderTexture>(450, 450);
  // The picture is 2 × 2 = 4 units high and is shown 1080 high, 270 to the unit. The box at y = 1
  // is thus at 540 + 270 = 810.
  camera->SetOrthographicSize(2);
  camera->SetBackgroundColor(Color::White().WithAlpha(0));
  camera->SetTargetTexture(picture);
  camera->Render();
  // Camera and box go before the picture is shown, so the texture has to keep what the one Render
  // drew into it.
  camera->Owner().DestroyNow();
  box->Owner().DestroyNow();

  ShowOverlay([&](DrawList& list) {
    AddRect(list, {0, 0, 1080, 1080}, {.Tint = Blue});
    AddRect(list, {0, 0, 1080, 1080}, {picture.get()});
  });
  EXPECT_THAT(PixelAt({540, 810}), IsColor(Red));
  EXPECT_THAT(PixelAt({540, 270}), IsColor(Blue));
  const Bitmap screen = Capture();
  // Counts pixels with both red and blue in them: the slanted edges of the turned box, where
  // smoothing mixes it with what lies behind.
  int blended = 0;
  for (size_t i = 0; i < screen.Rgba.size(); i += 4)
    blended += screen.Rgba[i] > 40 && screen.Rgba[i + 2] > 40;
  EXPECT_GT(blended, 100);
}

TEST_F(DrawingTest, AnEnabledCameraKeepsItsTextureUpToDateAndThenRests) {
  const auto picture = std::make_shared<RenderTexture>(64, 64);
  AddCamera()->SetTargetTexture(picture);
  const Ref<SpriteRenderer> sprite = AddSprite({0, 0, 0}, Red);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 1000, 1000}, {picture.get()}); });
  EXPECT_THAT(PixelAt({500, 500}), IsColor(Red));
  sprite->SetColor(Green);
  EXPECT_THAT(PixelAt({500, 500}), IsColor(Green));
  // Nothing has changed since the last pixel was read, so neither the camera nor the screen draws.
  EXPECT_EQ(GetWindow().Draw().DrawCalls, 0);
}

TEST_F(DrawingTest, LitTilesShowTheirColourTheirSymbolAndADarkerEdge) {
  const SampleBoard board(5, 8);
  Screenshot("board");
  // A tile's position is its centre; half its height leads up to the top face, from which the
  // offsets below are measured.
  const Vector3 top = board.TopTile->Owner().Position() + Vector3(0, SampleBoard::TileHeight / 2, 0);
  const auto colorAt = [&](Vector3 offset) { return PixelAt(board.View->WorldToScreenPoint(top + offset)); };
  const Color body = board.TopTile->GetMesh()->Look().Body;
  EXPECT_THAT(colorAt({0.17f, 0, 0.17f}), IsColor(body));
  EXPECT_THAT(colorAt({0.12f, 0, -0.15f}), IsColor(Lerp(body, Color::White(), 0.8f)))
      << "The triangle's foot";
  // Below the top and toward the viewer, this point is on the front side, whose red must stay
  // under 85 percent of the body's.
  EXPECT_LT(colorAt({0, -0.07f, -0.44f}).R, ToColor32(body).R * 0.85f);
  // The first cell holds no tile, and its floor, which has no symbol, is drawn by the printed tiles' program.
  const auto floorAt = [&](Vector3 offset) {
    return PixelAt(board.View->WorldToScreenPoint(Vector3(-2, 0, -2) + offset));
  };
  EXPECT_EQ(floorAt({0, 0, 0}), floorAt({0.3f, 0, 0.3f})) << "A plain floor shows no symbol";
}

TEST_F(DrawingTest, OnlyWhatChangedIsDrawnAgain) {
  const SampleBoard board(5, 8);
  const DrawReport first = GetWindow().Draw();
  RunFrames(3);
  EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty());

  board.TopTile->Owner().SetLocalScale(Vector3(0.9f));
  const DrawReport partial = GetWindow().Draw();
  EXPECT_GT(partial.DrawCalls, 0);
  EXPECT_LT(partial.DrawCalls, first.DrawCalls / 3);
  EXPECT_LT(partial.Area.Width * partial.Area.Height, first.Area.Width * first.Area.Height / 20);
}

// A revision stands for the vertices: while it stays, they are taken to be the same, so they are not read
// for the comparison, and a new one shows the vertices as they are.
TEST_F(DrawingTest, AShapeWithARevisionIsDrawnAgainWhenTheRevisionChanges) {
  const std::vector<uint16_t> indices{0, 1, 2, 0, 2, 3};
  std::vector<Vertex> quad;
  for (const Vector2 corner : QuadCorners) quad.push_back({Vector3(corner * 100.0f, 0), ToColor32(Red)});
  uint64_t revision = NextRevision();
  ShowOverlay([&](DrawList& list) { list.AddTriangles(quad, indices, Matrix4(1), {}, revision); });
  EXPECT_THAT(PixelAt({50, 50}), IsColor(Red));
  EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty());

  // The vertices change under an unchanged revision, so the old red stays on the screen. Whoever
  // edits vertices has to take a new revision to have them shown.
  for (Vertex& vertex : quad) vertex.Tint = ToColor32(Blue);
  EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty());
  revision = NextRevision();
  EXPECT_FALSE(GetWindow().Draw().Area.IsEmpty());
  EXPECT_THAT(PixelAt({50, 50}), IsColor(Blue));
}

TEST_F(DrawingTest, AMeshComingOnALaterCameraRedrawsTheShapesOfThatPassAlone) {
  const Vector2Int size{180, 390};
  GetWindow().Resize(size);
  const Ref<Camera> board = AddCamera(), dragging = AddCamera();
  board->SetCullingMask(MaskOf(0));
  dragging->SetCullingMask(MaskOf(3));
  dragging->SetClear(CameraClear::Depth);
  dragging->SetDepth(1);
  // The boxes are at y = 4, far from the lifted one at y = -3, so redrawing them would show in the
  // area and in the draw calls.
  for (int i = 0; i < 8; ++i) AddBox({i - 3.5f, 4, 0}, Red);
  const Ref<SpriteRenderer> shadow = AddSprite({2, -3, 0}, Green);
  shadow->Owner().SetLayer(3);
  const Ref<MeshRenderer> lifted = AddBox({2, -3, -1}, Blue);
  lifted->Owner().SetLayer(3);
  lifted->SetEnabled(false);
  ShowOverlay([&](DrawList& list) { AddRect(list, {0, 0, 200, 100}, {.Tint = Blue.WithAlpha(0.5f)}); });
  const DrawReport first = GetWindow().Draw();

  lifted->SetEnabled(true);
  const DrawReport lifting = GetWindow().Draw();
  EXPECT_LT(lifting.Area.Width * lifting.Area.Height, first.Area.Width * first.Area.Height / 10);
  EXPECT_LT(lifting.DrawCalls, first.DrawCalls / 2);
  const Bitmap patched = Capture();
  // Going to half the size and back makes everything be drawn afresh, as a measure for the patched
  // picture.
  GetWindow().Resize(size / 2);
  GetWindow().Draw();
  GetWindow().Resize(size);
  EXPECT_TRUE(patched.Rgba == Capture().Rgba);
}

// Each mark is a print, and the area is its own column: the difference names the columns redrawn.
TEST(PlanTraceTest, TheDifferenceCoversWhatAppearedVanishedChangedOrMoved) {
  const auto trace = [](std::vector<uint64_t> prints) {
    PlanTrace made;
    for (size_t i = 0; i < prints.size(); ++i) made.Add(prints[i], {static_cast<int>(i), 0, 1, 1});
    return made;
  };
  const auto columns = [](int first, int last) { return PixelRect{first, 0, last - first + 1, 1}; };
  struct Case {
    std::vector<uint64_t> Before, After;
    PixelRect Expected;
  } const cases[] = {
      {{7, 8, 9}, {7, 8, 9}, {}},
      {{7, 8, 9}, {7, 8, 5}, columns(2, 2)},        // Changed at the end.
      {{7, 8, 9, 4}, {7, 9, 8, 4}, columns(1, 2)},  // Two swapped, after an equal beginning.
      {{7, 8, 9, 4}, {7, 9, 4}, columns(1, 1)},     // One gone: the rest keep their order.
      {{7, 9, 4}, {7, 8, 9, 4}, columns(1, 1)},     // One new.
      {{7, 9}, {0, 7, 9}, columns(0, 0)},           // A print of zero is a print like any other.
      {{7, 0, 9}, {0, 7, 9}, columns(0, 1)},
      {{}, {7}, columns(0, 0)},
  };
  for (const Case& test : cases) {
    const PlanTrace before = trace(test.Before), after = trace(test.After);
    // Prints are matched in order and not by area: when 8 goes from {7, 8, 9, 4}, the 9 and the 4
    // change columns, yet column 1 alone is named.
    EXPECT_EQ(after.DifferenceFrom(before).Bounds(), test.Expected)
        << ::testing::PrintToString(test.Before) << " to " << ::testing::PrintToString(test.After);
  }
}

TEST(RedrawAreaTest, ChangesFarApartStayApartAndThoseCloseTogetherAreJoined) {
  // Rectangles 2 pixels apart become one, with the gap inside it; those 190 and more apart stay
  // two. An empty one must not stretch the area to (50, 50).
  struct Case {
    const char* Name;
    std::vector<PixelRect> Added, Expected;
  } const cases[] = {
      {"far apart", {{0, 0, 10, 10}, {200, 300, 10, 10}}, {{0, 0, 10, 10}, {200, 300, 10, 10}}},
      {"side by side", {{0, 0, 10, 10}, {12, 0, 10, 10}}, {{0, 0, 22, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"empty", {{0, 0, 10, 10}, {50, 50, 0, 10}}, {{0, 0, 10, 10}}},
      // The third joins the first, and what they made then reaches the second.
      {"grown", {{0, 0, 100, 100}, {0, 150, 100, 100}, {0, 100, 100, 50}}, {{0, 0, 100, 250}}},
  };
  for (const Case& test : cases) {
    RedrawArea area;
    for (const PixelRect& rect : test.Added) area.Add(rect);
    EXPECT_EQ(area.Parts(), test.Expected) << test.Name;
  }

  RedrawArea scattered;
  PixelRect all;
  // Forty specks, seven to a row and 300 apart, press on the limit for parts. However they are
  // joined, the bounds must still cover them all and no more.
  for (int i = 0; i < 40; ++i) {
    const PixelRect speck{(i % 7) * 300, (i / 7) * 300, 30, 30};
    scattered.Add(speck);
    all = all.United(speck);
  }
  EXPECT_LE(scattered.Parts().size(), RedrawArea::MaxParts);
  EXPECT_EQ(scattered.Bounds(), all);
}

TEST_F(DrawingTest, PatchedPicturesEqualThoseDrawnAfresh) {
  const Vector2Int size{180, 390};
  GetWindow().Resize(size);
  const Ref<Camera> camera = AddCamera();
  std::mt19937 random(7);
  const auto any = [&](float reach) { return std::uniform_real_distribution(-reach, reach)(random); };
  std::vector<Ref<Renderer>> things;
  for (int i = 0; i < 10; ++i) {
    // Braces fix the order in which the numbers are drawn from the seeded sequence, so a failing
    // step comes back on the next run.
    const Vector3 place{any(1), any(1), any(1)};
    const Color color{i * 0.1f, 1 - i * 0.1f, 0.5f, 0.7f};
    things.push_back(i % 4 ? Ref<Renderer>(AddSprite(place, color)) : AddBox(place, color));
  }
  Rect clip{0, 0, 600, 2000}, mask{400, 1000, 300, 300}, layered{200, 800, 300, 300};
  float opacity = 0.7f;
  ShowOverlay([&](DrawList& list) {
    list.PushClip(clip.Min(), clip.Max(), Matrix4(1));
    list.PushLayer(opacity);
    AddRect(list, layered, {.Tint = Red});
    AddRect(list, {300, 900, 300, 300}, {.Tint = Green.WithAlpha(0.8f)});
    list.PopLayer();
    list.BeginMask();
    AddRect(list, mask, {.Surface = &_rounded}, {150, 150, 80, 0});
    list.EndMask();
    AddRect(list, {0, 0, 1080, 2340}, {.Tint = Blue.WithAlpha(0.3f)});
  });

  // Ten kinds of change take turns, so 80 steps make each of them eight times.
  for (int step = 0; step < 80; ++step) {
    Renderer& thing = *things[random() % things.size()];
    const Action changes[] = {
        [&] { thing.Owner().SetPosition({any(1), any(1), any(1)}); },
        // Two at once, which are redrawn apart when they lie far from each other.
        [&] {
          thing.Owner().SetPosition({any(1), any(1), any(1)});
          things[(step + 5) % things.size()]->Owner().SetPosition({any(1), any(1), any(1)});
        },
        [&] { thing.Owner().SetEulerAngles({0, 0, any(90)}); },
        [&] { thing.SetSortingOrder(static_cast<int>(any(3))); },
        [&] { thing.SetEnabled(!thing.IsEnabled()); },
        [&] { clip.width = 600 + any(100); },
        [&] { mask.y = 1000 + any(200); },
        [&] { layered.x = 200 + any(200); },
        [&] { opacity = 0.6f + any(0.3f); },
        [&] { camera->Owner().SetPosition({any(1), 0, -10}); },
    };
    changes[step % std::size(changes)]();
    // This picture is patched on top of the one before; the resizing there and back then draws the
    // same state from nothing, and the two must agree byte for byte.
    const Bitmap patched = Capture();
    GetWindow().Resize(size / 2);
    GetWindow().Draw();
    GetWindow().Resize(size);
    ASSERT_TRUE(patched.Rgba == Capture().Rgba) << "step " << step;
  }
}

}  // namespace
}  // namespace plumbay
