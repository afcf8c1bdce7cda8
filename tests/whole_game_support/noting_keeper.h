// Keepers of the preferences for tests of what happens around their writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/preferences.h"

namespace plumbay {

// Keeps the preferences nowhere and runs a note for each text handed over to be written, so that a test can
// tell what had happened by the time a change went to the disk.
class NotingKeeper : public PreferencesKeeper {
 public:
  explicit NotingKeeper(std::function<void()> note) : _note(std::move(note)) {}
  bool Read(const std::function<bool(std::string_view)>& /*accept*/) override { return false; }
  void Write(std::string /*text*/, std::function<void(bool)> ended) override {
    _note();
    ended(true);
  }
  bool WriteNow(std::string /*text*/) override {
    _note();
    return true;
  }

 private:
  std::function<void()> _note;
};

// Keeps the preferences nowhere, as a slow disk: each write stays under way until the test ends it, and the
// texts that the main thread would wait for are counted.
class HeldKeeper : public PreferencesKeeper {
 public:
  bool Read(const std::function<bool(std::string_view)>& /*accept*/) override { return false; }
  bool IsBusy() const override { return !_underWay.empty(); }
  void Write(std::string /*text*/, std::function<void(bool)> ended) override {
    _underWay.push_back(std::move(ended));
  }
  bool WriteNow(std::string /*text*/) override {
    ++WaitedFor;
    return true;
  }

  // On a worker, as the disk's writes end.
  void EndWrites() {
    std::jthread([underWay = std::exchange(_underWay, {})] {
      for (const auto& ended : underWay) ended(true);
    }).join();
  }

  int WaitedFor = 0;

 private:
  std::vector<std::function<void(bool)>> _underWay;
};

// For the rest of its scope the preferences go to a keeper, which then gives way to none.
struct KeptInFor {
  explicit KeptInFor(std::shared_ptr<PreferencesKeeper> keeper) { Preferences::KeepIn(std::move(keeper)); }
  ~KeptInFor() { Preferences::KeepIn(nullptr); }
  KeptInFor(const KeptInFor&) = delete;
  KeptInFor& operator=(const KeptInFor&) = delete;
};

}  // namespace plumbay
