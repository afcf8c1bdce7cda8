/*
 * Formats timers and counters from texts that an event's pack brings, and switches the game's
 * language through the module. AddTexts builds a language file in memory and hands it over as an
 * event pack would, and the free functions of LiveOpsLocalization then find their units and masks
 * in it. The fixture's TestLocalization stands behind those functions, so tests can compare what
 * the module reports with the controller's own answer.
 */
#include "modules/liveops/localization/live_ops_localization.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "modules/localization/files/localization_files.h"
#include "tests/localization_support/test_localization.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace LiveOpsLocalization;

class LiveOpsLocalizationTest : public EngineTest {
 protected:
  // A pack's set of texts in English and Arabic, with units and masks of its own.
  void AddTexts(const std::string& counterMask = "{0}{1}{2}") {
    // Format turns doubled braces into single ones and replaces the lone {0} with the counter
    // mask. The braces inside the inserted mask are not formatted again, so the mask reaches the
    // JSON as it is.
    const std::string english = Format(
        R"({{"LocalizationList": [{{"Key": "liveops_active_timer_d", "Value": "d"}},
          {{"Key": "liveops_active_timer_h", "Value": "h"}}, {{"Key": "liveops_active_timer_m", "Value": "m"}},
          {{"Key": "liveops_active_timer_s", "Value": "s"}}, {{"Key": "liveops_counter_k", "Value": "K"}},
          {{"Key": "liveops_counter_m", "Value": "M"}}, {{"Key": "liveops_counter_mask", "Value": "{0}"}},
          {{"Key": "liveops_title", "Value": "Spring"}}]}})",
        counterMask);
    const auto file = [&](const std::string& code, std::string json, bool isDefault) {
      const auto& asset = _assets.emplace_back(std::make_shared<TextAsset>(std::move(json)));
      return std::make_shared<LocalizationTextFontFile>(std::vector<LocalizationLanguage>{{code}}, code,
                                                        Ref(asset), code == "ar", isDefault);
    };
    const SimpleLocalizationFiles files(false, false, {file("en", english, true)});
    AddEventLocalization(files);
  }

  TestLocalization localization{"en"};

 private:
  // Shares ownership of the text assets, so they last as long as the fixture and not just for one
  // AddTexts call.
  std::vector<std::shared_ptr<TextAsset>> _assets;
};

TEST_F(LiveOpsLocalizationTest, TimersShowTheTwoLargestUnits) {
  Initialize();
  AddTexts();
  EXPECT_EQ(GetEventTitle(false), "Spring");
  // The larger unit has no padding and the smaller has two digits: 77 hours are 3 * 24 + 5, so "3d
  // 05h". At 60 minutes the timer moves up to hours. Zero still shows as "0m 00s", but a negative
  // time gives an empty text.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan(0, 90, 0), "1h 30m"}, {TimeSpan(0, 59, 5), "59m 05s"}, {TimeSpan(0, 60, 0), "1h 00m"},
      {TimeSpan(24, 0, 0), "1d 00h"}, {TimeSpan(77, 0, 0), "3d 05h"},  {TimeSpan(0, 0, 0), "0m 00s"},
      {TimeSpan(0, 0, -1), ""},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(FormatTimer(left), text) << left.ToString();
}

TEST_F(LiveOpsLocalizationTest, CountersShortenWithTheDownloadedMask) {
  AddTexts();
  // The decimal separator depends on the language, so it is asked for and not written as a point.
  const std::string point =
      localization.Controller->Provider()->GetSeparator(SeparatorType::NumberDecimalSeparator);
  // Shortening starts at 1000. 1250 is 1.25 thousand and shows one decimal, 1.2; a whole 3 shows
  // none.
  const std::pair<std::int64_t, std::string> cases[] = {
      {999, "+999"},    {1250, "+1" + point + "2K"},    {3000, "+3K"},
      {1000000, "+1M"}, {1500000, "+1" + point + "5M"},
  };
  // The flag true puts the plus sign in front; the call with false below has none.
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatCounterWithFix(true, value), text) << value;
  EXPECT_EQ(FormatMapStageLocker(2, 5), "2/5");

  AddTexts("{0}{1}{7");  // A broken mask from a pack.
  // A pack's mask is outside data, so an unreadable one must still give a usable text and not
  // throw.
  EXPECT_EQ(FormatCounterWithFix(false, 3000), "3K");
}

TEST_F(LiveOpsLocalizationTest, TheModuleSwitchesTheGamesLanguageAndListsEachCodeOnce) {
  Initialize();
  int changes = 0;
  const Connection counted = LanguageChanged().Connect([&] { ++changes; });
  const std::vector<std::string> codes = GetLanguageCodes();
  EXPECT_THAT(codes, testing::IsSupersetOf({"en", "ar", "de", "ru"}));
  // A set drops repeated codes, so equal sizes mean that no code is listed twice.
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());

  SetCurrentLanguage("de");
  EXPECT_THAT(GetCurrentLanguageAsList(), testing::ElementsAre("de"));
  EXPECT_EQ(localization.Controller->GetActual(), "de");
  // One switch gives one signal, even though both the module and the controller now report the new
  // language.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace plumbay
