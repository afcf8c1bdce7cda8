/*
 * Checks the texts an AwardsManager gives the awards screens, with a localization controller and a
 * loopback server behind it. The fixture's constructor picks the language, gives the service an
 * empty award list and a three-entry catalogue, and runs the network until it is quiet, so test
 * bodies see a manager whose requests are done. Expected texts come from the localization files or
 * from that catalogue. A test in another language either uses a fixture derived to start in it or
 * switches the controller that the manager was given.
 */
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

class TextsTest : public AwardsTest {
 protected:
  // With `hinduAndHijri`, the shipped languages as a game would ship them with both switched on.
  explicit TextsTest(const std::string& language = "en", bool hinduAndHijri = false)
      : _localization(language) {
    StartServices();
    if (hinduAndHijri) {
      // The controller is replaced before the manager is built, since Init below is handed
      // whichever controller is in place by then.
      const SimpleLocalizationFiles files(true, true,
                                          Assets::Load<LocalizationFontFiles>("settings/languages")->Files());
      // The detector gets an empty language list, so the language is set by name after Initialize.
      const auto provider = std::make_shared<LocalizationTextFileProvider>(
          std::make_shared<FixedLanguageDetector>(std::vector<LocalizationLanguage>()), files,
          Assets::Load<CultureInfoConfig>("settings/cultures"));
      provider->Initialize();
      provider->SetActualLocalization(language);
      _localization.Controller = std::make_shared<LocalizationController>(provider);
      _localization.Controller->Initialize();
    }
    _service.SetUserAwards({}, std::nullopt);
    // The entries differ in what can name an award: a title on the default type, a title on a
    // tournament, and no title at all, for which MakeCatalogue leaves the localization map unset.
    _service.SetCatalogue(MakeCatalogue({{.Id = 1, .Title = "Spring festival"},
                                         {.Id = 2, .Type = "tournaments", .Title = "Ignored"},
                                         {.Id = 3}}),
                          "e");
    _manager = std::make_shared<AwardsManager>();
    // The base fixture's Init passes no LocalizationController, so the manager is started directly
    // here.
    _manager->Init({.DataProvider = _store,
                    .JsonProvider = _json,
                    .MirelAppController = Services().App,
                    .Network = std::make_shared<VNetwork>(),
                    .LocalizationController = Service<LocalizationControllerBase>(_localization.Controller),
                    .AbController = Services().Ab},
                   {.Servers = {_service.ProfileLink(), _service.AwardsLink()}});
    // The catalogue titles arrive over the network, so the replies have to be in before a test
    // body asks for a text.
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }

  // Members are destroyed only after TearDown, so without the reset the manager would outlive the
  // base class's teardown while still holding its services.
  void TearDown() override {
    _manager.reset();
    AwardsTest::TearDown();
  }

  // Sets the id alone. Whatever tells two such awards apart in a test is looked up in the
  // catalogue by that id.
  static AwardEventModel Award(uint32_t id) {
    AwardEventModel award;
    award.SetAwardId(id);
    return award;
  }

  // The service is built on the server, so the server is declared first and destroyed last.
  LoopbackServer _server;
  AwardsService _service{_server};
  TestLocalization _localization;
  std::shared_ptr<AwardsManager> _manager;
};

TEST_F(TextsTest, TextsComeFromTheirKeysOrTheCatalogue) {
  const AwardsManager& m = *_manager;
  // The second argument of GetMonthLocalized picks the full name or the short one.
  // GetNewDateLocalized takes day, month, year, while the English pattern puts the month first: 5,
  // 3, 2024 gives 03/05/2024. The collected date is set at 23:00, where a shift of one hour
  // forward would already show the 6th.
  const std::pair<std::string, std::string> cases[] = {
      {m.GetMonthLocalized(3, true, true), "March"},
      {m.GetMonthLocalized(12, false, false), "Dec"},
      {m.GetLocalizedTab(AwardsTabType::Challenges), "Daily puzzles"},
      {m.GetProgressTextLocalized(30, 31), "30/31"},
      {m.GetNewDateLocalized(5, 3, 2024), "03/05/2024"},
      {m.GetCollectedDateTextLocalized(ToUnixTime(DateTime(2024, 3, 5, 23, 0, 0))), "03/05/2024"},
      {m.GetAwardLocalized(Award(1)), "Spring festival"},
      {m.GetAwardLocalized(Award(2)), "Tournament Award"},  // Whatever its catalogue title.
      {m.GetAwardLocalized(Award(3)), ""},                  // No title.
      {m.GetAwardLocalized(Award(9)), ""},                  // Not in the catalogue.
      {m.GetLocalizedRetryTitle(true), "No connection"},
      {m.GetLocalizedRetryTitle(false), "Something went wrong"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  // The word is in Arabic script, but the current language decides, and that is English here.
  EXPECT_EQ(m.ArabicFix("\u0633\u0644\u0627\u0645"),
            "\u0633\u0644\u0627\u0645");  // Not Arabic: as it stands.

  // The settings are filled in place and the toast's type is the return value. The title is the
  // same text as GetLocalizedRetryTitle(false).
  ToastControllerSettings toast;
  EXPECT_EQ(m.ConfigureToastTexts(toast), ToastType::error);
  EXPECT_EQ(toast.TitleText, "Something went wrong");
  EXPECT_EQ(toast.DescriptionText, "Your awards could not be loaded. Please try again later.");
}

class ArabicTextsTest : public TextsTest {
 protected:
  ArabicTextsTest() : TextsTest("ar") {}
};

TEST_F(ArabicTextsTest, ArabicTextsAreShapedForDisplay) {
  // Checked first, because ArabicFix returns its input unchanged in another language and the next
  // check would then fail for a misleading reason.
  ASSERT_TRUE(_manager->IsArabic());
  const std::string word = "\u0633\u0644\u0627\u0645";
  EXPECT_NE(_manager->ArabicFix(word), word);
  EXPECT_FALSE(_localization.Controller->UseHindu());  // The game's choice: Western digits stay.
  EXPECT_EQ(_manager->GetYearLocalized("2024"), "2024");
}

class HijriTextsTest : public TextsTest {
 protected:
  HijriTextsTest() : TextsTest("ar", true) {}
};

TEST_F(HijriTextsTest, CollectedDatesAreHijriDatesInHinduDigits) {
  ASSERT_TRUE(_manager->IsArabic());
  const std::string date =
      _manager->GetCollectedDateTextLocalized(ToUnixTime(DateTime(2024, 3, 5, 12, 0, 0)));
  // The Hijri year 1445 ran from July 2023 to July 2024, so a time zone shift cannot change the
  // year expected for 5 March 2024.
  EXPECT_THAT(date, testing::HasSubstr("\u0661\u0664\u0664\u0665"));  // 1445.
  EXPECT_THAT(date, testing::Not(testing::HasSubstr("\u0662\u0660\u0662\u0664")));
  // A bare year only has its digits replaced: 2024 stays 2024 and is not converted to 1445.
  EXPECT_EQ(_manager->GetYearLocalized("2024"), "\u0662\u0660\u0662\u0664");
}

TEST_F(TextsTest, EveryShippedLanguageHasEveryAwardText) {
  const AwardsManager& m = *_manager;
  const std::pair<const char*, const char*> march[] = {{"en", "March"},
                                                       {"ar", "\u0645\u0627\u0631\u0633"},
                                                       {"de", "M\u00e4rz"},
                                                       {"es", "Marzo"},
                                                       {"fr", "Mars"},
                                                       {"pt-BR", "Mar\u00e7o"},
                                                       {"ru", "\u041c\u0430\u0440\u0442"}};
  for (const auto& [language, name] : march) {
    SCOPED_TRACE(language);
    // The same manager serves every language, so its texts have to follow the controller instead
    // of being kept from the first one.
    _localization.Controller->SetLanguage(language);
    EXPECT_EQ(m.GetMonthLocalized(3, true, false), name);
    std::vector<std::string> texts = {
        m.GetLocalizedTab(AwardsTabType::Challenges),
        m.GetLocalizedTab(AwardsTabType::Events),
        m.GetDcCompleted(),
        m.GetLocalizedRetryTitle(true),
        m.GetLocalizedRetryTitle(false),
        m.GetLocalizedRetryDescription(true),
        m.GetLocalizedRetryDescription(false),
        m.GetLocalization(AwardsManager::AmLocalizationKeys::tournaments_award_key)};
    for (int month = 1; month <= 12; ++month) {
      texts.push_back(m.GetMonthLocalized(month, true, false));
      texts.push_back(m.GetMonthLocalized(month, false, false));
    }
    for (const std::string& text : texts) {
      EXPECT_FALSE(text.empty());
      EXPECT_THAT(text, testing::Not(testing::StartsWith("awards_tab_")));  // A missing tab shows its key.
    }
    // The patterns take their numbers, and a month's two names differ from the next month's.
    EXPECT_THAT(m.GetProgressTextLocalized(17, 31),
                testing::AllOf(testing::HasSubstr("17"), testing::HasSubstr("31")));
    // Only the numbers are checked, as their order and separators may differ between languages.
    EXPECT_THAT(m.GetNewDateLocalized(28, 2, 2025),
                testing::AllOf(testing::HasSubstr("28"), testing::HasSubstr("2025")));
    EXPECT_NE(m.GetMonthLocalized(1, true, false), m.GetMonthLocalized(2, true, false));
  }
}

TEST_F(TextsTest, AnArabicTitleIsLaidOutInReadingOrderBeforeItIsMeasured) {
  constexpr float Width = 150;
  const std::string title =
      "\u0627\u0644\u0645\u0631\u0643\u0632 \u0627\u0644\u0623\u0648\u0644 \u0641\u064a "
      "\u0628\u0637\u0648\u0644\u0629 \u0627\u0644\u0631\u0628\u064a\u0639 "
      "\u0627\u0644\u0643\u0628\u0631\u0649 \u0644\u0647\u0630\u0627 \u0627\u0644\u0639\u0627\u0645";
  const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  const Ref<Text> text = SceneObject::Create("Title", canvas)->AddComponent<Text>();
  // Narrow enough that the title wraps, which the height comparison below confirms.
  text->Rectangle().SetWidth(Width);
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    _localization.Controller->SetLanguage(language);
    const std::string shown = _manager->ArabicFix(title);
    text->SetText(shown);
    // Measured before FixMultilineTextExtended, which may rewrite the text. Without a width, this
    // is the unwrapped height.
    const float oneLine = text->PreferredSize().y;
    const float height = _manager->FixMultilineTextExtended(*text, Width);
    EXPECT_EQ(height, text->PreferredSize(Width).y);
    EXPECT_GT(height, oneLine);
    if (std::string_view(language) == "en") {
      EXPECT_EQ(text->GetText(), shown);
      continue;
    }
    // The wrapped lines of the shaped text run from the top down, each read from the right.
    std::vector<std::string> lines;
    for (const TextLine& line : text->Lines())
      lines.push_back(text->GetText().substr(line.Begin, line.Length));
    // With a single line, the comparison after the reversal would hold trivially.
    ASSERT_GT(lines.size(), 1u);
    std::ranges::reverse(lines);
    // Shaped text is stored in display order, so the first words to read stand at its end. If it
    // is "c b a", the top line is "b a" and the next is "c"; reversed and joined they give "c b a"
    // again. Join puts back the space at each break.
    EXPECT_EQ(Join(lines, " "), shown);
    EXPECT_EQ(_manager->FixMultilineTextExtended(*text, Width), height);  // And again: no change.
  }
}

}  // namespace
}  // namespace plumbay::awards
