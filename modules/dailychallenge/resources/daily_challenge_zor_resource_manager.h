// Reads one asset of a month pack by name. The first reader opens the pack for each read and closes it at
// once, so the cache may swap the file between reads; a damaged pack or one that cannot be read gives
// nothing, never an exception, since the game starts levels from what it returns. The second keeps one open
// parser per pack, for callers that read much from one pack.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/files.h"
#include "modules/core/failure/fallback_data.h"

namespace plumbay {

class DailyChallengeCacheManager;
class ZORPackageParser;

class DailyChallengeZorResourceManager {
 public:
  explicit DailyChallengeZorResourceManager(std::shared_ptr<DailyChallengeCacheManager> cacheManager)
      : _cacheManager(std::move(cacheManager)) {}

  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::uint32_t assetHash) const;
  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::string_view assetName) const;
  // Empty when there are no bytes.
  std::string GetResourceString(const std::string& filePathName, std::uint32_t assetHash) const;
  std::string GetResourceString(const std::string& filePathName, std::string_view assetName) const;

  // Of a package held in memory.
  static std::optional<Bytes> GetResourceBytes(Bytes zor, std::string_view assetName);
  static std::string GetResourceString(Bytes zor, std::string_view assetName);

  // Whether a month pack opens and all it lists reads: one that does not can start no day, so it is never
  // stored, and a stored one is fetched again.
  static bool IsWholePack(Bytes zor);
  bool IsWholePack(const std::string& filePathName) const;

 private:
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
};

namespace DailyChallenge {

class ZorResourceManager {
 public:
  explicit ZorResourceManager(std::shared_ptr<DailyChallengeCacheManager> cacheManager);
  ~ZorResourceManager();
  ZorResourceManager(const ZorResourceManager&) = delete;
  ZorResourceManager& operator=(const ZorResourceManager&) = delete;

  // Throw std::runtime_error when the pack cannot be opened.
  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::uint32_t assetHash);
  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::string_view assetName);
  std::string GetResourceString(const std::string& filePathName, std::uint32_t assetHash);
  std::string GetResourceString(const std::string& filePathName, std::string_view assetName);
  void ReleaseResource(const std::string& fileName);

 private:
  ZORPackageParser& Parser(const std::string& fileName);

  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::map<std::string, std::unique_ptr<ZORPackageParser>> _parsers;
};

}  // namespace DailyChallenge

// Names the month whose pack is missing or failed to arrive, with the failure behind it.
class PackageFallbackData : public IFallbackData {
 public:
  PackageFallbackData(std::shared_ptr<IFallbackData> internal, std::string id)
      : InternalFallBackData(std::move(internal)), Id(std::move(id)) {}

  int Code() const override { return 0; }
  std::string ToString() const override;

  std::shared_ptr<IFallbackData> InternalFallBackData;
  // The month key.
  std::string Id;
};

}  // namespace plumbay
