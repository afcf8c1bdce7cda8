/*
 * Checks theme lookup, switching, storage and the themed components against a small test
 * catalogue, then the completeness of the shipped one. Start() gives the manager its stored data
 * and a catalogue; from there tests change the theme with SetTheme and read results through the
 * static getters, the components' targets or rendered pixels. Calling Start() again makes the
 * manager read the preferences anew, as a restart would.
 */
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/themes/components/themed_colors.h"
#include "modules/themes/components/themed_sprites.h"
#include "modules/themes/register_types.h"
#include "modules/themes/settings/themes_catalog.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using namespace testing;

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr const char* DataKey = "ThemeManager.Data";
// The test catalogue: night, day (the default), and an empty entry.
enum TestTheme { Night, Day, Missing, Outside };

// Gives the same colour for any key, so that colour in a result shows that the search got past the
// catalogue. It also records the theme names it is told.
struct OneColorProvider : IThemeProvider {
  explicit OneColorProvider(Color answer) : color(answer) {}
  std::optional<Color> GetColor(std::string_view) const override { return color; }
  std::optional<ThemeDataSprite> GetSpriteExtended(std::string_view) const override { return {}; }
  std::optional<bool> GetState(std::string_view) const override { return {}; }
  void ThemeChanged(const std::string& name) override { names.push_back(name); }

  Color color;
  std::vector<std::string> names;
};

class ThemesTest : public RenderTest {
 protected:
  ThemesTest() {
    RegisterThemesTypes();
    Assets::AddFolder("content");
  }

  void Start(const std::string& catalog = "test_catalog") {
    _themes.Init(std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>()),
                 Assets::Load<ThemesCatalog>(catalog));
  }

  ThemeManager _themes;
};

TEST_F(ThemesTest, AKeyIsSoughtInTheThemeThenTheDefaultThenTheProviders) {
  OneColorProvider first(Color::White()), second(Color::Black());
  // first is registered twice, yet its names are not doubled below, and a single unregistering is
  // enough for second to answer.
  for (auto* provider : {&first, &second, &first}) ThemeManager::RegisterThemeProvider(provider);
  // _themes already exists as a member, so it is Init and not construction that makes the static
  // getters answer.
  EXPECT_FALSE(ThemeManager::GetColorStatic("paper")) << "there is no manager yet";

  Start();
  EXPECT_EQ(ThemeManager::GetColorStatic("paper"), Blue) << "a module's value hides the common one";
  EXPECT_EQ(ThemeManager::GetColorStatic(CommonThemeColor::Label), Green);
  EXPECT_EQ(ThemeManager::GetColorStatic("other"), Color::White());
  _themes.SetTheme(Missing);
  EXPECT_EQ(ThemeManager::GetColorStatic("paper"), Red);
  _themes.SetTheme(Outside);
  // Outside the catalogue even the default theme is not asked, so the provider's white appears
  // where the empty entry before it gave the default's red.
  EXPECT_EQ(ThemeManager::GetColorStatic("paper"), Color::White());
  _themes.SetTheme(Day);
  EXPECT_THAT(first.names, ElementsAre("", "Day"));

  EXPECT_TRUE(ThemeManager::UnregisterThemeProvider(&first));
  EXPECT_EQ(ThemeManager::GetColorStatic("other"), Color::Black());
}

TEST_F(ThemesTest, SwitchingTheThemeChangesThePixelsAndIsStored) {
  Start();
  Instantiate(Assets::Load<SceneObject>("page"));
  _themes.SetTheme(Night);
  RunFrames();
  EXPECT_THAT(PixelAt({500, 500}), IsColor(Blue));
  // Setting the theme that is already current stores nothing; the first real change does.
  EXPECT_FALSE(Preferences::HasKey(DataKey));

  _themes.SetTheme(Day);
  EXPECT_THAT(PixelAt({500, 500}), IsColor(Red));
  EXPECT_EQ(Preferences::GetString(DataKey), R"({"ThemeName":null,"CurrentTheme":1,"IsLocked":false})");
  Start();
  EXPECT_EQ(ThemeManager::ThemeStatic(), Day);

  // Unreadable data puts the manager back at theme 0, Night. The catalogue's default, Day, fills
  // in missing values and is not the starting theme.
  Preferences::SetString(DataKey, "{damaged");
  Start();
  EXPECT_EQ(ThemeManager::ThemeStatic(), Night);
}

TEST_F(ThemesTest, AComponentWritesOnceForEachThemeAndCatchesUpWhenEnabled) {
  Start();
  const auto themed = Instantiate(Assets::Load<ThemedColorCommon>("page"));
  // Green stands for a change by other code. Enabling again under the same theme must keep it, a
  // switch while disabled must not touch it, and the next enabling then writes Day's red.
  themed->Target()->SetColor(Green);
  themed->SetEnabled(false);
  themed->SetEnabled(true);
  themed->SetEnabled(false);
  _themes.SetTheme(Day);
  EXPECT_EQ(themed->Target()->GetColor(), Green);
  themed->SetEnabled(true);
  EXPECT_EQ(themed->Target()->GetColor(), Red);

  SceneObject::Create("Bare")->AddComponent<ThemedColorCommon>();
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("ThemedColor. Try Apply without graphic object")));
}

TEST_F(ThemesTest, EachKindOfComponentReachesItsTarget) {
  Start();
  const auto page = Instantiate(Assets::Load<SceneObject>("page"));
  const auto image = [&](const char* name) { return page->Find(name)->GetComponent<Image>(); };
  // The colour is the theme's but the opacity of 0.5 is the image's own, as happens with useAlpha
  // off.
  EXPECT_EQ(image("Faint")->GetColor(), Blue.WithAlpha(0.5f));
  EXPECT_EQ(image("Faint")->PixelsPerUnitMultiplier(), 1) << "the theme says 0";
  EXPECT_TRUE(image("Faint")->GetSprite());
  EXPECT_EQ(image("Moon")->GetColor(), Green);
  EXPECT_EQ(page->Find("Moon")->GetComponent<Button>()->Colors().Pressed, Green);
  EXPECT_TRUE(page->Find("Moon")->IsActiveSelf());

  _themes.SetTheme(Day);
  // Day turns states off in both ways: Moon's whole object becomes inactive, while Faint loses
  // just its image component.
  EXPECT_FALSE(page->Find("Moon")->IsActiveSelf());
  EXPECT_FALSE(image("Faint")->IsEnabled());
}

TEST_F(ThemesTest, TheShippedThemeAnswersEveryKey) {
  Start("themes/catalog");
  const auto expectAll = [](const auto& keys, auto lookup) {
    // "None" is the one name that may go without a value. EXPECT rather than ASSERT lets the loop
    // run on, so one run names every key that has no answer.
    for (const auto& key : keys) EXPECT_TRUE(key.name == "None" || lookup(key.name)) << key.name;
  };
  const auto color = [](std::string_view key) { return ThemeManager::GetColorStatic(key); };
  const auto sprite = [](std::string_view key) { return ThemeManager::GetSpriteStatic(key); };
  expectAll(NamesOf(CommonThemeColor()), color);
  expectAll(NamesOf(UiElementsThemeColorKey()), color);
  expectAll(NamesOf(CommonThemeSprite()), sprite);
  expectAll(NamesOf(UiElementsThemeSpriteKey()), sprite);
}

}  // namespace
}  // namespace plumbay
