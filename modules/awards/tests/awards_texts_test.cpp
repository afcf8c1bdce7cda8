#include "engine/assets/assets.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/localization/providers/additional_localization_provider.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

// The award texts of a language file, as a feature's additional provider adds them.
class AwardTexts : public IAdditionalLocalizationProvider {
 public:
  int ProviderPriority() const override { return 0; }
  const std::string& ProviderName() const override { return _name; }
  const std::string& InternalName() const override { return _name; }
  bool HasAnyLanguageFile() const override { return true; }
  bool HasLanguageCode(std::string_view /*languageCode*/) const override { return true; }
  void SetLanguageCode(std::string_view /*languageCode*/) override {}
  bool TryGetValue(std::string_view key, std::string& value) const override {
    const auto found = _texts.find(std::string(key));
    if (found == _texts.end()) return false;
    value = found->second;
    return true;
  }

 private:
  std::string _name = "awards";
  std::map<std::string, std::string> _texts{{"month_full_03", "March"},
                                            {"month_short_12", "Dec"},
                                            {"awards_tab_challenges", "Cups"},
                                            {"awards_challenges_progress", "{0} of {1}"},
                                            {"awards_date_mask", "{0:00}.{1:00}.{2}"},
                                            {"tournaments_award_key", "Tournament medal"},
                                            {"um_awards_toast_network_no_title", "Offline"},
                                            {"um_awards_toast_network_bad_title", "Trouble"}};
};

class TextsTest : public AwardsTest {
 protected:
  // With `hinduAndHijri`, the shipped languages as a game would ship them with both switched on.
  explicit TextsTest(const std::string& language = "en", bool hinduAndHijri = false)
      : _localization(language) {
    StartServices();
    if (hinduAndHijri) {
      const SimpleLocalizationFiles files(true, true,
                                          Assets::Load<LocalizationFontFiles>("settings/languages")->Files());
      const auto provider = std::make_shared<LocalizationTextFileProvider>(
          std::make_shared<FixedLanguageDetector>(std::vector<LocalizationLanguage>()), files,
          Assets::Load<CultureInfoConfig>("settings/cultures"));
      provider->Initialize();
      provider->SetActualLocalization(language);
      _localization.Controller = std::make_shared<LocalizationController>(provider);
      _localization.Controller->Initialize();
    }
    _localization.Controller->TryAddAdditionalProvider(std::make_shared<AwardTexts>());
    _service.SetUserAwards({}, std::nullopt);
    _service.SetCatalogue(MakeCatalogue({{.Id = 1, .Title = "Spring festival"},
                                         {.Id = 2, .Type = "tournaments", .Title = "Ignored"},
                                         {.Id = 3}}),
                          "e");
    _manager = std::make_shared<AwardsManager>();
    _manager->Init({.DataProvider = _store,
                    .JsonProvider = _json,
                    .MirelAppController = Services().App,
                    .Network = std::make_shared<VNetwork>(),
                    .LocalizationController = Service<LocalizationControllerBase>(_localization.Controller),
                    .AbController = Services().Ab,
                    .Endpoints = {_service.ProfileLink(), _service.AwardsLink()}},
                   {});
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }

  void TearDown() override {
    _manager.reset();
    AwardsTest::TearDown();
  }

  static AwardEventModel Award(uint32_t id) {
    AwardEventModel award;
    award.SetAwardId(id);
    return award;
  }

  LoopbackServer _server;
  AwardsService _service{_server};
  TestLocalization _localization;
  std::shared_ptr<AwardsManager> _manager;
};

TEST_F(TextsTest, TextsComeFromTheirKeysOrTheCatalogue) {
  const AwardsManager& m = *_manager;
  const std::pair<std::string, std::string> cases[] = {
      {m.GetMonthLocalized(3, true, true), "March"},
      {m.GetMonthLocalized(12, false, false), "Dec"},
      {m.GetLocalizedTab(AwardsTabType::Challenges), "Challenges"},  // The shipped file before the provider.
      {m.GetLocalizedTab(AwardsTabType::None), "awards_tab_none"},   // Missing: the key itself.
      {m.GetProgressTextLocalized(30, 31), "30 of 31"},
      {m.GetNewDateLocalized(5, 3, 2024), "05/03/2024"},
      {m.GetCollectedDateTextLocalized(ToUnixTime(DateTime(2024, 3, 5, 23, 0, 0))), "05/03/2024"},
      {m.GetAwardLocalized(Award(1)), "Spring festival"},
      {m.GetAwardLocalized(Award(2)), "Tournament Medal"},  // Whatever its catalogue title.
      {m.GetAwardLocalized(Award(3)), ""},                  // No title.
      {m.GetAwardLocalized(Award(9)), ""},                  // Not in the catalogue.
      {m.GetLocalizedRetryTitle(true), "No internet connection"},
      {m.GetLocalizedRetryTitle(false), "Something went wrong"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  EXPECT_EQ(m.ArabicFix("\u0633\u0644\u0627\u0645"),
            "\u0633\u0644\u0627\u0645");  // Not Arabic: as it stands.

  ToastControllerSettings toast;
  EXPECT_EQ(m.ConfigureToastTexts(toast), ToastType::error);
  EXPECT_EQ(toast.TitleText, "Something went wrong");
  EXPECT_EQ(toast.DescriptionText, "We couldn't load your awards. Please try again later.");
}

class ArabicTextsTest : public TextsTest {
 protected:
  ArabicTextsTest() : TextsTest("ar") {}
};

TEST_F(ArabicTextsTest, ArabicTextsAreShapedForDisplay) {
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
  EXPECT_THAT(date, testing::HasSubstr("\u0661\u0664\u0664\u0665"));  // 1445.
  EXPECT_THAT(date, testing::Not(testing::HasSubstr("\u0662\u0660\u0662\u0664")));
  EXPECT_EQ(_manager->GetYearLocalized("2024"), "\u0662\u0660\u0662\u0664");
}

}  // namespace
}  // namespace plumbay::awards
