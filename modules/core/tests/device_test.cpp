/*
 * Feeds made-up screen metrics and a counting native host to the screen helpers, then checks the
 * kind of device, the safe area and the canvas scale. Results are kept between calls, so the tests
 * change the metrics first and then either set a new detector to force fresh work or look for the
 * old answer. The last tests cover folders, version comparison and the checksum, which need no
 * screen.
 */
#include "engine/platform/application.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/screen.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/screen/screen_utils.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using Device = EngineTest;

// A status bar of 60 pixels, and two pixels to the point.
struct CountingHost : INativeHost {
  // Any method other than "PointsToPixels" counts as a measurement and answers 60.
  NativeValue CallStatic(const std::string&, const std::string& method,
                         const NativeArguments& arguments) override {
    if (method == "PointsToPixels") return 2 * std::get<int32_t>(arguments.at(0));
    ++measured;
    return 60;
  }
  void MoveTaskToBack() override {}
  void RaiseUncaught(const NativeThrowable&) override {}
  int measured = 0;
};

TEST_F(Device, TheKindFollowsShapeAndSize) {
  using enum TypeOfMobileDevice;
  // Shape and size both count. 1080 by 2400 has a diagonal of about 6.6 inches at 400 dpi and 8.8
  // at 300, which turns a PhoneX into a Tablet. 1920 / 1080 is still Phone5, and one pixel more
  // makes it Phone.
  const std::tuple<int, int, float, TypeOfMobileDevice> cases[] = {
      {1080, 2400, 400, PhoneX}, {2400, 1080, 400, PhoneX}, {1080, 1920, 480, Phone5},
      {1080, 1921, 480, Phone},  {1536, 2048, 900, Tablet}, {1080, 2400, 300, Tablet},
      {1080, 2400, 0, Tablet}};
  for (const auto& [width, height, dpi, kind] : cases) {
    Screen::SetMetrics({.Width = width, .Height = height, .Dpi = dpi});
    // The kind is kept once known, so new metrics alone would leave the last case's answer in
    // place.
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorCommon>());
    EXPECT_EQ(ScreenUtils::DeviceType(), kind) << width << " by " << height << " at " << dpi;
  }
}

// A phone in a long window is as large as a tablet, but stays the phone that it was asked to be.
TEST_F(Device, AKnownKindStaysWhateverTheScreensSize) {
  using enum TypeOfMobileDevice;
  Screen::SetMetrics({.Width = 1080, .Height = 3600, .Dpi = 420});
  ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorCommon>());
  EXPECT_EQ(ScreenUtils::DeviceType(), Tablet);
  // The flag settles only phone or tablet; which phone it is still follows from the shape, here
  // 3600 / 1080 = 3.33.
  ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorKnown>(/*isTablet=*/false));
  EXPECT_EQ(ScreenUtils::DeviceType(), PhoneX);
  Screen::SetMetrics({.Width = 1536, .Height = 4608, .Dpi = 320});
  ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorKnown>(/*isTablet=*/true));
  EXPECT_EQ(ScreenUtils::DeviceType(), Tablet);
}

// This machine's model name names no tablet, so only the shape counts, and a squat screen is no tablet.
TEST_F(Device, TheOtherPlatformsRulesKnowATabletByNameAndTakeTheStatusBarOffASmallFullScreen) {
  using enum TypeOfMobileDevice;
  const DeviceTypeDetectorIos byName;
  // 1.33 is the shape of the 1536 by 2048 screen that the common detector calls a Tablet.
  for (const auto& [aspect, kind] : {std::pair{1.33f, Phone5}, {1.85f, Phone}, {2.17f, PhoneX}}) {
    EXPECT_EQ(byName.GetDeviceType(aspect), kind) << aspect;
  }

  // With no inset 32 pixels come off the height, 1136 - 32 = 1104; a reported inset of 40 replaces
  // them, giving 1096. One pixel more in height and nothing is taken off.
  const std::tuple<ScreenMetrics, Rect> cases[] = {
      {{.Width = 640, .Height = 1136}, {0, 0, 640, 1104}},
      {{.Width = 640, .Height = 1136, .TopInset = 40}, {0, 0, 640, 1096}},
      {{.Width = 640, .Height = 1137}, {0, 0, 640, 1137}},
  };
  for (const auto& [metrics, area] : cases) {
    Screen::SetMetrics(metrics);
    SafeAreaDetectorIos detector;
    EXPECT_EQ(detector.SafeArea(/*force=*/false), area)
        << metrics.Height << " high, inset " << metrics.TopInset;
  }
}

TEST_F(Device, TheKindIsKeptAndAnnouncedOnlyWhenItChanges) {
  int announced = 0;
  const Connection listener = ScreenUtils::DeviceTypeChanged().Connect([&](auto) { ++announced; });
  ScreenUtils::Init();
  ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorCommon>());
  // The screen is 1080 by 2340: 1080 / 360 = 3 and 2340 / 640 = 3.66, and the smaller ratio lets
  // the whole reference fit.
  EXPECT_FLOAT_EQ(ScreenUtils::GetScaleForExpandMode({360, 640}), 3);
  // No detector is set after this, so the kind worked out earlier stands.
  Screen::SetMetrics(ScreenMetrics::Tablet());
  EXPECT_FALSE(ScreenUtils::IsTablet());
  EXPECT_EQ(announced, 1);
}

TEST_F(Device, TheSafeAreaIsMeasuredOnlyWhenStaleOrForced) {
  const auto host = std::make_shared<CountingHost>();
  NativeBridge::SetHost(host);
  // Of 2340 rows the status bar takes 60 at the top and 32 lie below the area, which leaves 2248.
  EXPECT_EQ(ScreenUtils::SafeArea(), (Rect{0, 32, 1080, 2248}));
  RunFrames(60);
  // 540 is half of 1080, so 32 becomes 16 and 2248 becomes 1124; the offset of 9 plays no part.
  // The area comes from the first measurement, still the only one.
  EXPECT_EQ(ScreenUtils::ScaledSafeArea({9, 9, 540, 1170}), (Rect{0, 16, 540, 1124}));
  EXPECT_EQ(host->measured, 1);
  RunFrames();
  ScreenUtils::SafeArea();
  EXPECT_EQ(host->measured, 2);

  Screen::SetMetrics(Screen::Metrics().Rotated());
  EXPECT_EQ(ScreenUtils::SafeArea().width, 2340);
  // While paused, even a rotation leaves the old area in place; only the forced call measures
  // again.
  ScreenUtils::SafeAreaDetector().PauseSafeAreaUpdate = true;
  Screen::SetMetrics(Screen::Metrics().Rotated());
  EXPECT_EQ(ScreenUtils::SafeArea().width, 2340);
  EXPECT_EQ(ScreenUtils::SafeAreaForce().width, 1080);
}

TEST_F(Device, SavesLieInThePersistentFolderAndDownloadsBesideIt) {
  EXPECT_EQ(ApplicationUtils::OpsSaveDirectory(), Application::DataFolder() / "files/save/ops");
  EXPECT_EQ(ApplicationUtils::OpsResources(), Application::DataFolder() / "TovanikData/resources/ops");
  std::error_code error;
  EXPECT_TRUE(ApplicationUtils::CreateDirectory(Folder().Path(), error));
  EXPECT_FALSE(ApplicationUtils::CreateDirectory("", error));
}

TEST(ApplicationUtils, CompareVersionsGivesOneWhenTheSecondIsNewer) {
  // Parts compare as numbers, so 10 beats 9, and missing parts count as zero. A part that is no
  // number ranks below 0, and two such parts end the comparison: "1.a.1" equals "1.b.2" despite 1
  // and 2.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"", "", 0},         {"", "1", 1},      {"2.9.1", "3.0.0", 1}, {"1.9", "1.10", 1},
      {"3.0", "3.0.0", 0}, {"1.a", "1.0", 1}, {"1.a.1", "1.b.2", 0}, {"1.2.", "1.2", 1}};
  for (const auto& [first, second, result] : cases) {
    EXPECT_EQ(ApplicationUtils::CompareVersions(first, second), result) << first << " and " << second;
    EXPECT_EQ(ApplicationUtils::CompareVersions(second, first), -result) << second << " and " << first;
  }
}

TEST(ApplicationUtils, TheChecksumWrapsAndReadsTextAsUtf32) {
  // 200 + 100 = 300, and 300 - 256 = 44.
  EXPECT_EQ(ApplicationUtils::CalculateChecksum(Bytes{200, 100}), 44);
  // The letter is U+0416, so its non-zero bytes are 04 and 16; the UTF-8 bytes D0 and 96 would
  // give another sum.
  EXPECT_EQ(ApplicationUtils::CalculateChecksum("Ж"), 0x04 + 0x16);
}

}  // namespace
}  // namespace plumbay
