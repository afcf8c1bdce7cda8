/*
 * Builds one small bundle from JSON texts and checks how the live ops asset types read from it
 * behave: banner data, finish items, reward pages and tutorial pages. The texts refer to one
 * another by path, so a lookup goes from a data asset to a path and from there to a view or
 * template in the same bundle. The first tests open the bundle straight from its bytes, the later
 * ones save those bytes through the cache and load them with the resource manager, either directly
 * or through a callback. The JSON names its types by string, so the fixture registers them before
 * a test opens a bundle.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/resources/asset_bundles_resource_manager.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

// A banner pack and a resource pack as an event brings them.
constexpr char BannerData[] = R"({"type": "LiveOpsBannerData", "bannerPhone": "views/phone",
  "bannerTablet": "views/tablet",
  "themeSettings": [{"ThemeName": "Dark", "ThemePath": "themes/dark"}, {"ThemeName": "dark", "ThemePath": "x"}]})";
// "#Timer/Text" is used on the Timer node itself and still begins with Timer, so these paths start
// at the root of the view, not at the node that holds the component.
constexpr char BannerView[] = R"({
  "components": {"RectTransform": {},
                 "LiveOpsBannerVcDefault": {"Timer": "#Timer", "Button": "#Play"}},
  "children": [
    {"name": "Timer", "components": {"RectTransform": {},
       "LiveOpsBannerTimer": {"TimerText": "#Timer/Text", "RootRt": "#Timer", "TextRt": "#Timer/Text"}},
     "children": [{"name": "Text", "components": {"RectTransform": {}, "Text": {}}}]},
    {"name": "Play", "components": {"RectTransform": {}, "Button": {},
       "LiveOpsBannerButtonDefault": {"ActiveButton": "#", "ColorKeyPlay": "lo_play"}}}]})";
constexpr char Medals[] = R"({"components": {"LiveOpsFinishLayoutMedals": {"needSetAward": false}}})";
constexpr char FinishItems[] = R"({"type": "LiveOpsFinishPopupItemsScriptable",
  "Medals": {"Template": "layouts/medals", "OffsetBefore": 12}, "EventIcon": {"Template": "layouts/medals"}})";
constexpr char Page[] = R"({"components": {"RectTransform": {},
  "LiveOpsSliderPageRewardCounted": {"rt": "#", "description": "#Text", "localized": "#Text", "useCounter": true}},
  "children": [{"name": "Text", "components": {"RectTransform": {}, "Text": {}, "LocalizedTextField": {}}}]})";
constexpr char RewardPages[] = R"({"type": "LiveOpsRewardPopupPagesScriptable", "Items": [
  {"RewardType": "Hint", "Template": "pages/hint"}, {"RewardType": 101, "Template": "pages/hint"},
  {"RewardType": "Hint", "Template": "pages/other"}]})";
// Index 0 has 2 pages and index 1 has 1, so the page count tells which variant is in use.
constexpr char TutorialPages[] = R"({"type": "LiveOpsTutorialPages", "variant": 3,
  "Variants": [{"Pages": ["pages/hint", "pages/hint"]}, {"Pages": ["pages/hint"]}]})";

class LiveOpsPackTypesTest : public EngineTest {
 protected:
  // The fixture is built anew for each test, so registration can run several times in one process
  // and must bear repetition.
  LiveOpsPackTypesTest() { RegisterLiveOpsTypes(); }

  Ref<Bundle> Open() { return Bundle::FromBytes(PackBytes()); }
  // Names here end in .json, while the assets refer to each other without it. The tablet view and
  // the theme files are not packed, so a path found in the data may still lead to nothing.
  static Bytes PackBytes() {
    return MakeBundle({{"data.json", BannerData},
                       {"views/phone.json", BannerView},
                       {"layouts/medals.json", Medals},
                       {"finish.json", FinishItems},
                       {"pages/hint.json", Page},
                       {"pages/other.json", Page},
                       {"rewards.json", RewardPages},
                       {"tutorial.json", TutorialPages}});
  }
};

TEST_F(LiveOpsPackTypesTest, ABannerPackNamesItsViewPerDeviceAndItsThemesIgnoringCase) {
  const Ref<Bundle> bundle = Open();
  ASSERT_TRUE(bundle);
  const Ref<LiveOpsBannerData> data = bundle->Assets().LoadFirst<LiveOpsBannerData>();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetBannerPath(false), "views/phone");
  // This returns the configured path without looking for the asset; the pack holds no tablet view.
  EXPECT_EQ(data->GetBannerPath(true), "views/tablet");
  // "Dark" and "dark" both match when case is ignored, and the first in the list wins:
  // themes/dark, not x.
  EXPECT_EQ(data->GetThemeSettingsPath("DARK"), "themes/dark");
  EXPECT_EQ(data->GetThemeSettingsPath("light"), std::nullopt);
  EXPECT_TRUE(bundle->Assets().Load<LiveOpsBannerVcBase>(data->GetBannerPath(false)));
  bundle->Unload(Bundle::Objects::Destroy);
}

TEST_F(LiveOpsPackTypesTest, PopupAssetsFindTheirLazyTemplatesAfterThePackIsClosed) {
  Ref<Bundle> bundle = Open();
  ASSERT_TRUE(bundle);
  const Ref<LiveOpsFinishPopupItemsScriptable> finish =
      bundle->Assets().LoadFirst<LiveOpsFinishPopupItemsScriptable>();
  const Ref<LiveOpsRewardPopupPagesScriptable> rewards =
      bundle->Assets().LoadFirst<LiveOpsRewardPopupPagesScriptable>();
  ASSERT_TRUE(finish && rewards);
  EXPECT_EQ(finish->Medals.OffsetBefore, 12);
  const LiveOpsRewardPopupItemSetup* hint = rewards->GetTemplate(LiveOpsRewardType::Hint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint, &rewards->Items[0]);  // The first of its type.
  EXPECT_EQ(rewards->GetTemplate(LiveOpsRewardType::Postcard), nullptr);
  // The entry written as 101 is the only one that is not a Hint, so it must be the one found here:
  // a reward type may be given as a number as well as a name.
  EXPECT_NE(rewards->GetTemplate(LiveOpsRewardType::Medal), nullptr);
  // These references are copied but not loaded yet, so the Load calls after Unload have to reach
  // templates of a bundle that is already closed.
  const LazyRef<LiveOpsSliderPageRewardBase> page = hint->Template;
  const LazyRef<LiveOpsFinishLayoutBase> medals = finish->Medals.Template;
  bundle->Unload(Bundle::Objects::Keep);
  EXPECT_TRUE(page.Load());
  // The reference is declared with the base type; the cast proves that the component named in the
  // layout's JSON was built.
  EXPECT_TRUE(dynamic_cast<LiveOpsFinishLayoutMedals*>(medals.Load().Get()));
}

TEST_F(LiveOpsPackTypesTest, TutorialPagesFallBackToTheFirstVariant) {
  const Ref<Bundle> bundle = Open();
  ASSERT_TRUE(bundle);
  const Ref<LiveOpsTutorialPages> pages = bundle->Assets().LoadFirst<LiveOpsTutorialPages>();
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->GetPagesCount(), 2);  // Variant 3 lies beyond the last.
  pages->SetVariant(1);
  EXPECT_EQ(pages->GetPagesCount(), 1);
  // Without variants there is no first one to fall back to: GetPages gives null, which callers
  // must check, and the count is 0.
  pages->Variants.clear();
  EXPECT_EQ(pages->GetPages(), nullptr);
  EXPECT_EQ(pages->GetPagesCount(), 0);
  bundle->Unload(Bundle::Objects::Destroy);
}

TEST_F(LiveOpsPackTypesTest, PacksAreReadFromTheirFilesAndADamagedOneGivesNothing) {
  const auto store = std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  const auto cache = std::make_shared<LiveOps::CacheManager>(Folder().Path(), store);
  const LiveOps::AssetBundlesResourceManager bundles(cache);
  ASSERT_TRUE(cache->SaveToCache("Banner/7", PackBytes(), "2024-03-01T07:00:00Z"));
  const auto [data, view] = bundles.LoadBannerDataAndView("Banner/7", false);
  ASSERT_TRUE(data && view);
  EXPECT_TRUE(dynamic_cast<LiveOpsBannerVcDefault*>(view.Get()));
  EXPECT_FALSE(bundles.LoadBannerDataAndView("Banner/7", true).second);  // No tablet view in the pack.
  // No asset name is passed, so the type alone picks the asset; the next call names it as well.
  EXPECT_TRUE(bundles.LoadAsset<LiveOpsTutorialPages>("Banner/7"));
  EXPECT_TRUE(bundles.LoadAsset<LiveOpsRewardPopupPagesScriptable>("Banner/7", "rewards"));
  TakeLog();

  Bytes damaged = PackBytes();
  // Half of the bundle is cut off. SaveToCache still succeeds, so the damage shows only on
  // reading, as a null asset and not as an exception.
  damaged.resize(damaged.size() / 2);
  ASSERT_TRUE(cache->SaveToCache("Banner/7", damaged, "2024-03-02T07:00:00Z"));
  EXPECT_FALSE(bundles.LoadBannerDataAndView("Banner/7", false).first);
  // Nothing was saved as Banner/8; an absent file gives null just as a damaged one does.
  EXPECT_FALSE(bundles.LoadAsset<LiveOpsBannerData>("Banner/8"));
  EXPECT_TRUE(data && view);  // What was read goes on working.
  TakeLog();
}

TEST_F(LiveOpsPackTypesTest, AnAsynchronousLoadAnswersInALaterFrameWithTheAssetOrTheReason) {
  const auto store = std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  const auto cache = std::make_shared<LiveOps::CacheManager>(Folder().Path(), store);
  const LiveOps::AssetBundlesResourceManager bundles(cache);
  ASSERT_TRUE(cache->SaveToCache("ResourcePack/8", PackBytes(), "2024-03-01T07:00:00Z"));

  // Holds what one callback delivered. The asset is reduced to a flag, so the answers keep no
  // reference to it.
  struct Answer {
    bool found = false;
    bool isDone = false;
    std::optional<std::string> error;
  };
  std::vector<std::pair<std::string, Answer>> answers;
  // The callback can run after this call has returned, so it holds its own copy of the asset name.
  // It refers to answers directly, which is why the test waits below until each load has answered.
  const auto load = [&](const std::string& pack, const std::string& asset) {
    bundles.LoadAssetAsync<LiveOpsRewardPopupPagesScriptable>(
        pack, asset,
        [&answers, asset](const Ref<LiveOpsRewardPopupPagesScriptable>& data, bool isDone,
                          std::optional<std::string> error) {
          answers.emplace_back(asset, Answer{static_cast<bool>(data), isDone, std::move(error)});
        });
  };
  load("ResourcePack/9", "rewards");
  ASSERT_EQ(answers.size(), 1U);  // A missing file is told at once.
  EXPECT_EQ(answers[0].second.error,
            "[AssetBundlesResourceManager] AssetBundle file not exists. File: ResourcePack/9");
  for (const char* asset : {"rewards", "finish", "missing"}) load("ResourcePack/8", asset);
  // A load from a file that exists does not answer inside the call, not even when the asset will
  // turn out to be missing.
  EXPECT_EQ(answers.size(), 1U);
  // One answer from before and three new loads make 4.
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }));

  // The lookup by name makes the order in which loads finish irrelevant. The first answer is left
  // out because it is also named "rewards" and would compete with the real one for that key.
  std::map<std::string, Answer> byAsset(answers.begin() + 1, answers.end());
  EXPECT_TRUE(byAsset["rewards"].found && byAsset["rewards"].isDone && !byAsset["rewards"].error);
  // isDone alone does not promise an asset: for the wrong type it is true while the reference is
  // null. For a missing name it is false and the error gives the reason.
  EXPECT_TRUE(!byAsset["finish"].found && byAsset["finish"].isDone);  // There, but of another type.
  EXPECT_FALSE(byAsset["missing"].found || byAsset["missing"].isDone);
  EXPECT_EQ(byAsset["missing"].error,
            "[AssetBundlesResourceManager] Asset not exists in bundle. File: ResourcePack/8; Asset: missing");
  TakeLog();
}

}  // namespace
}  // namespace plumbay
