/*
 * Renders a text in front of a camera and checks the pixels it leaves, then how its meshes and
 * font data last. The fixture sets up one camera and one text, and InkAt finds a point of the
 * first glyph through the text's own layout, so the tests hold no screen coordinates. The last
 * test goes to a glyph atlas directly and draws nothing.
 */
#include "engine/text/text_3d.h"

#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/rounded_box_mesh.h"
#include "engine/text/register_types.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class Text3DTest : public RenderTest {
 protected:
  Text3DTest() {
    RegisterTextTypes();
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition({0, 0, -10});
    text = SceneObject::Create("Text")->AddComponent<Text3D>();
    text->SetFontSize(4);
  }

  // The colour at a point of the first glyph's ink box, given as shares from its bottom left.
  Color32 InkAt(Vector2 share) {
    const PlacedGlyph& glyph = text->Layout().Glyphs.at(0);
    const Rect ink = glyph.Face->InkOf(glyph.Glyph);
    // The ink box is in shares of the font size, hence the scaling. The result is passed on as a
    // world point, which holds only while the text's object stays unmoved at the origin.
    const Vector2 local = glyph.Origin + (ink.Min() + share * ink.Size()) * text->FontSize();
    return PixelAt(Vector2(camera->WorldToScreenPoint(Vector3(local, 0))));
  }

  Ref<Camera> camera;
  Ref<Text3D> text;
};

TEST_F(Text3DTest, DrawsUprightInItsColourAndFades) {
  text->SetText("L");
  text->SetColor({1, 0, 0, 1});
  // The upper right of an L's box is empty, so this reads what lies behind the text. The points at
  // 0.1 across and at 0.05 up fall on its stem and its foot.
  const Color32 background = InkAt({0.8f, 0.8f});
  EXPECT_THAT(background, testing::Not(IsColor("#ff0000")));
  EXPECT_THAT(InkAt({0.1f, 0.8f}), IsColor("#ff0000"));
  EXPECT_THAT(InkAt({0.8f, 0.05f}), IsColor("#ff0000"));

  text->SetAlpha(0.5f);
  EXPECT_THAT(InkAt({0.1f, 0.8f}), IsColor(Lerp(ToColor(background), Color{1, 0, 0, 1}, 0.5f)));
}

TEST_F(Text3DTest, AMeshInFrontHidesItUnlessItIsToStayReadable) {
  text->SetText("L");
  text->SetColor({1, 0, 0, 1});
  // The renderer does not own them.
  const auto box = std::make_shared<RoundedBoxMesh>(RoundedBoxMesh::Shape{});
  const auto opaque = std::make_shared<Material>(Shader::Unlit, BlendMode::Opaque);
  const Ref<MeshRenderer> wall = SceneObject::Create("Wall")->AddComponent<MeshRenderer>();
  // Between the camera at z -10 and the text at z 0, and wide enough to cover the whole text.
  wall->Owner().SetPosition({0, 0, -2});
  wall->Owner().SetLocalScale({50, 50, 0.1f});
  wall->SetMesh(box);
  wall->SetMaterial(opaque);
  wall->OwnMaterial()->SetColor({0, 0, 1, 1});
  EXPECT_THAT(InkAt({0.1f, 0.8f}), IsColor("#0000ff"));

  text->SetHiddenByMeshes(false);
  EXPECT_THAT(InkAt({0.1f, 0.8f}), IsColor("#ff0000"));
  EXPECT_THAT(InkAt({0.8f, 0.8f}), IsColor("#0000ff"));
}

TEST_F(Text3DTest, OutlivesTheBundleOfItsFont) {
  text->SetText("mi");
  const float regularWidth = text->PreferredSize().x;
  const Ref<Bundle> bundle = Bundle::FromBytes(
      MakeBundle({{"heavy.otf", ReadTextFile(ShippedFolder() / "fonts/Inter-Black.otf").value()},
                  {"broken.ttf", "no font"}}));
  EXPECT_FALSE(bundle->Assets().Load<Font>("broken"));
  EXPECT_FALSE(Font::FromBytes({1, 2, 3}));
  // Each failed load gives an empty reference and logs one line, in the order of the two calls
  // above.
  EXPECT_THAT(TakeLog(),
              testing::ElementsAre(testing::HasSubstr("broken.ttf"), testing::HasSubstr("not a font")));

  text->SetFont(bundle->Assets().Load<Font>("heavy"));
  EXPECT_GT(text->PreferredSize().x, regularWidth);
  bundle->Unload(Bundle::Objects::Destroy);
  // The layout made from the heavy font still holds its faces, so it can be drawn although the
  // font object is gone.
  EXPECT_THAT(InkAt({0.1f, 0.5f}), IsColor("#ffffff"));

  // "mi" has no tags, so this changes nothing in the text itself; it only drops the kept faces.
  // The next measurement finds the font gone and takes the default one, which gives the first
  // width again.
  text->SetRichText(false);
  EXPECT_EQ(text->PreferredSize().x, regularWidth);
}

TEST_F(Text3DTest, AFullAtlasLeavesOlderMeshesTheirPage) {
  GlyphAtlas atlas(128);
  const auto meshOf = [&](const char* letters) {
    text->SetText(letters);
    return atlas.MakeMesh(text->Layout(), Color::White());
  };
  const TextMesh first = meshOf("AB");
  // A and B are already on the page and C still fits, so no new page is begun.
  EXPECT_EQ(meshOf("BA C").Page, first.Page);

  // Ten further letters do not fit on the page of 128 texels, so the whole mesh, 4 quad corners
  // for each letter, moves to one of 256. The first mesh keeps the page its coordinates were made
  // for.
  const TextMesh tooMany = meshOf("MNOPQRSTUV");
  EXPECT_EQ(tooMany.Quads.size(), 40u);
  EXPECT_EQ(tooMany.Page->Width(), 256);
  EXPECT_EQ(first.Page->Width(), 128);
}

}  // namespace
}  // namespace plumbay
