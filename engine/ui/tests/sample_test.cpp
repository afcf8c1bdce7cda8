/*
 * Loads the sample interface, fills it with text, rows and a small lit scene, and checks it at two
 * window sizes. The fixture prepares everything in its constructor; the test then draws, samples
 * two pixels and confirms that an idle window redraws nothing.
 */
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/rounded_box_mesh.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/tests/ui_test.h"
#include "engine/ui/text/text.h"

namespace plumbay {
namespace {

class SampleTest : public UiTest {
 protected:
  SampleTest() {
    Assets::AddFolder("content");
    _root = Instantiate(Assets::Load<SceneObject>("sample"));
    Get<Text>("arabic")->SetText(ShapeArabicLine("ميناء هادئ"));
    for (int number = 1; number <= 20; ++number) {
      // The sample's own row serves as the first, and the other nineteen are copies of it under
      // the same parent.
      const Ref<RectTransform> row =
          number == 1 ? Get("row") : Instantiate(Get("row"), &Get("rows")->Owner());
      row->GetComponentInChildren<Text>()->SetText(fmt::format("Level {}", number));
    }
    Get<ScrollView>("list")->SetNormalizedPosition(AxisY, 0.8f);
    AddTiles();
  }

  void AddTiles() {
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(238, 244, 251));
    camera->Owner().SetEulerAngles({50, 0, 0});
    // The rotation must be set first, since the offset is turned by it.
    camera->Owner().SetPosition(camera->Owner().Rotation() * Vector3(0, -2, -10));
    const Color colors[] = {{1, 0.5f, 0.3f}, {0.3f, 0.75f, 0.5f}, {0.55f, 0.45f, 0.95f}};
    // The stacks hold 2, 3 and 4 tiles. Those of one stack share a mesh, and a step of 0.19 leaves
    // 0.01 between tiles 0.18 thick.
    for (int stack = 0; stack < 3; ++stack) {
      _tiles.push_back(std::make_shared<RoundedBoxMesh>(RoundedBoxMesh::Shape{.Size = {1, 0.18f, 1}},
                                                        MeshLook{colors[stack]}));
      for (int level = 0; level < stack + 2; ++level) {
        const Ref<SceneObject> tile = SceneObject::Create("tile");
        tile->SetPosition({(stack - 1) * 1.3f, level * 0.19f, 0});
        const Ref<MeshRenderer> renderer = tile->AddComponent<MeshRenderer>();
        renderer->SetMesh(_tiles.back());
        renderer->SetMaterial(_lit);
      }
    }
  }

  std::vector<std::shared_ptr<Mesh>> _tiles;
  std::shared_ptr<Material> _lit = std::make_shared<Material>(Shader::Lit, BlendMode::Opaque);
};

TEST_F(SampleTest, IsDrawnAtAnyWindowSizeAndNotAgainWhileIdle) {
  for (const int width : {450, 1080}) {
    // Multiplying before dividing keeps the proportions in whole numbers: 450 gives 975, whereas
    // 2340 / 1080 alone would round down to 2.
    UseDevice(ScreenMetrics::Phone(), {width, width * 2340 / 1080});
    RunFrames(2);
    Screenshot(fmt::format("sample_{}", width));
    EXPECT_THAT(PixelAt(BoundsOf("play").Min() + Vector2(40)), IsColor("#2E86ED"));
    EXPECT_THAT(PixelAt(BoundsOf("list").Min() + Vector2(5)), IsColor("#EEF4FB"));

    // This draw takes up what is still pending, so the next one must find an empty area.
    GetWindow().Draw();
    RunFrames(2);
    EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty());
  }
}

}  // namespace
}  // namespace plumbay
