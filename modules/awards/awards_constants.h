// The fixed names and numbers of the awards module. Texts here are stored in files and keys or sent to the
// servers, so each keeps its spelling.
#pragma once

#include <string_view>

namespace plumbay::awards {

inline constexpr std::string_view VersionStr = "2.0.4";
inline constexpr std::string_view Version160 = "1.6.0";
// The text of ActualVersion below comes from VersionStr, so a release number is changed in one
// place; Version160 and Version200 stay fixed as the marks of older data layouts.
inline constexpr std::string_view Version200 = "2.0.0";
inline constexpr std::string_view ActualVersion = VersionStr;

// Also the name of the module's folder on the device, so another value would leave the stored
// files behind.
inline constexpr std::string_view PackageId = "com.tovanik.awards";
inline constexpr std::string_view PackageShortName = "awards";
inline constexpr std::string_view ModuleSaveFileName = "ModuleData";
inline constexpr std::string_view SavedCatalogFileName = "Catalog";
inline constexpr std::string_view DataKey = "AwardsManager.Data";
// Belongs to the Catalog file: the data manager deletes this key whenever that file is gone, empty
// or undecodable.
inline constexpr std::string_view SavedCatalogEtagKey = "Awards.CatalogEtag";
inline constexpr std::string_view SavedUserAwardsTimestampKey = "Awards.UserAwardsTimestamp";
inline constexpr std::string_view MigrationGameHandledException = "Awards.MigrateTo200";

inline constexpr std::string_view DcMonth = "dc_month";
inline constexpr std::string_view DcYear = "dc_year";

inline constexpr std::string_view AwardMetaCall = "awards";
inline constexpr std::string_view MigrateCall = "migrate";
inline constexpr std::string_view VuidHeader = "x-mirel-vuid";
inline constexpr std::string_view VaidHeader = "x-mirel-vaid";
inline constexpr std::string_view EtagHeader = "x-mirel-etag";
inline constexpr std::string_view FromHeader = "x-mirel-from";
inline constexpr std::string_view LanguageHeader = "accept-language";
// Standard conditional request header: it carries the etag of the copy already held, and a server
// with nothing newer answers with NotModified and no body.
inline constexpr std::string_view IfNoneMatchHeader = "If-None-Match";
inline constexpr std::string_view UserAgentHeader = "user-agent";
inline constexpr int NotModified = 304;

}  // namespace plumbay::awards
