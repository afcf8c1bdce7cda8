/*
 * Checks that two layout components fit themselves to the device: the sparks move and scale, and
 * the pagination narrows. The scene comes from a JSON layout written to a temporary folder, so the
 * components are created by name, as in real content.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/register_types.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/ui/layout/tournaments_layout_components.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

// Sparks at the defaults, and a 328-wide pagination in a root 320 wide.
constexpr const char* Layout = R"({"components": {"RectTransform": {"size": [320, 600]}}, "children": [
  {"name": "Sparks", "components": {"RectTransform": {"size": 10}, "TournamentsParticlesLayoutComponent": {}}},
  {"name": "Pages", "components": {"RectTransform": {"size": [328, 40]}, "ScalerPaginationElement": {}}}]})";

class TournamentsLayoutTest : public RenderTest {
 protected:
  // The types are registered before anything is loaded, since the layout refers to them by name.
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // folder is added.
  TournamentsLayoutTest() {
    RegisterUiTypes();
    RegisterTournamentsTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "layout.json") << Layout;
    Assets::AddFolder(folder);
  }
  // Builds a new scene on each call; a test picks its device first, so the components start out
  // with it.
  Ref<SceneObject> Make() { return Instantiate(Assets::Load<SceneObject>("layout")); }
};

TEST_F(TournamentsLayoutTest, OnAPhoneTheSparksSitLowAndANarrowRootNarrowsThePages) {
  const Ref<SceneObject> root = Make();
  const RectTransform& sparks = *root->Find("Sparks")->GetComponent<RectTransform>();
  EXPECT_EQ(sparks.AnchoredPosition(), Vector2(0, -21));
  EXPECT_EQ(sparks.Owner().LocalScale(), Vector3(1));
  // The pages are 328 wide in a root of 320, so they are narrowed to 280; the height is untouched.
  EXPECT_EQ(root->Find("Pages")->GetComponent<RectTransform>()->Size(), Vector2(280, 40));
}

TEST_F(TournamentsLayoutTest, OnATabletInLandscapeTheSparksGrowAndThePagesKeepTheirWidth) {
  // The layout is the same as on the phone, so the differences come from the device alone.
  UseDevice(ScreenMetrics::Tablet(), {1024, 768});
  const Ref<SceneObject> root = Make();
  const RectTransform& sparks = *root->Find("Sparks")->GetComponent<RectTransform>();
  EXPECT_EQ(sparks.AnchoredPosition(), Vector2(0, -32));
  EXPECT_EQ(sparks.Owner().LocalScale(), Vector3(1.25f, 1.3f, 1));
  EXPECT_EQ(root->Find("Pages")->GetComponent<RectTransform>()->Size(), Vector2(328, 40));
}

}  // namespace
}  // namespace plumbay
