// Tournament bundles for the module's tests: every download and load succeeds at once, and each is noted.
#pragma once

#include <string>
#include <vector>

#include "modules/tournaments/controllers/resources.h"

namespace plumbay {

struct InstantResources : ITournamentResources {
  void DownloadTournamentResources(const BackendSingleResponse& response,
                                   std::function<void(const std::string&)> done) override {
    downloads.push_back(response.GetActualTournamentResponse()->info.value().name);
    if (downloadWorks) done("bundle-1");
  }
  void LoadBundleData(const std::string&, std::function<void()> done) override {
    loaded = true;
    done();
  }
  bool IsBundleLoaded() const override { return loaded; }
  void CleanUpAfterDownload(const std::string&) override {}
  void ClearAllData() override {
    loaded = false;
    ++clears;
  }
  std::vector<std::string> downloads;
  bool downloadWorks = true;
  bool loaded = false;
  int clears = 0;
};

}  // namespace plumbay
