/*
 * Runs the rating module against a controllable clock, a stubbed platform and, for downloaded
 * texts, a loopback server, and checks what is stored, reported and shown. Tests set remote values
 * through Start, drive the counters through Play, and ask through Prompt, which obeys the
 * counters, or OpenWindow, which forces the window. Values that a test leaves out come from the
 * rate_us asset, so many expectations rest on its defaults: impressions 8, 25 and 60, two
 * remembered levels, three days after a prompt.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/net/reachability.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/rateus/register_types.h"
#include "modules/rateus/window/rate_us_theme.h"
#include "modules/rateus/window/rate_us_window.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/asset_service.h"
#include "tests/http_support/network_frames.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RateEventType;

constexpr auto Core = RateUsAnalytics::Placement::core;
constexpr double Day = 24 * 60 * 60;
constexpr char CounterKey[] = "rate_actual_level_fail_array";

struct WindowsAdapter : IRateUsUiAdapter {
  explicit WindowsAdapter(Ref<WindowsManager> windows) : Windows(std::move(windows)) {}
  void OpenPopup(const RateUsWindowSettings& settings) override {
    Windows->Open<RateUsWindowController>(settings, true);
  }
  void ClosePopup() override { Windows->Close<RateUsWindowController>(); }

  Ref<WindowsManager> Windows;
};

class RateUsTest : public PopupTest {
 protected:
  RateUsTest() {
    RegisterRateUsTypes();
    StartWindows("rate_us/catalogue");
    _link.SetTimeout(20);
  }

  // May be called again within a test: the store is kept, so it acts as a new run on the same
  // device. Initialize is left to the caller, which lets a test look at the module before that.
  void Create(const std::string& remote, const LocalizationLanguage& device = {"en"}) {
    SetRemoteConfig(remote);
    // The arguments of emplace are evaluated before it destroys the old controller, so without
    // this the old one would still be alive while its successor's parts are made.
    _rateUs.reset();
    _resources = std::make_shared<ResourcesProvider>(
        *_services->Config, &_link, _json,
        std::make_shared<DefaultRequestsHeadersProvider>(_services->App, _localization.Listener));
    _rateUs.emplace(
        Assets::Load<RateUsConfig>("settings/rate_us"), std::make_shared<WindowsAdapter>(_windows), _store,
        _json, _services->Config, _services->Utils, _resources,
        std::make_shared<FixedLanguageDetector>(std::vector{device}), _localization.Controller,
        _localization.Fonts, nullptr, Assets::Load<RateUsFontsSettings>("settings/rate_us_fonts"));
  }

  void Start(const std::string& remote = "{}", const LocalizationLanguage& device = {"en"}) {
    Create(remote, device);
    _rateUs->Initialize();
  }

  RateUsLogicController& Logic() const { return *_rateUs->Controller(); }

  void Play(std::initializer_list<RateEventType> results) const {
    for (const RateEventType result : results) Logic().RegisterEvent(result);
  }

  // "shown", or the reasons why not.
  std::string Prompt() {
    if (!_rateUs->ShowRateDialog(Core)) return Native().Events("rate_us_failed").back().Parameter("reason");
    // Closed without an answer, so the player is not marked as having rated and later prompts stay
    // possible.
    _windows->Close<RateUsWindowController>();
    Settle();
    return "shown";
  }

  void OpenWindow() {
    ASSERT_TRUE(_rateUs->ShowRateDialogForced(Core));
    Settle();
  }

  UlvasServerLink _link;
  std::shared_ptr<ResourcesProvider> _resources;
  std::optional<RateUsController> _rateUs;
};

TEST_F(RateUsTest, PromptsComeAtTheImpressionsAndThenByIntervalUntilThePlayerRates) {
  // The impressions are given out of order and fall due as 3, then 10. Zero days after a prompt
  // switches that condition off, as the thirty wins are played in one go.
  Start(R"({"rate_us_impression": "10, 3", "rate_us_interval": 5, "rate_us_days_after_rate": 0})");
  std::vector<int> prompted;
  for (int wins = 1; wins <= 30; ++wins) {
    Play({Success});
    if (!_rateUs->ShowRateDialog(Core)) continue;
    prompted.push_back(wins);
    Settle();
    PressBackKey();
    Settle();
    // The back key has left the window open, since the button is still there to tap. The yes at 15
    // wins ends the prompts, although the interval would allow 20, 25 and 30.
    TapOn(wins < 15 ? "rate_no" : "rate_yes");
    Settle();
    EXPECT_FALSE(IsVisible("Card"));
  }
  EXPECT_THAT(prompted, ElementsAre(3, 10, 15));
  EXPECT_FALSE(_rateUs->ShowRateDialogForced(Core));
  EXPECT_EQ(Native().CallsOf("OpenAppInPlayStore").size(), 1);

  EXPECT_EQ(_store->GetValue("rate_already_rated", 0), 1);
  EXPECT_EQ(_store->GetValue("rate_showing_count", 0), 31);
  EXPECT_EQ(_store->GetValue("rate_last_show_Index", 0), 15);
  EXPECT_EQ(
      Native().EventParameters("rate_us_failed").front(),
      R"({"game_number_complete":"1","reason":"[no_internet]","type":"custom","placement":"core","module_ver":"1.6.1"})");
  EXPECT_EQ(
      Native().EventParameters("rate_us_display").front(),
      R"({"game_number_complete":"3","type":"custom","placement":"core","module_ver":"1.6.1","reason":"planned"})");
  EXPECT_EQ(
      Native().EventParameters("rate_us_action").back(),
      R"({"game_number_complete":"15","type":"custom","action":"yes","placement":"core","module_ver":"1.6.1"})");
}

TEST_F(RateUsTest, LossesCrashesAndARecentPromptHoldItBack) {
  // The steps below pass within 0.1 day of the limit on either side, so a nine-hour slip between
  // local and universal time would show.
  Clock::SetUtcOffset(TimeSpan(-9, 0, 0));
  Start(R"({"rate_us_impression": "1", "rate_us_interval": 1})");
  Native().Answer("GetLastCrashTimeInterval", std::int64_t(2 * Day));
  Native().Answer("GetLastAnrTimeInterval", std::int64_t(2 * Day));
  // The losses become [0,4,0,0]: four on the level last won.
  Play({Failure, Failure, Failure, Failure, Success});
  EXPECT_EQ(Prompt(), "[level_failed,crash,anr]");

  Native().Answer("GetLastCrashTimeInterval", std::int64_t(4 * Day));
  Native().Answer("GetLastAnrTimeInterval", std::int64_t(-1));
  // From [0,4,0,0] by way of [0,0,4,0] and [1,0,4,0]. The single loss on the last won level is
  // allowed, but the four now lie among the earlier levels, whose sum is over its limit.
  Play({Success, Failure, Success});
  EXPECT_EQ(_store->GetValue(CounterKey, ""), R"({"Array":[0,1,0,4]})");
  EXPECT_EQ(Prompt(), "[previous_level_failed]");
  // One more win pushes the four out and leaves an earlier sum of 1.
  Play({Success});
  EXPECT_EQ(Prompt(), "shown");

  Play({Success});
  // The last prompt came at 4 wins and this is the fifth, so the interval of 1 is met and only the
  // days hold the prompt back.
  Clock::Advance(2.9 * Day);
  EXPECT_EQ(Prompt(), "[days_after_rate]");
  Clock::Advance(0.2 * Day);
  EXPECT_EQ(Prompt(), "shown");
}

TEST_F(RateUsTest, AnAnswerGivenInAdvanceStandsWhileThePromptIsAllowed) {
  Start(R"({"rate_us_impression": "1"})");
  EXPECT_FALSE(Logic().NeedShowRateUs().Result);
  Play({Success});
  // The refusal given at no wins still answers, though one win is now enough. It is cleared by
  // this call, as the next question gets a new answer.
  EXPECT_FALSE(_rateUs->ShowRateDialog(Core));

  EXPECT_TRUE(Logic().NeedShowRateUs().Result);
  // Two losses on the level last won are over the asset's limit of one, so a fresh check would
  // refuse.
  Play({Failure, Failure, Success});
  EXPECT_TRUE(Logic().NeedShowRateUs().Result);
  SetRemoteConfig(R"({"rate_us_enabled": 0})");
  EXPECT_FALSE(Logic().NeedShowRateUs().Result);
}

TEST_F(RateUsTest, UnreadableValuesReadAsAbsent) {
  // The first is no number; the second parses, but its ticks lie past the last date.
  for (const char* time : {"yesterday", "-1"}) {
    _store->DeleteAll();
    _store->SetValue("rate_time", time);
    _store->SetValue(CounterKey, R"({"Array":[0,)");
    _store->SetValue("rate_showing_count", "many");
    _store->SetValue("rate_actual_impression_index", -4);
    // One bad entry discards the whole list, and a negative count of levels is taken as 0, which
    // leaves two entries in the stored array.
    Start(R"({"rate_us_impression": "3,x", "rate_us_prev_level_counted": -2})");
    EXPECT_THAT(Logic().GetConfigFromNative().Impressions, ElementsAre(8, 25, 60));
    // The unreadable count reads as no wins, so 7 here and one below reach the first impression,
    // 8. That the prompt comes also shows the index of -4 read as 0.
    Logic().SetSuccessCounter(Logic().SuccessCounter() + 7);
    Play({Failure, Success});
    EXPECT_EQ(_store->GetValue(CounterKey, ""), R"({"Array":[0,1]})");
    EXPECT_EQ(Prompt(), "shown");
  }
}

TEST_F(RateUsTest, RemoteValuesThatSizeWhatIsKeptAreBoundedAndReportedOnce) {
  // As a run with a million remembered levels left it.
  _store->SetValue(CounterKey, R"({"Array":[)" + Join(std::vector<std::string>(1'000'000, "1"), ",") + "]}");
  const std::string impressions = Join(std::vector<std::string>(MostImpressions + 1, "1"), ",");
  Start(R"({"rate_us_prev_level_counted": 2147483647, "rate_us_impression": ")" + impressions + R"("})");
  // [1,1,1,...] turns into [2,1,1,...], then [0,2,1,...] and [0,0,2,1,...].
  Play({Failure, Success, Success});
  EXPECT_THAT(Logic().GetConfigFromNative().Impressions, ElementsAre(8, 25, 60));

  const std::string counter = _store->GetValue(CounterKey, "");
  // Commas plus one give the entries: 102, for the current level, the last won and a hundred
  // earlier.
  EXPECT_EQ(std::ranges::count(counter, ',') + 1, MostRememberedLevels + 2);
  EXPECT_THAT(counter, testing::StartsWith(R"({"Array":[0,0,2,1,)"));
  std::vector<std::string> reports = TakeLog();
  std::erase_if(reports,
                [](const std::string& line) { return line.find("past its bound") == std::string::npos; });
  EXPECT_THAT(reports, ElementsAre(testing::HasSubstr("rate_us_impression is past its bound"),
                                   testing::HasSubstr("rate_us_prev_level_counted is past its bound and is "
                                                      "taken as 100")));
}

TEST_F(RateUsTest, AShowingIsStoredAsTheUniversalTicksOfTheLocalNow) {
  Clock::SetVirtual(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  Start();
  Play({ShowingRateUsWithoutModule});
  // The ticks of 10:00 with the top bit set, as devices hold them.
  EXPECT_EQ(_store->GetValue("rate_time", std::string()), "-8584870492854775808");
}

TEST_F(RateUsTest, OlderCountersAreTakenOver) {
  Start();
  // The two losses are fitted to four entries with zeros, and the time, having no top bit, is read
  // against the local clock. The 25 wins already meet the second impression, so only the losses
  // and the day-old prompt are in the way.
  _rateUs->MigrateFromCustomRate({.SuccessCounter = 25,
                                  .ActualImpressionIndex = 1,
                                  .LastShowSuccess = 8,
                                  .FailedCounter = {{0, 2}},
                                  .TimeAfterShowingRate = Clock::Now().AddDays(-1).Ticks()});
  EXPECT_EQ(Prompt(), "[level_failed,days_after_rate]");
  Clock::Advance(3 * Day);
  // The two losses move to the earlier levels, giving [0,0,2,0], where they are within the limit;
  // the prompt then raises the index from 1 to 2.
  Play({Success});
  EXPECT_EQ(Prompt(), "shown");
  EXPECT_EQ(Logic().ActualImpressionIndex(), 2);
}

TEST_F(RateUsTest, ThePlatformsDialogNeedsTheNetworkAndAForcedPromptIsNotCounted) {
  Create(R"({"rate_us_custom_ui": false, "rate_us_impression": "0"})");
  EXPECT_FALSE(_rateUs->ShowRateDialog(Core) || _rateUs->ShowRateDialogForced(Core));
  _rateUs->Initialize();
  Reachability::Override(false);
  EXPECT_FALSE(_rateUs->ShowRateDialogForced(Core));
  EXPECT_THAT(Native().Events(), IsEmpty());

  Reachability::Override(true);
  OpenWindow();
  EXPECT_FALSE(IsVisible("Card"));
  EXPECT_EQ(Native().CallsOf("ShowRateUsDialog").size(), 1);
  EXPECT_THAT(
      Native().EventParameters("rate_us_display"),
      ElementsAre(
          R"({"game_number_complete":"0","type":"standart","placement":"core","module_ver":"1.6.1","reason":"extended"})"));
  // With an impression at 0 wins a prompt is due at once, so a counted one would have moved the
  // index to 1.
  EXPECT_EQ(Logic().ActualImpressionIndex(), 0);
}

TEST_F(RateUsTest, WithoutAServerTheWindowSpeaksTheGamesLanguage) {
  for (const auto& key : NamesOf(RateThemeColorsKey{})) EXPECT_TRUE(ThemeManager::GetColorStatic(key.name));
  Start();
  for (const std::string language : {"en", "ar"}) {
    _localization.Controller->SetLanguage(language);
    OpenWindow();
    Screenshot("rate_us_" + language);
    EXPECT_EQ(TextOf("rate_no") == "Not now", language == "en");
    EXPECT_EQ(Visible("window")->LocalScale().x, language == "en" ? 1 : -1);
    // This answer does not mark the player as having rated, so the window can be forced again for
    // the second language.
    TapOn("rate_no");
    Settle();
  }
}

// Serves texts in three languages and a Latin font from a local server. The module's window needs
// both: a title of its own shows that they arrived, while GamesTitle shows that it fell back to
// the game's texts.
class RateUsTextsTest : public RateUsTest {
 protected:
  RateUsTextsTest() {
    _link.SetLink(_service.Link());
    Publish("rate_us_loc", {{"config.json", R"({"type": "RateUsLocalizationConfig", "filesList": [
                               {"languageCode": "en", "file": "en", "isDefault": true},
                               {"languageCode": "fr", "file": "fr"}, {"languageCode": "de", "file": "de"}]})"},
                            {"en.json", Titled("Own English")},
                            {"fr.json", Titled("Own French")},
                            {"de.json", Titled("Own German")}});
    Publish("rate_us_font_latin", {{"fonts.json", R"({"type": "FontFile", "fonts": [
                                      {"style": "Title2Bold", "asset": "fonts/Inter-Black", "fontSize": 30}]})"}});
  }

  static std::string Titled(const std::string& title) {
    return R"({"LocalizationList": [{"Key": "rate_us_title", "Value": ")" + title + R"("}]})";
  }

  void Publish(const std::string& id, const std::map<std::string, std::string>& files) {
    _service.Publish(id, std::string(AsText(MakeBundle(files))));
  }

  std::string TitleOnceQuiet() {
    RunFor(0.2);
    EXPECT_TRUE(RunNetworkUntilQuiet());
    OpenWindow();
    const std::string title = TextOf("Title");
    TapOn("rate_no");
    Settle();
    return title;
  }

  std::vector<std::string> Failures() const {
    std::vector<std::string> failures;
    for (const AnalyticsEvent& event : Native().Events("game_handled_exception")) {
      if (event.Parameter("module") == RateUsAnalytics::ModuleName)
        failures.push_back(event.Parameter("reason") + ": " + event.Parameter("message"));
    }
    return failures;
  }

  static constexpr const char* GamesTitle = "Enjoying Plumbay?";

  // _service is built on this server, so the server must be declared first and is destroyed last.
  LoopbackServer _server;
  AssetService _service{_server};
};

TEST_F(RateUsTextsTest, DownloadedTextsServeTheWindowAloneOnceTheyAreWanted) {
  // The platform's dialog needs no texts, so none are fetched until the module's window is
  // switched on.
  Start(R"({"rate_us_custom_ui": false})", {"fr"});
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(_server.Requests("/cdn/rate_us_loc"), IsEmpty());
  SetRemoteConfig("{}");
  EXPECT_EQ(TitleOnceQuiet(), "Own French");
  EXPECT_EQ(LocalizationControllerBase::Instance(), _localization.Controller.get());
  EXPECT_EQ(FontsControllerBase::Instance(), _localization.Fonts.get());

  RateUsLocalizationFacade& facade = _rateUs->LocalizationFacade();
  // A region falls back to its language; Japanese has no texts here, and the device's French is
  // taken instead.
  facade.SetPreferredLanguage("de-AT");
  EXPECT_EQ(TitleOnceQuiet(), "Own German");
  facade.SetPreferredLanguage("ja");
  EXPECT_EQ(TitleOnceQuiet(), "Own French");
  EXPECT_THAT(Failures(), IsEmpty());

  Start("{}", {"ru"});
  EXPECT_EQ(TitleOnceQuiet(), GamesTitle);
}

TEST_F(RateUsTextsTest, AFontThatCannotBeReadLeavesTheGamesTexts) {
  // The bundle holds no FontFile, so LoadFont reports it and drops it from the cache. The texts
  // can be read, but are not used without their font.
  Publish("rate_us_font_latin", {{"note.txt", "no fonts here"}});
  Start();
  EXPECT_EQ(TitleOnceQuiet(), GamesTitle);
  EXPECT_THAT(Failures(),
              ElementsAre(testing::StartsWith("read_exception: Failed to read RateUs font file from ")));
  EXPECT_FALSE(_resources->IsResourceCached("rate_us_font_latin"));
}

TEST_F(RateUsTextsTest, TextsThatCannotBeHadAreReported) {
  _service.Publish("rate_us_loc", "no bundle");
  Start();
  EXPECT_EQ(TitleOnceQuiet(), GamesTitle);
  EXPECT_FALSE(_resources->IsResourceCached("rate_us_loc"));

  _link.SetLink("");
  Start();
  RunFor(30);
  EXPECT_THAT(Failures(), ElementsAre("read_exception: Failed to read RateUs localization file rate_us_loc",
                                      "download_error: Failed to download RateUs localization file"));
}

TEST_F(RateUsTextsTest, AFontBundleThatIsHeldIsUsedAgain) {
  Create("{}");
  RateUsFontsProvider fonts(*Assets::Load<RateUsFontsSettings>("settings/rate_us_fonts"), _resources);
  const RateUsFontFileMeta& latin = *fonts.GetFontFileMeta("de");
  EXPECT_FALSE(fonts.GetFontFile(latin));
  ASSERT_TRUE(RunNetworkUntil([&] { return _resources->IsResourceCached(latin.UlvasLink); }));

  const Ref<FontFile> first = fonts.GetFontFile(latin);
  ASSERT_TRUE(first);
  // The bundle stays loaded, so the same object comes back rather than a second copy.
  EXPECT_EQ(fonts.GetFontFile(latin), first);
  // Unloading destroys the font as well, and the Ref held here turns empty.
  fonts.UnloadFont(latin);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace plumbay
