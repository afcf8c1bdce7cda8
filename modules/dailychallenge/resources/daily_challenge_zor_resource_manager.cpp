/*
 * Fetches the bytes of one asset out of a pack, through two managers that differ in how long a
 * parser lives. The first makes a parser inside ReadOnce for each read and turns a failed open or
 * a std::exception into nullopt; the second keeps opened parsers in a map by file name and throws
 * when a pack does not open. Asset names are hashed with HashValue::Hash before the lookup, so the
 * name overloads end in the hash lookup too. The string overloads run the byte result through
 * ToText.
 */
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/zor/hash_value.h"
#include "modules/zor/zor_package_parser.h"

namespace plumbay {

namespace {

// A missing asset and an asset of zero length both become the empty string, so a caller who must
// tell them apart needs the bytes overloads.
std::string ToText(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(AsText(*bytes)) : std::string();
}

// Open receives the fresh parser and returns whether it opened, which lets reads from a file and
// from memory share one failure path.
template <class Open>
std::optional<Bytes> ReadOnce(Open open, std::uint32_t assetHash) {
  ZORPackageParser parser;
  try {
    if (!open(parser)) return std::nullopt;
    std::optional<Bytes> bytes = parser.ResourceBytes(assetHash);
    parser.Dispose();
    return bytes;
  } catch (const std::exception& error) {
    // The parser is declared outside the try so that this path can dispose it too. After the
    // warning, the failure looks to the caller just like a missing asset.
    parser.Dispose();
    Log::Warning(fmt::format("[dailychallenge] A month pack cannot be read: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::optional<Bytes> DailyChallengeZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                        std::uint32_t assetHash) const {
  const std::filesystem::path path = DailyChallengeCacheManager::GetPath(filePathName);
  std::error_code error;
  // The error_code overload answers false when the file cannot be queried instead of throwing,
  // which matters because this check runs outside ReadOnce's try.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return ReadOnce([&](ZORPackageParser& parser) { return parser.Initialize(path); }, assetHash);
}

std::optional<Bytes> DailyChallengeZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                        std::string_view assetName) const {
  return GetResourceBytes(filePathName, HashValue::Hash(assetName));
}

std::string DailyChallengeZorResourceManager::GetResourceString(const std::string& filePathName,
                                                                std::uint32_t assetHash) const {
  return ToText(GetResourceBytes(filePathName, assetHash));
}

std::string DailyChallengeZorResourceManager::GetResourceString(const std::string& filePathName,
                                                                std::string_view assetName) const {
  return ToText(GetResourceBytes(filePathName, assetName));
}

std::optional<Bytes> DailyChallengeZorResourceManager::GetResourceBytes(Bytes zor,
                                                                        std::string_view assetName) {
  // Moving zor out of the capture is sound because ReadOnce calls open exactly once.
  return ReadOnce([&](ZORPackageParser& parser) { return parser.Initialize(std::move(zor)); },
                  HashValue::Hash(assetName));
}

std::string DailyChallengeZorResourceManager::GetResourceString(Bytes zor, std::string_view assetName) {
  return ToText(GetResourceBytes(std::move(zor), assetName));
}

bool DailyChallengeZorResourceManager::IsWholePack(Bytes zor) {
  return ZORPackageParser::IsWhole(std::move(zor));
}

bool DailyChallengeZorResourceManager::IsWholePack(const std::string& filePathName) const {
  ZORPackageParser parser;
  // The order matters: ReadsWhole is asked only of a parser that opened, and a pack that does not
  // open counts as not whole.
  return parser.Initialize(DailyChallengeCacheManager::GetPath(filePathName)) && parser.ReadsWhole();
}

namespace DailyChallenge {

ZorResourceManager::ZorResourceManager(std::shared_ptr<DailyChallengeCacheManager> cacheManager)
    : _cacheManager(std::move(cacheManager)) {}

// Defined here, where ZORPackageParser is complete: the map's unique_ptrs could not delete a type
// that the header merely forward-declares.
ZorResourceManager::~ZorResourceManager() = default;

// The key is the file name as given, not the resolved path, so ReleaseResource needs the same
// spelling. The reference survives the opening of other packs, but ends when this name is
// released.
ZORPackageParser& ZorResourceManager::Parser(const std::string& fileName) {
  if (const auto found = _parsers.find(fileName); found != _parsers.end()) return *found->second;
  const std::filesystem::path path = DailyChallengeCacheManager::GetPath(fileName);
  auto parser = std::make_unique<ZORPackageParser>();
  // The parser enters the map after it has opened, so a failed pack leaves no entry and the next
  // request tries again.
  if (!parser->Initialize(path)) {
    throw std::runtime_error("[ZORResourceManager] Cant create parser for path: " + path.string());
  }
  return *(_parsers[fileName] = std::move(parser));
}

std::optional<Bytes> ZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                          std::uint32_t assetHash) {
  return Parser(filePathName).ResourceBytes(assetHash);
}

std::optional<Bytes> ZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                          std::string_view assetName) {
  return GetResourceBytes(filePathName, HashValue::Hash(assetName));
}

std::string ZorResourceManager::GetResourceString(const std::string& filePathName, std::uint32_t assetHash) {
  return ToText(GetResourceBytes(filePathName, assetHash));
}

std::string ZorResourceManager::GetResourceString(const std::string& filePathName,
                                                  std::string_view assetName) {
  return ToText(GetResourceBytes(filePathName, assetName));
}

// A name without a parser is ignored. The next read of a released name opens the file anew.
void ZorResourceManager::ReleaseResource(const std::string& fileName) { _parsers.erase(fileName); }

}  // namespace DailyChallenge

std::string PackageFallbackData::ToString() const {
  // Doubled braces are fmt's escape for literal ones. The inner failure's text goes in unquoted,
  // as a JSON value of its own, and a null pointer becomes the word null.
  return fmt::format(R"({{"InternalFallBackData":{},"Id":{}}})",
                     InternalFallBackData ? InternalFallBackData->ToString() : "null", ToJsonText(Id));
}

}  // namespace plumbay
