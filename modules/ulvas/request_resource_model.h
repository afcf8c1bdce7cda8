// One request on its way through the pipeline. Private to ResourcesProvider.
#pragma once

#include "modules/ulvas/resources_provider.h"

namespace plumbay {

struct ResourcesProvider::RequestResourceModel {
  // A client's exception must not leave a slot taken.
  template <class T>
  static void Call(const Receiver<T>& receiver, const T& value) {
    if (receiver) RunLogged("a resource request's callback", [&] { receiver(value); });
  }

  void Deliver(const std::string& id, Bytes bytes) {
    Delivered[id] = std::move(bytes);
    Call(OnSuccess, Delivered);
  }
  void Fail(const ResourceIds& ids) const {
    if (NeedCallCallbacks && !ids.empty()) Call(OnFailed, ids);
  }
  void SetProgress(int progress) const {
    if (UlvasRequest) UlvasRequest->SetProgress(progress);
  }

  ResourceIds ResourcesId;  // Distinct.
  // Those that the client lacked when it asked. Each is delivered or fails, even if another request stores it
  // first.
  ResourceIds Awaited;
  Receiver<BytesById> OnSuccess;
  Receiver<ResourceIds> OnFailed;
  Receiver<BytesById> OnRetrySuccess;
  bool NeedCallCallbacks = false;
  int Priority = 0;
  // An attempt of a retry, which neither stops nor starts retries.
  bool IsSilent = false;
  Handle UlvasRequest;

  BytesById Delivered;
  RoutineHandle WaitTimeout;
};

}  // namespace plumbay
