// Entries of the levels packs, which are packages: each read opens the package anew and closes it again, so
// nothing stays open between reads. Callers that read many entries take one parser instead.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "modules/liveops/resources/cache_manager.h"
#include "modules/zor/zor_package_parser.h"

namespace plumbay::LiveOps {

class ZorResourceManager {
 public:
  explicit ZorResourceManager(std::shared_ptr<CacheManager> cacheManager)
      : _cacheManager(std::move(cacheManager)) {}

  // Nothing when the pack or the entry is missing, or the pack is no package.
  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::string_view assetName) const;
  std::optional<Bytes> GetResourceBytes(const std::string& filePathName, std::uint32_t assetHash) const;
  // Empty when there are no bytes.
  std::string GetResourceString(const std::string& filePathName, std::string_view assetName) const;
  std::unique_ptr<ZORPackageParser> GetPackageParser(const std::string& filePathName) const;

  // The same over a whole package held in memory.
  static std::optional<Bytes> GetResourceBytes(Bytes package, std::string_view assetName);
  static std::string GetResourceString(Bytes package, std::string_view assetName);

 private:
  std::shared_ptr<CacheManager> _cacheManager;
};

}  // namespace plumbay::LiveOps
