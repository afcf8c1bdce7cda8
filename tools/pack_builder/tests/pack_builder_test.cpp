#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/register_types.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/render_support/render_test.h"
#include "tests/support/temp_folder.h"
#include "tools/pack_builder/pack_source.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

class PackBuilderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    RegisterUiTypes();
  }
};

TEST_F(PackBuilderTest, ABuiltPackLoadsAndItsTemplateInstantiates) {
  const Ref<Bundle> bundle = Bundle::FromBytes(BuiltPack("pack_builder_sample"));
  ASSERT_TRUE(bundle);
  // Asset names keep their folder but lose the extension.
  EXPECT_THAT(bundle->Assets().Names(),
              testing::UnorderedElementsAre("art/card", "button", "notes", "window"));
  EXPECT_EQ(bundle->Assets().Load<TextAsset>("notes")->Text(), "A pack may carry plain text.\n");

  const Ref<SceneObject> window = Instantiate(bundle->Assets().Load<SceneObject>("window"));
  ASSERT_TRUE(window);
  const Ref<Sprite> card = window->GetComponent<Image>()->GetSprite();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Size(), Vector2(48, 32));  // Drawn at the SVG's own pixel size, with its options.
  EXPECT_EQ(card->Border(), (SpriteBorder{12, 12, 12, 12}));
  EXPECT_EQ(window->Find("Ok/Face")->GetComponent<Image>()->GetColor(), Color::Parse("#2E86ED").value());
  EXPECT_TRUE(window->Find("Play")->GetComponent<Image>()->GetSprite());  // Shipped with the game.
}

TEST_F(PackBuilderTest, ADamagedPackGivesNoBundle) {
  const Bytes whole = BuiltPack("pack_builder_sample");
  // The cut copy keeps only the first half, and so loses the zip's directory, which stands at the
  // end.
  Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)), flipped = whole;
  // Changes bytes 30, 127, 224 and so on; an xor with a value other than zero always alters the
  // byte.
  for (size_t index = 30; index < flipped.size(); index += 97) flipped[index] ^= 0x5a;
  EXPECT_FALSE(Bundle::FromBytes(cut));
  EXPECT_FALSE(Bundle::FromBytes(flipped));
}

TEST(PackSourceTest, RefusesWhatABundleCouldNotLoadNamingTheFile) {
  // Gives the same text for any picture, so the SVG files here need no real content.
  const auto draw = [](const std::filesystem::path&) { return std::string("png"); };
  const auto build = [&](const std::map<std::string, std::string>& files) {
    TempFolder folder;
    // WriteFile returns an error, so false means that the file was written.
    for (const auto& [name, content] : files) EXPECT_FALSE(WriteFile(folder.Path() / name, AsBytes(content)));
    return ReadPackSource(folder.Path(), draw);
  };
  // A map is ordered by name, so the order of the keys is fixed whatever order the folder is
  // walked in. The comment in b.json must not stop it from parsing.
  EXPECT_THAT(
      build({{"a/logo.svg", "<svg/>"}, {"b.json", "// fine\n{}"}, {".hidden", "x"}, {"README.md", "x"}}),
      ElementsAre(Key("a/logo.png"), Key("b.json")));
  EXPECT_THAT([&] { build({{"bad.json", "{\"a\": }"}}); }, ThrowsMessage<PackError>(HasSubstr("bad.json")));
  // Looks only for the end of the message, because the two files may be met in either order.
  EXPECT_THAT([&] { build({{"logo.svg", ""}, {"logo.png", ""}}); },
              ThrowsMessage<PackError>(HasSubstr("both become logo.png")));
  EXPECT_THAT([&] { build({{"README.md", "x"}}); }, ThrowsMessage<PackError>(HasSubstr("Nothing to pack")));
  EXPECT_THROW(ReadPackSource("/nonexistent/pack", draw), PackError);
}

}  // namespace
}  // namespace plumbay
