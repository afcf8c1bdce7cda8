/*
 * Runs a FontsController against a local asset service and checks which fonts it gives out before,
 * during and after a download. The constructor wires up the services, the link and the controller,
 * and starts in English. A test publishes a bundle, switches the language and then runs the
 * network until it is quiet, so it decides itself when a download may arrive. The font size shows
 * where a font came from, and the update counter shows how often listeners were told.
 */
#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "modules/core/json/json_provider.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/asset_service.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

constexpr int ShippedSize = 17;
constexpr int DownloadedSize = 99;

// English and German share shipped fonts, Arabic has downloadable ones, and no group lists the rest.
class FontsControllerTest : public NativeServicesTest {
 protected:
  FontsControllerTest() {
    Reachability::Override(true);
    StartServices("{}");
    _link.SetLink(_service.Link());
    const auto resources = std::make_shared<ResourcesProvider>(
        *Services().Config, &_link, std::make_shared<LibraryJsonProvider>(),
        std::make_shared<DefaultRequestsHeadersProvider>(Services().App, _localization.Listener));
    FontsControllerSettings settings;
    // The name "arabic" ties this group to the bundle that Publish puts on the service.
    settings.Fonts = {{{"en", "de"}, Assets::Load<FontFile>("fonts/latin_styles")},
                      {{"ar"}, Assets::Load<FontFile>("fonts/arabic_styles"), false, "arabic"}};
    _fonts.emplace(_localization.Controller, settings, FontsControllerSetup{resources});
    // Listening starts before Initialize, so the update it raises is counted; the first test
    // expects exactly that one.
    _fonts->FontsUpdated.Add(&*_fonts, [this] { ++_updates; });
    _fonts->Initialize();
  }

  void Publish(const std::map<std::string, std::string>& files) {
    _service.Publish("arabic", std::string(AsText(MakeBundle(files))));
  }
  void PublishFonts() {
    Publish({{"face.ttf", ReadTextFile(ShippedFolder() / "fonts/NotoSansArabic-Bold.ttf").value()},
             {"styles.json", R"({"type": "FontFile", "fonts": [{"asset": "face", "fontSize": 99}]})"}});
  }
  void Speak(std::string_view language) const { _localization.Controller->SetLanguage(language); }
  const ITextFont& Body() const { return *_fonts->GetFont(ProjectFontStyle::BodyDefault); }
  // Reading the counter resets it, so a check sees only the updates since the last one.
  int TakeUpdates() { return std::exchange(_updates, 0); }

  // The service refers to the server, so the server is declared first and destroyed after it.
  LoopbackServer _server;
  AssetService _service{_server};
  UlvasServerLink _link;
  TestLocalization _localization;
  std::optional<FontsController> _fonts;
  int _updates = 0;
};

TEST_F(FontsControllerTest, KeepsItsFontsWithinAGroupAndForAnUnlistedLanguage) {
  EXPECT_EQ(TakeUpdates(), 1);
  const ITextFont* latin = &Body();
  for (const char* language : {"de", "ru", "en"}) {
    Speak(language);
    EXPECT_EQ(_fonts->GetFont(ProjectFontStyle::BodyDefault), latin) << language;
  }
  EXPECT_EQ(TakeUpdates(), 0);
}

TEST_F(FontsControllerTest, ShippedFontsServeUntilTheDownloadArrivesAndLeavingUnloadsIt) {
  PublishFonts();
  TakeUpdates();
  Speak("ar");
  EXPECT_EQ(Body().FontSize(), ShippedSize);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(Body().FontSize(), DownloadedSize);
  // One update is for the shipped Arabic fonts and one for the downloaded ones.
  EXPECT_EQ(TakeUpdates(), 2);
  // The downloaded set replaces the shipped one as a whole, and its single entry serves only the
  // default body style.
  EXPECT_FALSE(_fonts->GetFont(ProjectFontStyle::BodyBold));

  const Ref<Font> downloaded = Body().Asset();
  Speak("en");
  // The reference turns null once its font is destroyed, which shows that leaving the language
  // unloaded the bundle.
  EXPECT_FALSE(downloaded);
  Speak("ar");
  // No network frames have run since the switch, so the earlier download is at hand immediately.
  EXPECT_EQ(Body().FontSize(), DownloadedSize);
}

TEST_F(FontsControllerTest, ADownloadForALanguageThatWasLeftChangesNothing) {
  PublishFonts();
  Speak("ar");
  Speak("en");
  TakeUpdates();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(TakeUpdates(), 0);
  EXPECT_EQ(Body().FontSize(), ShippedSize);
}

TEST_F(FontsControllerTest, ASecondDownloadReusesTheLoadedBundle) {
  PublishFonts();
  // Arabic is chosen twice before the network runs, so two downloads finish later, and both must
  // lead to the same font object.
  for (const char* language : {"ar", "en", "ar"}) Speak(language);
  std::vector<Ref<Font>> seen;
  const Connection connection = _fonts->FontsUpdated.Connect([&] { seen.push_back(Body().Asset()); });
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(Body().FontSize(), DownloadedSize);
}

class UselessBundleTest : public FontsControllerTest, public testing::WithParamInterface<bool> {};

TEST_P(UselessBundleTest, LeavesTheShippedFonts) {
  if (GetParam()) {
    Publish({{"note.txt", "no fonts here"}});
  } else {
    _service.Publish("arabic", "no bundle");
  }
  Speak("ar");
  TakeUpdates();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  // The failed download still raises one update, although the fonts remain the shipped ones.
  EXPECT_EQ(TakeUpdates(), 1);
  EXPECT_EQ(_fonts->GetFont(ProjectFontStyle::BodyDefault),
            Assets::Load<FontFile>("fonts/arabic_styles")->FindFont(ProjectFontStyle::BodyDefault));
}
INSTANTIATE_TEST_SUITE_P(DamagedOrFontless, UselessBundleTest, testing::Bool());

}  // namespace
}  // namespace plumbay
