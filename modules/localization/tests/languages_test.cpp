/*
 * Checks how a language is chosen, how its file is read, and how texts and number formats follow a
 * switch. Most tests build small files in memory whose texts are all the file's own name, so the
 * value found under "name" tells which file was picked. Start makes a provider for a given list of
 * device languages, and Feature makes an additional one that a controller can consult beside its
 * main file. The tests with TestLocalization use the shipped languages instead.
 */
#include <regex>

#include "engine/text/arabic_shaper.h"
#include "engine/text/layout/shaped_text.h"
#include "modules/localization/files/localization_file_selector.h"
#include "modules/localization/providers/additional_localization_provider.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "tests/localization_support/test_localization.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using Languages = std::vector<LocalizationLanguage>;
using File = std::shared_ptr<ILocalizationTextFile>;

// A key in enum form; NamesOf gives the text it stands for, so lookups by enum and by string can
// be compared.
enum class TextKey { only_in_feature };
constexpr auto NamesOf(TextKey) { return NamesInOrder<TextKey>("only_in_feature"); }

// A file with the key "name" and, if given, one more; both have the text `name`.
std::string Texts(const std::string& name, const std::string& key = "other") {
  // Doubled braces come out as single ones. Texts("full", "only_in_feature") gives the keys "name"
  // and "only_in_feature", both with the value "full".
  return Format(
      R"({{"LocalizationList": [{{"Key": "name", "Value": "{0}"}}, {{"Key": "{1}", "Value": "{0}"}}]}})",
      name, key);
}

class LanguagesTest : public EngineTest {
 protected:
  File MakeFile(const Languages& languages, std::string json, bool isDefault = false) {
    const auto& asset = _assets.emplace_back(std::make_shared<TextAsset>(std::move(json)));
    // The first language names the file: {"pt", "br"} becomes "ptbr", and only "ar" marks it as
    // Arabic.
    const std::string code = languages.front().ToString();
    return std::make_shared<LocalizationTextFontFile>(languages, code, Ref(asset), code == "ar", isDefault);
  }

  static std::shared_ptr<LocalizationTextFileProvider> Start(const Languages& device,
                                                             const LocalizationFileList& files,
                                                             Ref<CultureInfoConfig> cultures = nullptr) {
    auto provider = std::make_shared<LocalizationTextFileProvider>(
        std::make_shared<FixedLanguageDetector>(device), SimpleLocalizationFiles(false, false, files),
        cultures);
    provider->Initialize();
    return provider;
  }

  std::shared_ptr<IAdditionalLocalizationProvider> Feature(const std::string& group, const std::string& name,
                                                           int priority) {
    // Only an English default and a German file exist here, so the Portuguese that the provider is
    // started with matches neither.
    const SimpleLocalizationFiles files(false, false,
                                        {MakeFile({{"en"}}, Texts(name, "only_in_feature"), true),
                                         MakeFile({{"de"}}, Texts(name + " de", "only_in_feature"))});
    auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(group, name, files, priority);
    provider->Initialize("pt");
    return provider;
  }

 private:
  // This must stay above the list of files: members are initialized in the order of declaration,
  // and MakeFile already adds assets here while that list is built.
  std::vector<std::shared_ptr<TextAsset>> _assets;

 protected:
  const LocalizationFileList files{MakeFile({{"en"}}, Texts("English"), true),
                                   MakeFile({{"pt"}}, Texts("Portuguese")),
                                   MakeFile({{"pt", "br"}}, Texts("Brazilian"))};
};

TEST_F(LanguagesTest, StartsInTheBestOfTheDevicesLanguages) {
  LocalizationFileList all = files;
  all.insert(all.end(),
             {MakeFile({{"zh", "", "hant"}}, Texts("by script")),
              MakeFile({{"zh", "tw"}}, Texts("by country")), MakeFile({{"es", "mx"}}, Texts("first")),
              MakeFile({{"es", "ar"}}, Texts("last")), MakeFile({{"fr"}}, "damaged")});
  // Device languages are tried in order. German has no file and the French one is damaged, so the
  // third case lands on Portuguese; with nothing left to try, the default English serves. A script
  // match beats a country match, so "Hant" finds the first Chinese file, while "Hans" has no file
  // and the country decides. Spanish without a country fits two files, and the later one wins.
  const std::pair<Languages, std::string> cases[] = {
      {{{"pt", "BR"}}, "Brazilian"},
      {{{"pt", "PT"}}, "Portuguese"},
      {{{"de"}}, "English"},
      {{{"de"}, {"fr"}, {"pt"}}, "Portuguese"},
      {{{"zh", "TW", "Hant"}}, "by script"},
      {{{"zh", "TW", "Hans"}}, "by country"},
      {{{"es"}}, "last"},
      {{}, "English"},
  };
  for (const auto& [device, name] : cases)
    EXPECT_EQ(Start(device, all)->GetActualLocalization().at("name"), name);
}

TEST_F(LanguagesTest, SwitchesByACodeInAnyForm) {
  const auto provider = Start({}, files);
  // Letter case and the kind of separator do not matter. An empty code keeps the current language,
  // while an unknown one goes to the default. "pt--br" has an empty country, so it finds plain
  // Portuguese, as "pt_PT" does for want of a file for that country.
  const std::pair<const char*, const char*> steps[] = {{"pt-BR", "ptbr"}, {"", "ptbr"},      {"pt_PT", "pt"},
                                                       {"xx", "en"},      {"PT BR", "ptbr"}, {"pt--br", "pt"},
                                                       {"e", "en"}};
  for (const auto& [code, actual] : steps) {
    provider->SetActualLocalization(code);
    EXPECT_EQ(provider->GetActualCode(), actual) << code;
  }
  EXPECT_THAT(provider->GetLanguagesList(), ElementsAre("en", "pt", "ptbr"));
  // Unlike a switch, this lookup does not accept the code in another form: the listed one is
  // "ptbr".
  EXPECT_FALSE(provider->IsExist("pt-BR"));

  // A file may list several codes in one string: the first becomes its language code, but it
  // answers to a later one as well.
  const LocalizationTextFile plain({}, "en, en-us", {}, false, false);
  EXPECT_EQ(plain.LanguageCode(), "en");
  EXPECT_TRUE(EqualsCode(plain, "en-us"));
}

TEST_F(LanguagesTest, RefusesMalformedFiles) {
  // A missing list, a null entry, an entry without a key and a key given twice each make the whole
  // file unusable; nothing is loaded in part.
  for (const char* json : {"", "null", "[]", R"({"LocalizationList": null})",
                           R"({"LocalizationList": [null]})", R"({"LocalizationList": [{"Value": "a"}]})",
                           R"({"LocalizationList": [{"Key": "a"}, {"Key": "a"}]})"}) {
    EXPECT_FALSE(CreateData(*MakeFile({{"en"}}, json))) << json;
  }
  // A null value is allowed and becomes an empty text. The IsArabic in the JSON has no say,
  // because the file was built for "en".
  const auto data = CreateData(
      *MakeFile({{"en"}}, R"({"IsArabic": true, "LocalizationList": [{"Key": "a", "Value": null}]})"));
  EXPECT_EQ(data.value().LocalizationDictionary.at("a"), "");
  EXPECT_FALSE(data->IsArabic);
}

TEST_F(LanguagesTest, WithoutAnyReadableFileTextsAreEmptyAndNumbersEnglish) {
  CultureInfoConfig cultures;
  // This separator would turn -1500 into "-1_500". It must not be used, because the only Arabic
  // file cannot be read and numbers stay English.
  cultures.CulturesInfo = {{"ar", {{SeparatorType::NumberGroupSeparator, "_"}}}};
  LocalizationController controller(Start({{"ar"}}, {MakeFile({{"ar"}}, "damaged", true)}, &cultures));
  controller.Initialize();

  // A failed lookup also clears the output, so the old value must not survive.
  std::string value = "stale";
  EXPECT_FALSE(controller.Provider()->TryGetValue("name", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(controller.IsArabic());
  EXPECT_EQ(controller.NumberFormatter()->FormatNumber(-1500, "N0"), "-1,500");
}

TEST_F(LanguagesTest, ASimpleFileAsksForItsTextsAgainAfterASwitch) {
  // Each read returns a higher number as the text, so the value shows how often the source was
  // asked.
  struct Source : ITextFileProvider {
    int Reads = 0;
    std::string GetTextFileString() override { return Texts(ToText(++Reads)); }
  };
  const auto simple = std::make_shared<SimpleLocalizationTextFile>(
      std::make_shared<Source>(), dynamic_cast<LocalizationTextFontFile&>(*files[2]));
  const auto provider = Start({{"pt"}}, {simple});
  // The code is already the current one, so nothing is read again. "pt-BR" below leads to the same
  // file, but counts as a switch and causes the second read.
  provider->SetActualLocalization("ptbr");
  EXPECT_EQ(provider->GetActualLocalization().at("name"), "1");
  provider->SetActualLocalization("pt-BR");
  EXPECT_EQ(provider->GetActualLocalization().at("name"), "2");
}

TEST_F(LanguagesTest, FeaturesFillTheGapsOfTheMainFile) {
  LocalizationController controller(Start({}, files));
  controller.Initialize();
  ASSERT_TRUE(controller.TryAddAdditionalProvider(Feature("events", "banner", 0)));
  ASSERT_TRUE(controller.TryAddAdditionalProvider(Feature("cups", "cups", 0)));
  ASSERT_TRUE(controller.TryAddAdditionalProvider(Feature("events", "full", 5)));
  // A group and a name together identify a provider, so this one is refused even with a higher
  // priority.
  EXPECT_FALSE(controller.TryAddAdditionalProvider(Feature("events", "full", 9)));

  // The main file comes first, although each feature also has the key "name". For a key it lacks,
  // "full" wins with priority 5 over the two with 0.
  EXPECT_EQ(controller.GetValueByKey("name"), "English");
  EXPECT_EQ(controller.GetValueByKey(TextKey::only_in_feature), "full");
  EXPECT_EQ(controller.GetValueByKey("only_in_feature", false), "");
  // Asked by group, "events" answers with "banner" in spite of the higher priority of "full". The
  // last argument decides whether the main file may fill in, as the two lookups of "other" show.
  EXPECT_EQ(controller.GetValueByKey(TextKey::only_in_feature, "events", false), "banner");
  EXPECT_EQ(controller.GetValueByKey("other", "events", false), "");
  EXPECT_EQ(controller.GetValueByKey("other", "events", true), "English");

  EXPECT_TRUE(controller.TryRemoveProvider("events", "full"));
  controller.SetLanguage("de");
  // The main file has no German and falls back to English, while the features switch to their own
  // German files.
  EXPECT_EQ(controller.GetActual(), "en");
  EXPECT_EQ(controller.GetValueByKey("only_in_feature"), "banner de");

  EXPECT_TRUE(controller.TryRemoveProvider("events", "banner"));
  // A group remains known after its last provider is gone; removing it by the group's name alone
  // ends it.
  EXPECT_TRUE(controller.HasProvider("events"));
  EXPECT_TRUE(controller.TryRemoveProvider("cups"));
  EXPECT_FALSE(controller.HasProvider("cups"));
  EXPECT_EQ(controller.GetValueByKey("only_in_feature"), "");
}

TEST_F(LanguagesTest, ListenersHearOfASwitchWithTheNumbersAlreadyChanged) {
  const TestLocalization localization;
  std::vector<std::string> heard;
  const Connection connection =
      localization.Listener->LocalizationChanged.Connect([&](const std::string& code) {
        heard.push_back(code + " " + localization.Controller->NumberFormatter()->FormatNumber(12345.5, "N1"));
      });
  for (const char* code : {"en", "", "pt-BR", "pt", "ru", "xx"}) localization.Controller->SetLanguage(code);
  localization.Controller->Initialize();

  // The current code "en" and the empty one are not announced, nor is the second Initialize. "pt"
  // is announced although it leads to Brazilian again, and "xx" ends in English. The numbers are
  // formatted inside the listener, which proves that the formatter changed first.
  EXPECT_THAT(heard, ElementsAre("ptbr 12.345,5", "ptbr 12.345,5", "ru 12\u00A0345,5", "en 12,345.5"));
}

TEST_F(LanguagesTest, EveryShippedLanguageHasItsPlaceholdersStylesAndGlyphs) {
  const TestLocalization localization;
  const auto placeholdersOf = [](const std::string& text) {
    // Placeholders are compared as sets, so a translation may reorder or repeat {0} and {1} but
    // neither drop one nor add another.
    const std::regex placeholder(R"(\{[^}]*\})");
    return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
  };
  // A copy is taken while English is current, since the loop changes the language of the same
  // provider.
  const TextsByKey english = localization.Controller->Provider()->GetActualLocalization();
  for (const std::string& code : localization.Controller->GetLanguagesListUnique()) {
    localization.Controller->SetLanguage(code);
    ASSERT_EQ(localization.Controller->GetActual(), code);
    EXPECT_EQ(localization.Controller->IsArabic(), code == "ar");
    for (const auto& [style, name] : NamesOf(ProjectFontStyle()))
      ASSERT_TRUE(localization.Fonts->GetFont(style)) << name;

    const FontStack& faces = localization.Fonts->GetFont(ProjectFontStyle::BodyBold)->Asset()->Faces();
    for (const auto& [key, original] : english) {
      const std::string text = localization.Controller->GetValueByKey(key);
      EXPECT_EQ(placeholdersOf(text), placeholdersOf(original)) << code << ' ' << key;
      for (const ShapedCharacter& character : ShapeText(ShapeArabicLine(text), faces, true, 0).Characters) {
        // Glyph 0 is a font's sign for a missing character, so it is accepted only where nothing
        // is drawn.
        EXPECT_TRUE(character.Glyph != 0 || character.IsBlank) << code << ' ' << key;
      }
    }
  }
}

}  // namespace
}  // namespace plumbay
