// The index of the content files that are complete and verified, by relative path. It is read once and
// written after every change. Any thread may use it.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace plumbay {
class IBinaryDataProvider;
}

namespace plumbay::zocs {

inline constexpr const char* IndexFileName = "zocs_content.data";

class ICachedContentProvider {
 public:
  virtual ~ICachedContentProvider() = default;

  virtual bool HasContent(const std::string& relativePath) const = 0;
  virtual void AddContent(const std::string& relativePath) = 0;
  virtual void RemoveContent(const std::string& relativePath) = 0;
  virtual std::filesystem::path GetContentPath(const std::string& relativePath) const = 0;
};

class CachedContentProvider : public ICachedContentProvider {
 public:
  explicit CachedContentProvider(std::shared_ptr<IBinaryDataProvider> binaryDataProvider);

  bool HasContent(const std::string& relativePath) const override;
  void AddContent(const std::string& relativePath) override;
  void RemoveContent(const std::string& relativePath) override;
  std::filesystem::path GetContentPath(const std::string& relativePath) const override;

 private:
  void ReadIndex();
  void OnPersistantDataUpdated();

  const std::shared_ptr<IBinaryDataProvider> _binaryDataProvider;
  mutable std::mutex _mutex;
  std::set<std::string> _cachedContent;
};

}  // namespace plumbay::zocs
