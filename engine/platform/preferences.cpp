#include "engine/platform/preferences.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;

std::optional<Entries> ReadEntries(const fs::path& path) {
  const auto text = ReadTextFile(path);
  if (!text) return std::nullopt;
  try {
    Entries entries;
    const Json json = ParseJson(*text);
    JsonReader(json).ForEachMember(
        [&](const std::string& key, const JsonReader& value) { entries[key] = value.String(); });
    return entries;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

class Store {
 public:
  Store() {
    std::error_code error;
    if (!fs::exists(_path, error)) return;
    if (auto entries = ReadEntries(_path)) {
      _entries = std::move(*entries);
    } else {
      SetAside();
    }
  }

  // Globals end after the quit hooks and the scene, so this also catches what those wrote.
  ~Store() { Save(); }

  std::optional<std::string> Find(const std::string& key) {
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
  }

  // `change` says whether it changed anything.
  void Edit(const std::function<bool(Entries&)>& change) {
    const std::lock_guard lock(_mutex);
    _unsaved |= change(_entries);
  }

  bool Save() {
    const std::error_code error = Write();
    if (error) Log::Error("The preferences cannot be saved: " + error.message());
    return !error;
  }

 private:
  std::error_code Write() {
    const std::lock_guard lock(_mutex);
    if (!_unsaved) return {};
    if (_cannotSetAside) return _cannotSetAside;
    const std::string text = Json(_entries).dump(1, ' ', false, Json::error_handler_t::replace);
    const std::error_code error = ReplaceFile(_path, AsBytes(text));
    _unsaved = static_cast<bool>(error);
    return error;
  }

  void SetAside() {
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
      aside = Format("{0}.damaged{1}", _path.string(), number);
    }
    fs::rename(_path, aside, _cannotSetAside);
    Log::Error(Format("The preferences cannot be read; they are kept as {0}",
                      (_cannotSetAside ? _path : aside).string()));
  }

  const fs::path _path = Preferences::FilePath();
  std::mutex _mutex;
  Entries _entries;
  bool _unsaved = false;
  std::error_code _cannotSetAside;
  const Connection _onPause = FrameLoop::Suspended().Connect([this] { Save(); });
};

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Global<Store>().Find(key).has_value(); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Global<Store>().Find(key).value_or(fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
  Global<Store>().Edit([&](Entries& entries) {
    const auto [entry, added] = entries.try_emplace(key);
    return std::exchange(entry->second, value) != value || added;
  });
}

int Preferences::GetInt(const std::string& key, int fallback) {
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, ToText(value)); }

void Preferences::DeleteKey(const std::string& key) {
  Global<Store>().Edit([&](Entries& entries) { return entries.erase(key) > 0; });
}

void Preferences::DeleteAll() {
  Global<Store>().Edit([](Entries& entries) { return !std::exchange(entries, {}).empty(); });
}

bool Preferences::Save() { return Global<Store>().Save(); }

fs::path Preferences::FilePath() { return Application::DataFolder() / "preferences.json"; }

}  // namespace plumbay
