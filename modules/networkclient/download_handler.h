// Where the body of an answer goes: into memory, or into a file that only a successful attempt leaves behind.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/files.h"

namespace plumbay {

class DownloadHandler {
 public:
  DownloadHandler() = default;
  explicit DownloadHandler(std::filesystem::path file) : _file(std::move(file)) {}

  // Empty for one that collects in memory.
  const std::filesystem::path& File() const { return _file; }
  const Bytes& Data() const { return _data; }
  void SetData(Bytes data) { _data = std::move(data); }

  // Frees the body. A request that still needs the handler then fails.
  void Dispose() {
    _data = Bytes();
    _isDisposed = true;
  }
  bool IsDisposed() const { return _isDisposed; }

 private:
  std::filesystem::path _file;
  Bytes _data;
  bool _isDisposed = false;
};

using DownloadHandlerProvider = std::function<std::shared_ptr<DownloadHandler>()>;

namespace VNetworkDownloadHandlerProviders {

inline DownloadHandlerProvider FileHandlerProvider(const std::filesystem::path& path) {
  return [path] { return std::make_shared<DownloadHandler>(path); };
}

inline DownloadHandlerProvider BufferHandlerProvider() {
  return [] { return std::make_shared<DownloadHandler>(); };
}

}  // namespace VNetworkDownloadHandlerProviders

}  // namespace plumbay
