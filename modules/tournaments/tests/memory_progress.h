// The game's progress store, in memory, for the module's tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/tournaments/contract.h"

namespace plumbay {

struct MemoryProgress : ITournamentsProgressCollection {
  std::optional<TournamentsEventProgress> GetProgress(const std::string& id) const override {
    const auto found = records.find(id);
    return found == records.end() ? std::nullopt : std::optional(found->second);
  }
  void SetProgress(const std::string& id, const TournamentsEventProgress& progress) override {
    records[id] = progress;
  }
  bool DeleteProgress(const std::string& id) override { return records.erase(id) > 0; }
  // A write ends at once, unless the test holds the writes: then each one's `ended` waits in `writing` until
  // the test runs it.
  void SaveInBackground(Action ended) override {
    if (holdWrites) {
      writing.push_back(std::move(ended));
    } else {
      ended();
    }
  }

  std::map<std::string, TournamentsEventProgress> records;
  bool holdWrites = false;
  std::vector<Action> writing;
};

}  // namespace plumbay
