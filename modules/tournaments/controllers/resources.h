// How the event controller gets a tournament's content bundle: downloaded first, then loaded, one of each at
// a time. The loader of the module's own resources implements it.
#pragma once

#include <functional>
#include <string>

#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

class ITournamentResources {
 public:
  virtual ~ITournamentResources() = default;

  // Of the response's result when present, else its tournament. Nothing while a download runs; `done` gets
  // the resource id, and does not run on failure.
  virtual void DownloadTournamentResources(const BackendSingleResponse& response,
                                           std::function<void(const std::string&)> done) = 0;
  // The waiting download becomes the current bundle; `done` does not run on failure.
  virtual void LoadBundleData(const std::string& eventName, std::function<void()> done) = 0;
  virtual bool IsBundleLoaded() const = 0;
  virtual void CleanUpAfterDownload(const std::string& resourceId) = 0;
  virtual void ClearAllData() = 0;
};

}  // namespace plumbay
