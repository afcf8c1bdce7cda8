/*
 * Drives the manager that decides when the packs of an event are fit for use, with its readers
 * replaced by lambdas that log their calls and hand out the fixture's own objects. Tests announce
 * packs with SetPackageDownloaded and permit reading with AllowValidation, in either order; a pack
 * is read once both have happened. Assets that pass go to a callback, while a failed pack has its
 * assets released, is removed from the cache and is offered for update. The tests compare these
 * logs, which keep the order of the calls.
 */
#include <gmock/gmock.h>

#include "modules/liveops/event/packages_validation_manager.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/localization/files/localization_files.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using enum LiveOpsResourceType;

class PackagesValidationTest : public NativeServicesTest {
 protected:
  PackagesValidationTest() {
    // No banner pack is set here, so the resource pack has to bring the banner; a test that wants
    // one adds it before Make.
    config->id = 5;
    config->resource_pack = LiveOpsConfigResource{{8, "a"}, "", 0};
    config->localization = LiveOpsConfigResource{{9, "a"}, "", 0};
    config->level_pack = LiveOpsConfigResource{{12, "a"}, "", 0};
  }

  // Each reader gives its asset unless the pack is broken; a broken banner pack lacks only its texts.
  LiveOpsEventPackagesValidationManager Make(std::optional<std::string> bannerType = std::nullopt) {
    PackChecks readers;
    readers.LocalizationFiles = [this](const PackId& id) {
      opened.push_back("texts " + id.FileName());
      // While broken is empty, this comparison is false for each type, so no pack fails unless a
      // test names one.
      return id.Type == broken ? nullptr : Ref(&texts);
    };
    readers.BannerPack = [this](const PackId& id) {
      opened.push_back("banner " + id.FileName());
      return LiveOpsPackAssets{.BannerData = &bannerData,
                               .BannerVc = &bannerVc,
                               .LocalizationFilesBanner = id.Type == broken ? nullptr : Ref(&texts)};
    };
    readers.ResourcePack = [this](const PackId& id, bool withBanner) {
      // The text records the flag too, which shows whether the manager asked this pack for a
      // banner.
      opened.push_back((withBanner ? "data and view " : "data ") + id.FileName());
      if (id.Type == broken) return LiveOpsPackAssets{};
      return withBanner ? LiveOpsPackAssets{.BundleData = &bundleData,
                                            .BannerData = &bannerData,
                                            .BannerVc = &bannerVc}
                        : LiveOpsPackAssets{.BundleData = &bundleData};
    };
    readers.Unload = [this](const Object& asset) { released.push_back(&asset); };
    readers.RemoveFromCache = [this](const PackId& id) { removed.push_back(id.FileName()); };
    // The level pack has its own check, which succeeds here, and its own callback, so it does not
    // appear in validated or handed.
    return LiveOpsEventPackagesValidationManager(
        config, readers, std::move(bannerType),
        [this] {
          opened.emplace_back("levels");
          return LevelPackCheck{true, LiveOpsSequence{}, "", 0};
        },
        [](const LiveOpsSequence&) {},
        [this](LiveOpsResourceType type, const LiveOpsPackAssets& assets) {
          validated.push_back(type);
          handed.push_back(assets);
        });
  }

  LiveOpsBundleData bundleData;
  LiveOpsBannerData bannerData;
  LiveOpsBannerVcDefault bannerVc;
  LocalizationTextFiles texts;
  std::vector<const Object*> released;
  // Members are destroyed in reverse order, so these references go while the assets declared above
  // still exist.
  std::vector<LiveOpsPackAssets> handed;

  std::shared_ptr<LiveOpsEventConfig> config = std::make_shared<LiveOpsEventConfig>();
  std::optional<LiveOpsResourceType> broken;
  std::vector<std::string> opened;
  std::vector<LiveOpsResourceType> validated;
  std::vector<std::string> removed;
};

TEST_F(PackagesValidationTest, WithoutABannerPackTheResourcePackCarriesTheBanner) {
  auto packs = Make();
  // Without a configured pack Banner counts as valid at once, yet the banner cannot be shown until
  // the resource pack has passed.
  EXPECT_TRUE(packs.IsValid(Banner));
  EXPECT_FALSE(packs.CanShowBanner());
  EXPECT_EQ(packs.GetAllowedToUpdatePacks()->size(), 3U);
  packs.SetPackageDownloaded(ResourcePack);
  packs.SetPackageDownloaded(Localization);
  packs.SetPackageDownloaded(LevelsPack);
  EXPECT_TRUE(opened.empty());  // Not current yet.
  // Packs announced earlier are caught up on here.
  packs.AllowValidation();
  EXPECT_THAT(opened, ElementsAre("data and view ResourcePack/8", "texts Localization/9", "levels"));
  ASSERT_EQ(handed.size(), 2U);
  EXPECT_TRUE(handed[0].BundleData && handed[0].BannerData && handed[0].BannerVc);
  EXPECT_EQ(handed[1].LocalizationFiles.Get(), &texts);
  EXPECT_TRUE(packs.CanShowBanner());
  EXPECT_TRUE(packs.IsPackagesValidAll());
  // With all packs valid the result is an empty optional, not an empty list.
  EXPECT_FALSE(packs.GetAllowedToUpdatePacks());
  EXPECT_TRUE(removed.empty());
  // Announcing a pack that is already valid does not read it again, so the log stays at 3.
  packs.SetPackageDownloaded(LevelsPack);
  EXPECT_EQ(opened.size(), 3U);
  EXPECT_THROW(packs.SetPackageDownloaded(LiveOpsResourceType{4}), std::out_of_range);
}

TEST_F(PackagesValidationTest, AFailedPackIsReportedAndOfferedForUpdates) {
  config->banner_pack = LiveOpsConfigResource{{7, "a"}, "", 0};
  broken = Banner;
  auto packs = Make("standard");
  // Reading is permitted first this time, so the packs are checked when they are announced.
  packs.AllowValidation();
  packs.SetPackageDownloaded(Banner);
  packs.SetPackageDownloaded(LevelsPack);
  EXPECT_FALSE(packs.CanShowBanner());
  // The message ends with the banner type given to Make, although it is the texts that this pack
  // lacks.
  EXPECT_EQ(Native().Events("liveops_validation_error").back().Parameter("message"),
            "wrong_banner_type_standard");
  std::vector<std::string> offered;
  // The result needs a name: before C++23, looping directly over value() of the returned temporary
  // would read a destroyed vector.
  const std::optional<std::vector<PackId>> allowed = packs.GetAllowedToUpdatePacks();
  for (const PackId& id : allowed.value()) offered.push_back(id.ToString());
  // Banner failed and the next two were not announced; LevelsPack passed, so it is not offered.
  EXPECT_THAT(offered, ElementsAre("Banner/7", "ResourcePack/8", "Localization/9"));
  EXPECT_THAT(validated, ElementsAre());
  EXPECT_THAT(released, ElementsAre(&bannerData, &bannerVc));  // What the broken pack did give.
  EXPECT_THAT(removed, ElementsAre("Banner/7"));  // Fetched again next time, not kept bad for good.
}

}  // namespace
}  // namespace plumbay
