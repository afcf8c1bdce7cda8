// Values that stored records, servers and the windows agree on. Changing one changes a format.
#pragma once

#include <string_view>

namespace plumbay::DailyChallengeConstants {

inline constexpr std::string_view PackageVersion = "2.7.3";
inline constexpr std::string_view PackageId = "com.tovanik.dailychallenge";
inline constexpr std::string_view LegacyDataFolder = "Tovanik/com.tovanik.dailychallenge";
inline constexpr std::string_view GetContentRequest = "api/v1/dc-content";
inline constexpr std::string_view GetCdnRequest = "api/v1/coord";
inline constexpr std::string_view GetServerTimeRequest = "api/v1/current-date";
// From this day of a month on, the next month's pack is fetched too.
inline constexpr int DateForDownloadNextMonth = 20;
inline constexpr std::string_view FromZorToAssetBundlesCupsMigration =
    "DailyChallengeResourceManager.FromZorToAssetBundlesCupsMigration";
// Tolerance of progress comparisons; a 32-bit float, as progress is.
inline constexpr float Epsilon = 1e-6F;

}  // namespace plumbay::DailyChallengeConstants
