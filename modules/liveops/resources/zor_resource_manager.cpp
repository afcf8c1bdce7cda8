/*
 * Reads single entries out of zor packages, either from a pack file found through the cache
 * manager or from a package held in memory. For a file, the text reader calls the reader by name,
 * which hashes the name and calls the reader by hash, and that one opens the pack through
 * GetPackageParser. The text readers turn absent bytes into an empty string, so their callers
 * cannot tell a missing entry from an empty one.
 */
#include "modules/liveops/resources/zor_resource_manager.h"

#include "engine/base/log.h"
#include "modules/zor/hash_value.h"

namespace plumbay::LiveOps {

std::unique_ptr<ZORPackageParser> ZorResourceManager::GetPackageParser(
    const std::string& filePathName) const {
  const std::filesystem::path path = _cacheManager->GetFilePath(filePathName);
  // A missing file is told apart from a damaged one only in the log; the caller gets null for
  // both.
  if (!_cacheManager->IsFileExists(filePathName)) {
    Log::Error("[ZORResourceManager] File not exists: " + path.string());
    return nullptr;
  }
  auto parser = std::make_unique<ZORPackageParser>();
  if (!parser->Initialize(path)) {
    Log::Error("[ZORResourceManager] Cant create parser for path: " + path.string());
    return nullptr;
  }
  return parser;
}

std::optional<Bytes> ZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                          std::uint32_t assetHash) const {
  const std::unique_ptr<ZORPackageParser> parser = GetPackageParser(filePathName);
  // A null parser has already been logged by GetPackageParser, so the failure is passed on
  // quietly.
  return parser ? parser->ResourceBytes(assetHash) : std::nullopt;
}

std::optional<Bytes> ZorResourceManager::GetResourceBytes(const std::string& filePathName,
                                                          std::string_view assetName) const {
  return GetResourceBytes(filePathName, HashValue::Hash(assetName));
}

std::string ZorResourceManager::GetResourceString(const std::string& filePathName,
                                                  std::string_view assetName) const {
  const std::optional<Bytes> bytes = GetResourceBytes(filePathName, assetName);
  return bytes ? std::string(AsText(*bytes)) : std::string();
}

std::optional<Bytes> ZorResourceManager::GetResourceBytes(Bytes package, std::string_view assetName) {
  ZORPackageParser parser;
  if (!parser.Initialize(std::move(package))) {
    Log::Error("[ZORResourceManager] Cant create parser for byte array");
    return std::nullopt;
  }
  return parser.ResourceBytes(assetName);
}

std::string ZorResourceManager::GetResourceString(Bytes package, std::string_view assetName) {
  const std::optional<Bytes> bytes = GetResourceBytes(std::move(package), assetName);
  return bytes ? std::string(AsText(*bytes)) : std::string();
}

}  // namespace plumbay::LiveOps
