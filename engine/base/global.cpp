#include "engine/base/global.h"

#include <mutex>
#include <vector>

namespace plumbay {
namespace {

struct Instance {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

// Recursive, because one global's constructor may ask for another.
std::recursive_mutex mutex;

std::vector<Instance>& Instances() {
  static std::vector<Instance> instances;
  return instances;
}

}  // namespace

void* detail::CreateGlobal(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
  const std::lock_guard lock(mutex);
  if (!slot.load()) {
    slot.store(create());
    Instances().push_back({&slot, destroy});
  }
  return slot.load();
}

void ResetGlobals() {
  std::unique_lock lock(mutex);
  // A destructor may bring an already destroyed global back; it then goes in a later round.
  while (!Instances().empty()) {
    const Instance youngest = Instances().back();
    Instances().pop_back();
    lock.unlock();
    youngest.destroy(youngest.slot->load());
    lock.lock();
    youngest.slot->store(nullptr);
  }
}

}  // namespace plumbay
