/*
 * A container that keeps objects and lazy factories by type, in binding order. Binding queues an
 * object for starting and unloading; Initialize starts what is queued, and later binds start at
 * once. A service with dependencies waits in a resolver, which is kept among the stoppables so
 * that unloading or destruction can end the wait.
 */
#include "modules/core/context/context_base.h"

#include <algorithm>

#include "modules/core/context/context_errors.h"
#include "modules/core/context/dependency_resolver.h"

namespace plumbay {
namespace {

// A borrowed object that has died leaves its type free.
template <class Value>
Value Find(const std::vector<std::pair<std::type_index, Value>>& entries, std::type_index type) {
  for (const auto& [key, value] : entries) {
    if (key == type && value) return value;
  }
  return {};
}

}  // namespace

ContextBase::~ContextBase() {
  EndLifetime();
  StopWaits();
  // These copies share ownership, and would keep services alive past their turn in the loop below.
  _unloads.clear();
  // The youngest first, so that a service outlives those that were built on it.
  while (!_map.empty()) _map.pop_back();
}

BoundObject ContextBase::GetInstanceOfType(std::type_index type) {
  if (_isUnloaded) return {};
  if (BoundObject object = Find(_map, type)) return object;

  // Find returns a copy, so the factory may bind further types and let _lazy grow while it runs.
  const auto factory = Find(_lazy, type);
  BoundObject object = factory ? factory() : BoundObject();
  // Not a new binding, because BindLazyPrivate has already announced the type. From now on the
  // object is found in _map.
  if (object) BindPrivate(type, object, /*isNewBinding=*/false);
  return object;
}

std::vector<std::type_index> ContextBase::GetBoundTypes() const {
  std::vector<std::type_index> types;
  for (const auto& [type, object] : _map) {
    if (object) types.push_back(type);
  }
  for (const auto& [type, factory] : _lazy) types.push_back(type);
  return types;
}

bool ContextBase::Unbind(std::type_index type) {
  const auto isType = [type](const auto& entry) { return entry.first == type; };
  // Added rather than joined with ||, so that both lists are always cleared: a lazy type that has
  // been made is in each.
  return std::erase_if(_map, isType) + std::erase_if(_lazy, isType) > 0;
}

void ContextBase::BindPrivate(std::type_index type, const BoundObject& object, bool isNewBinding) {
  if (_isUnloaded) return;
  if (!object) throw std::invalid_argument("obj");
  if (Find(_map, type)) throw VMultipleInstanceException(type);

  _map.emplace_back(type, object);
  // Raised once the entry is in _map, so a listener can already look the object up, though it may
  // not have been started.
  if (isNewBinding) TypeBound(type);

  IVUnload* unloadable = object.Unloadable();
  // An object bound under several types is listed once, and so unloaded once.
  if (unloadable && std::ranges::count(_unloads, unloadable, &BoundObject::Unloadable) == 0) {
    _unloads.push_back(object);
  }
  IVInitialize* service = object.Initializable();
  if (service && std::ranges::count(_initializes, service, &Ref<IVInitialize>::Get) == 0) {
    _initializes.emplace_back(service);
    if (_isInitialized) InitializeObject(*service);
  }
}

void ContextBase::BindLazyPrivate(std::type_index type, std::function<BoundObject()> factory) {
  if (Find(_map, type) || Find(_lazy, type)) throw VMultipleInstanceException(type);
  _lazy.emplace_back(type, std::move(factory));
  TypeBound(type);
}

void ContextBase::Initialize() {
  if (_isInitialized) return;
  // Set before any service starts, so that a nested call returns at once.
  _isInitialized = true;
  // A snapshot: what is bound meanwhile is started by its bind.
  for (const Ref<IVInitialize>& service : std::vector(_initializes)) {
    if (service) InitializeObject(*service);
  }
  Initialized(*this);
}

void ContextBase::InitializeObject(IVInitialize& object) {
  if (object.IsInitialized()) return ObjectInitialized(object);
  // Added before the object can start, so that one which finishes within Initialize is heard too.
  object.Initialized.Add(this, [this](IVInitialize& finished) { ObjectInitialized(finished); });

  DependencyList dependencies;
  object.Dependencies(dependencies);
  if (dependencies.Types().empty()) return object.Initialize();

  const auto resolver = DependencyResolver::Of(dependencies, GlobalContext::Instance(),
                                               Guarded(&object, &IVInitialize::Initialize));
  // Stored before Start, so that an unload set off while it runs can still stop the wait.
  _stoppables.push_back(resolver);
  resolver->Start();
}

void ContextBase::Unload() {
  // A container that was never initialised is left as it is and can still be used.
  if (!_isInitialized || _isUnloaded) return;
  // Works on a copy, since a service may bind others while it unloads. _isUnloaded is still false
  // here, so services can look each other up until the last has finished.
  for (const BoundObject& object : std::vector(_unloads)) {
    IVUnload* service = object.Unloadable();
    if (service && !service->IsUnloaded()) service->Unload();
  }
  StopWaits();
  _initializes.clear();
  _unloads.clear();
  _lazy.clear();
  _isUnloaded = true;
}

void ContextBase::StopWaits() {
  // Stopping one wait may add another.
  while (!_stoppables.empty()) {
    for (const auto& wait : std::exchange(_stoppables, {})) wait->Stop();
  }
}

}  // namespace plumbay
