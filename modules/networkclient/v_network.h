// A request queue: a few exchanges at a time, the rest waiting by priority, each retried at once up to five
// times within one time budget; an answer of 400 or 422, or a redirection that cannot be followed, ends it at
// once. Every request ends with exactly one of its callbacks. Main thread only.
#pragma once

#include <vector>

#include "engine/net/http_request.h"
#include "engine/scene/routine_scope.h"
#include "modules/networkclient/request_model.h"

namespace plumbay {

class VNetwork : public virtual Tracked {
 public:
  static constexpr uint8_t DefaultConcurrentRequestsAvailable = 7;

  explicit VNetwork(uint8_t concurrentRequestsAvailable = DefaultConcurrentRequestsAvailable);

  // The request's id, from 1; or 0 when it was refused at once.
  uint64_t Get(VNetworkRequestModel model) { return Request(std::move(model), HttpMethod::Get); }
  uint64_t Post(VNetworkRequestModel model) { return Request(std::move(model), HttpMethod::Post); }

  int RequestsInProcessNow() const { return static_cast<int>(_requestsInProcess.size()); }
  bool HasInternet() const;

 protected:
  // A test's queue may end requests as it likes, also in ways that the retries here never let through.
  virtual uint64_t Request(VNetworkRequestModel model, HttpMethod type);

 private:
  class VNetworkRequest;
  using RequestPtr = std::shared_ptr<VNetworkRequest>;

  bool HasRoom() const { return _requestsInProcess.size() < _concurrentRequestsAvailable; }
  void TryExecuteRequest(const RequestPtr& request);
  void AddRequestToWaitingList(const RequestPtr& request);

  void OnUpdate();
  void CheckWaitListRequestsTimeOut();
  void ProcessRequests();

  uint8_t _concurrentRequestsAvailable;
  std::vector<RequestPtr> _waitList;  // The next to go is first.
  std::vector<RequestPtr> _requestsInProcess;
  uint64_t _requestsCreated = 0;
  RoutineScope _ticks;
};

}  // namespace plumbay
