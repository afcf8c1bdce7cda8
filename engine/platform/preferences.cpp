#include "engine/platform/preferences.h"

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;

std::optional<Entries> ParseEntries(std::string_view text) {
  try {
    Entries entries;
    const Json json = ParseJson(text);
    JsonReader(json).ForEachMember(
        [&](const std::string& key, const JsonReader& value) { entries[key] = value.String(); });
    return entries;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// One file, replaced in one step. A damaged one is set aside, and then nothing is written over it.
class FileKeeper final : public PreferencesKeeper {
 public:
  bool Read(const std::function<bool(std::string_view)>& accept) override {
    if (EntryType(_path) == fs::file_type::not_found) return false;
    const std::optional<std::string> text = ReadTextFile(_path);
    if (text && accept(*text)) return true;
    SetAside();
    return false;
  }

  void Write(std::string text, std::function<void(bool)> ended) override { ended(WriteNow(std::move(text))); }

  bool WriteNow(std::string text) override {
    const std::error_code error = _cannotSetAside ? _cannotSetAside : ReplaceFile(_path, AsBytes(text));
    if (error) Log::Error("The preferences cannot be saved: " + error.message());
    return !error;
  }

 private:
  void SetAside() {
    const SetAsideResult aside = plumbay::SetAside(_path, "damaged");
    _cannotSetAside = aside.Error;
    Log::Error(Format("The preferences cannot be read; they are kept as {0}",
                      (_cannotSetAside ? _path : aside.Aside).string()));
  }

  const fs::path _path = Preferences::FilePath();
  std::error_code _cannotSetAside;
};

class Store {
 public:
  Store() { Load(); }

  // Globals end after the quit hooks and the scene, so this also catches what those wrote.
  ~Store() { Save(); }

  std::optional<std::string> Find(const std::string& key) {
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
  }

  // `change` says whether it changed anything.
  void Edit(const std::function<bool(Entries&)>& change) {
    bool wake = false;
    {
      const std::lock_guard lock(_mutex);
      if (!change(_entries)) return;
      wake = !std::exchange(_changed, true) && !FrameLoop::IsInFrame();
    }
    // A change made between frames, or by a worker, would otherwise wait for whatever next wakes the loop.
    if (wake) MainThread::Post([] {});
  }

  bool Save() {
    const std::optional<Handover> handover = TakeText();
    if (!handover) return true;
    if (handover->Keeper->WriteNow(handover->Text)) return true;
    const std::lock_guard lock(_mutex);
    _unsaved = true;
    return false;
  }

  void SaveInBackground(std::function<void()> ended) {
    std::optional<Handover> handover = TakeText();
    if (!handover) return ended();
    handover->Keeper->Write(std::move(handover->Text),
                            [failed = _writeFailed, ended = std::move(ended)](bool kept) {
                              if (!kept) *failed = true;
                              ended();
                            });
  }

  void KeepIn(std::shared_ptr<PreferencesKeeper> keeper) {
    {
      const std::lock_guard lock(_mutex);
      _keeper = std::move(keeper);
    }
    Load();
  }

 private:
  struct Handover {
    std::shared_ptr<PreferencesKeeper> Keeper;
    std::string Text;
  };

  // The text to write now, if anything may not be kept yet.
  std::optional<Handover> TakeText() {
    const std::lock_guard lock(_mutex);
    if (!_keeper) return std::nullopt;
    // A write under way may yet fail, so the text goes again, to land behind it.
    const bool lastWriteFailed = _writeFailed->exchange(false);
    if (!_changed && !_unsaved && !lastWriteFailed && !_keeper->IsBusy()) return std::nullopt;
    _changed = _unsaved = false;
    return Handover{_keeper, Text()};
  }

  // At the end of a frame in which something changed, unless a write is still under way.
  void WriteChanges() {
    std::shared_ptr<PreferencesKeeper> keeper;
    std::string text;
    {
      const std::lock_guard lock(_mutex);
      if (!_changed || !_keeper || _keeper->IsBusy()) return;
      keeper = _keeper;
      text = Text();
      _changed = false;
    }
    // The next change writes everything again; until then only a pause or the quit tries once more.
    keeper->Write(std::move(text), [failed = _writeFailed](bool kept) {
      if (!kept) *failed = true;
    });
  }

  // Whatever the keeper has replaces what is held; with nothing kept, what is held goes to the keeper.
  void Load() {
    std::shared_ptr<PreferencesKeeper> keeper;
    {
      const std::lock_guard lock(_mutex);
      keeper = _keeper;
    }
    if (!keeper) return;
    std::optional<Entries> read;
    const bool found = keeper->Read([&](std::string_view text) {
      read = ParseEntries(text);
      return read.has_value();
    });
    const std::lock_guard lock(_mutex);
    if (found) {
      _entries = std::move(*read);
      _changed = _unsaved = false;
      *_writeFailed = false;
    } else {
      _changed = !_entries.empty();
    }
  }

  std::string Text() const { return Json(_entries).dump(1, ' ', false, Json::error_handler_t::replace); }

  std::mutex _mutex;
  Entries _entries;
  bool _changed = false;  // Since the last text handed to the keeper.
  bool _unsaved = false;  // The last text written at once was not.
  // The last text handed over without waiting was not written. Set on any thread, perhaps after the store
  // has gone.
  std::shared_ptr<std::atomic<bool>> _writeFailed = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<PreferencesKeeper> _keeper = std::make_shared<FileKeeper>();
  const Connection _onPause = FrameLoop::Suspended().Connect([this] { Save(); });
  const Connection _onQuit = FrameLoop::Quitting().Connect([this] { Save(); });
  const Connection _onFrameEnd = FrameLoop::On(Phase::End).Connect([this] { WriteChanges(); });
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

void Preferences::SaveInBackground(std::function<void()> ended) {
  Global<Store>().SaveInBackground(std::move(ended));
}

void Preferences::KeepIn(std::shared_ptr<PreferencesKeeper> keeper) {
  Global<Store>().KeepIn(std::move(keeper));
}

fs::path Preferences::FilePath() { return Application::DataFolder() / "preferences.json"; }

}  // namespace plumbay
