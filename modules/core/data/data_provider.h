// The key/value store in which modules keep their small records: flags, counters and whole state objects.
// Tracked, so that a module may borrow the project's store as well as share it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "modules/core/data/stored_value.h"

namespace plumbay {

class IDataProvider : public virtual Tracked {
 public:
  template <class T>
  void SetValue(const std::string& key, const T& value) {
    Write(key, StoredValue(&value));
  }
  void SetValue(const std::string& key, const char* text) { SetValue(key, std::string(text)); }

  // Throws when what is stored cannot be read as a T.
  template <class T>
  T GetValue(const std::string& key, T defaultValue = {}) const {
    return detail::ReadOr(std::move(defaultValue), [&](const ValueSlot& slot) { return Read(key, slot); });
  }
  std::string GetValue(const std::string& key, const char* defaultText) const {
    return GetValue(key, std::string(defaultText));
  }

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Writes pending changes to the disk now.
  virtual void ForceSave() = 0;
  // Starts writing them without waiting; `ended` runs, on whichever thread, once they are on disk or their
  // write has failed. A store that writes at once has ended before it returns.
  virtual void SaveInBackground(Action ended) {
    ForceSave();
    ended();
  }

 protected:
  virtual void Write(const std::string& key, const StoredValue& value) = 0;
  // False when there is no value.
  virtual bool Read(const std::string& key, const ValueSlot& slot) const = 0;
};

// A store of files, which can also be addressed by their paths.
class IPathDataProvider : public IDataProvider {
 public:
  template <class T>
  void SetValueByFullPath(const std::filesystem::path& fullPath, const T& value) {
    WriteAt(fullPath, StoredValue(&value));
  }

  template <class T>
  T GetValueByFullPath(const std::filesystem::path& fullPath, T defaultValue = {}) const {
    return detail::ReadOr(std::move(defaultValue),
                          [&](const ValueSlot& slot) { return ReadAt(fullPath, slot); });
  }

 protected:
  virtual void WriteAt(const std::filesystem::path& path, const StoredValue& value) = 0;
  virtual bool ReadAt(const std::filesystem::path& path, const ValueSlot& slot) const = 0;
};

}  // namespace plumbay
