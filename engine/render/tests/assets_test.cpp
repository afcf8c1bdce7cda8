/*
 * Runs pictures, templates and bundles through the asset loader and checks what comes out, from
 * options and pixels to the log. The folder tests write their files with Put, call Mount, and then
 * load by name without the ending. The bundle test packs its files in memory, and the others call
 * the texture and image functions directly. Damaged pictures have to end in a line in the log, raw
 * data that does not fit in an exception.
 */
#include "engine/assets/assets.h"

#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/tests/sample_images.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RenderAssetsTest : public RenderTest {
 protected:
  void Put(const std::string& name, ByteSpan bytes) {
    // WriteFile's result is true on failure. A failed assertion returns from Put only, so the test
    // goes on.
    ASSERT_FALSE(WriteFile(Folder() / "assets" / name, bytes));
  }
  void Put(const std::string& name, std::string_view text) { Put(name, AsBytes(text)); }
  void Mount() { Assets::AddFolder(Folder() / "assets"); }
};

TEST_F(RenderAssetsTest, APictureLoadsAsASpriteOrATextureWithItsOptions) {
  Put("panel.png", SamplePng());
  Put("panel.meta", R"({"border": [1, 2, 3, 4], "pixelsPerUnit": 8, "wrap": "Repeat"})");
  Put("photo.jpg", SampleJpeg());
  Put("typo.png", SamplePng());
  // An option that is not known, here borders for border, makes the load come back empty.
  Put("typo.meta", R"({"borders": 1})");
  Mount();

  const Ref<Sprite> panel = Assets::Load<Sprite>("panel");
  EXPECT_EQ(panel->Border(), (SpriteBorder{1, 2, 3, 4}));
  EXPECT_EQ(panel->PixelsPerUnit(), 8);
  EXPECT_EQ(Assets::Load<Texture>("panel")->Wrap(), TextureWrap::Repeat);
  const ByteSpan photo = Assets::Load<Texture>("photo")->Pixels();
  EXPECT_THAT((Color32{photo[0], photo[1], photo[2], photo[3]}), IsColor(SampleColor));
  EXPECT_FALSE(Assets::Load<Sprite>("typo"));
}

TEST_F(RenderAssetsTest, ATemplateNamesItsCameraMeshMaterialAndSymbol) {
  Put("symbol.png", SamplePng());
  Put("plain.json", R"({"type": "Material", "shader": "Lit", "blend": "Opaque", "floats": {"_Gloss": 0}})");
  Put("tile.json", R"({"type": "RoundedBoxMesh", "shape": {"size": [2, 0.5, 2], "symbolOffset": [0.5, 0]},
                       "look": {"color": "#00ff00", "symbol": "symbol"}})");
  // The camera looks at the origin: 8 up and 6 back need a tilt of atan(8 / 6) = 53.13 degrees.
  // Its mask lists layer 4, where the tile is.
  Put("stage.json", R"({"children": [
    {"name": "Eye", "position": [0, 8, -6], "rotation": [53.13, 0, 0],
     "components": {"Camera": {"main": true, "cullingMask": [0, 4]}}},
    {"name": "Tile", "layer": 4, "components": {"MeshRenderer": {"mesh": "tile", "material": "plain"}}}]})");
  Mount();
  const Ref<SceneObject> stage = Instantiate(Assets::Load<SceneObject>("stage"));

  const auto expectTile = [&] {
    // The top face is at y = 0.5 / 2 = 0.25, and the symbol sits at x = 0.5 by its offset; at -0.5
    // the plain body shows.
    EXPECT_THAT(PixelAt(Camera::Main()->WorldToScreenPoint({0.5f, 0.25f, 0})), IsColor(SampleColor));
    EXPECT_THAT(PixelAt(Camera::Main()->WorldToScreenPoint({-0.5f, 0.25f, 0})), IsColor("#00ff00"));
  };
  expectTile();
  UseDevice(ScreenMetrics::Tablet());  // The new device needs the pixels that the first one let go.
  expectTile();

  // A quarter turn about x swaps height and depth, so 2 × 0.5 × 2 becomes 2 × 2 × 0.5.
  stage->Find("Tile")->SetEulerAngles({90, 0, 0});
  const Bounds bounds = stage->GetComponentInChildren<MeshRenderer>()->WorldBounds();
  EXPECT_LT(glm::distance(bounds.Size(), Vector3(2, 2, 0.5f)), 1e-4f);
}

TEST_F(RenderAssetsTest, OneSpriteOfABundleIsUnloadedWhileTheRestStay) {
  const std::string png(AsText(SamplePng()));
  const Ref<Bundle> bundle = Bundle::FromBytes(MakeBundle({{"cup.png", png}, {"medal.png", png}}));
  const Ref<Sprite> cup = bundle->Assets().Load<Sprite>("cup"),
                    medal = bundle->Assets().Load<Sprite>("medal");
  const Ref<Texture> medalTexture = bundle->Assets().Load<Texture>("medal");
  EXPECT_TRUE(Bundle::UnloadAsset(*cup));
  EXPECT_FALSE(cup);
  EXPECT_TRUE(medal && medalTexture);
  const Ref<Sprite> again = bundle->Assets().Load<Sprite>("cup");
  EXPECT_TRUE(again);

  // After the bundle, by the texture that the sprite holds.
  bundle->Unload(Bundle::Objects::Keep);
  EXPECT_TRUE(medal && again);
  // Unloading a texture takes the sprite that uses it along; the second cup has another texture
  // and stays.
  EXPECT_TRUE(Bundle::UnloadAsset(*medalTexture));
  EXPECT_FALSE(medal || medalTexture);
  EXPECT_TRUE(again);
  EXPECT_FALSE(Bundle::UnloadAsset(*Assets::Load<Sprite>("art/icons/play")));  // Shipped.
}

TEST_F(RenderAssetsTest, DamagedPicturesAreRefusedWithOneLine) {
  const Bytes png = SamplePng(), jpeg = SampleJpeg();
  Bytes huge = png;
  // A PNG's width is big-endian in bytes 16 to 19, so this makes it at least 0x7f0000 = 8323072
  // pixels.
  huge[17] = 0x7f;
  const std::pair<Bytes, const char*> cases[] = {
      {{}, "neither PNG nor JPEG"},
      {ToBytes("GIF89a and so on"), "neither PNG nor JPEG"},
      {Bytes(png.begin(), png.begin() + 50), "refused"},
      {Bytes(jpeg.begin(), jpeg.end() - 4), "cut short"},
      {huge, "too large"},
  };
  for (const auto& [file, complaint] : cases) {
    EXPECT_FALSE(Texture::Decode(file));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(complaint)));
  }
}

TEST_F(RenderAssetsTest, APictureDamagedPastItsHeadersIsRefusedWhenItsPixelsAreNeeded) {
  Bytes png = SamplePng();
  const size_t data = AsText(png).find("IDAT");
  ASSERT_NE(data, std::string_view::npos);
  // The 4 skips the chunk's type, so the start of the compressed data is spoilt while the headers
  // can still be read.
  std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(data) + 4, 8, uint8_t{0xee});
  const std::shared_ptr<Texture> texture = Texture::Decode(png);
  ASSERT_TRUE(texture);
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The second round needs the pixels again after they were dropped, yet the log below holds a
  // single refusal.
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT(texture->Pixels(), Each(0));
    EXPECT_EQ(texture->Pixels().size(), 4u * texture->Width() * texture->Height());
    texture->DropDecodedPixels();
  }
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("refused")));
}

TEST_F(RenderAssetsTest, ALargePictureDecodesToTheSamePixelsItWasSavedWith) {
  // Rows of an odd length in bytes, over several steps of the pages handed back as they are copied.
  Bitmap bitmap{601, 500};
  for (int i = 0; i < bitmap.Width * bitmap.Height; ++i) {
    const auto x = static_cast<uint8_t>(i % bitmap.Width), y = static_cast<uint8_t>(i / bitmap.Width);
    bitmap.Rgba.insert(bitmap.Rgba.end(), {x, y, static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(x + y)});
  }
  EXPECT_EQ(DecodeImage(EncodePng(bitmap)).Rgba, bitmap.Rgba);
}

TEST_F(RenderAssetsTest, RawDataMustFitItsTexture) {
  // Five pixels need two blocks of 4 × 4 at 16 bytes each, 32 in all; more is accepted, 31 is too
  // few.
  EXPECT_NO_THROW(Texture::FromRawData(5, 4, TextureFormat::Etc2Rgba8, Bytes(32 + 16)));
  EXPECT_THROW(Texture::FromRawData(5, 4, TextureFormat::Etc2Rgba8, Bytes(31)), std::invalid_argument);
  // The product, 16 pixels of 4 bytes, would match the 64 given, so the sign has to be checked by
  // itself.
  EXPECT_THROW(Texture::FromRawData(-4, -4, TextureFormat::Rgba32, Bytes(64)), std::invalid_argument);
  // Two pixels take the 8 bytes given, but 3 + 2 passes the width of 4.
  EXPECT_THROW(Texture(4, 4).SetPixels({3, 0, 2, 1}, Bytes(8)), std::invalid_argument);
  EXPECT_THROW(Texture(4, 4).SetPixels({0, 0, 2, 1}, Bytes(7)), std::invalid_argument);
}

}  // namespace
}  // namespace plumbay
