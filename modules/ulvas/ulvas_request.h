// A caller's view of one request to the asset service.
#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace plumbay {

class UlvasRequest {
 public:
  static constexpr int Complete = 100;

  explicit UlvasRequest(uint64_t id) : _id(id) {}

  uint64_t Id() const { return _id; }

  // From 0 to 100; it may stay lower for a request that failed.
  int Progress() const { return _progress; }
  // Only ever raises it.
  void SetProgress(int progress) {
    if (progress <= _progress) return;
    _progress = progress;
    RunLogged("a progress handler", [&] { OnProgressChanged(progress); });
  }

  Event<int> OnProgressChanged;

 private:
  uint64_t _id;
  int _progress = 0;
};

}  // namespace plumbay
