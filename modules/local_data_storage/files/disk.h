// The storage's way to the device. Every change to a ring of files goes through here, so that tests can make
// one fail, or look at what a crash at that point would leave. Any thread may call.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/files.h"

namespace plumbay::local_storage {

using Path = std::filesystem::path;

class Disk {
 public:
  // The answer is asked for on workers: the main thread may be waiting for the very write that needs it.
  explicit Disk(std::function<std::int64_t()> availableBytes) : _availableBytes(std::move(availableBytes)) {}
  virtual ~Disk() = default;

  std::int64_t GetAvailableBytes() const { return _availableBytes(); }

  // These throw on failure. A written file appears whole and flushed, or not at all.
  virtual Bytes Read(const Path& file);
  virtual void Write(const Path& file, ByteSpan bytes);
  virtual void Delete(const Path& file);

 private:
  std::function<std::int64_t()> _availableBytes;
};

}  // namespace plumbay::local_storage
