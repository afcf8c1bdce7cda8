// Keeps the preferences nowhere and runs a note for each text handed over to be written, so that a test can
// tell what had happened by the time a change went to the disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/preferences.h"

namespace plumbay {

class NotingKeeper : public PreferencesKeeper {
 public:
  explicit NotingKeeper(std::function<void()> note) : _note(std::move(note)) {}
  bool Read(const std::function<bool(std::string_view)>& /*accept*/) override { return false; }
  void Write(std::string /*text*/, std::function<void()> /*failed*/) override { _note(); }
  bool WriteNow(std::string /*text*/) override {
    _note();
    return true;
  }

 private:
  std::function<void()> _note;
};

// For the rest of its scope the preferences go to a keeper, which then gives way to none.
struct KeptInFor {
  explicit KeptInFor(std::shared_ptr<PreferencesKeeper> keeper) { Preferences::KeepIn(std::move(keeper)); }
  ~KeptInFor() { Preferences::KeepIn(nullptr); }
  KeptInFor(const KeptInFor&) = delete;
  KeptInFor& operator=(const KeptInFor&) = delete;
};

}  // namespace plumbay
