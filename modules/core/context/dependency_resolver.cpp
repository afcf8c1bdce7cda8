#include "modules/core/context/dependency_resolver.h"

#include <ranges>

#include "modules/core/context/context_errors.h"

namespace plumbay {

ContextDependency::ContextDependency(IContext& context, std::type_index type, bool onlyBinding)
    : _context(&context), _type(type), _onlyBinding(onlyBinding) {}

void ContextDependency::Resolve(Resolved resolved) {
  // A local copy, because the report may destroy this handler.
  const auto callback =
      std::make_shared<ContextCallback>(*_context, _type, std::move(resolved), _onlyBinding);
  _contextCallback = callback;
  callback->StartResolving();
}

void ContextDependency::Stop() {
  if (const auto callback = std::exchange(_contextCallback, nullptr)) callback->Stop();
}

VInitializeDependency::VInitializeDependency(IVInitialize& dependency)
    : _dependency(&dependency), _type(typeid(dependency)) {}

void VInitializeDependency::Resolve(Resolved resolved) {
  auto report = [this, resolved = std::move(resolved)](IVInitialize& dependency) {
    Stop();
    if (resolved) resolved(BoundObject(Service(&dependency)));
  };
  if (_dependency->IsInitialized()) return report(*_dependency);
  _subscription = _dependency->Initialized.Connect(std::move(report));
}

DependencyResolver::DependencyResolver(Action allComplete, IDependencyHandler::Resolved oneComplete)
    : _allComplete(std::move(allComplete)), _oneComplete(std::move(oneComplete)) {}

std::shared_ptr<DependencyResolver> DependencyResolver::Of(const DependencyList& list, IContext& context,
                                                           Action allComplete,
                                                           IDependencyHandler::Resolved oneComplete) {
  auto resolver = std::make_shared<DependencyResolver>(std::move(allComplete), std::move(oneComplete));
  for (const std::type_index type : list.Types()) {
    resolver->AddDependency(std::make_shared<ContextDependency>(context, type, /*onlyBinding=*/false));
  }
  return resolver;
}

DependencyResolver& DependencyResolver::AddDependency(std::shared_ptr<IDependencyHandler> dependency) {
  if (!dependency) throw VDependencyException("dependency is null");
  _pending.push_back(std::move(dependency));
  return *this;
}

void DependencyResolver::Start() {
  if (_pending.empty()) return CompleteIfDone();
  const auto handlers = _pending;
  for (const auto& handler : handlers | std::views::reverse) {
    handler->Resolve(
        Guarded(this, [this, key = handler.get()](const BoundObject& object) { OnComplete(key, object); }));
  }
}

void DependencyResolver::Stop() {
  for (const auto& handler : _pending) handler->Stop();
  _allComplete = nullptr;
  _oneComplete = nullptr;
}

void DependencyResolver::OnComplete(const IDependencyHandler* handler, const BoundObject& dependency) {
  std::erase_if(_pending, [handler](const auto& pending) { return pending.get() == handler; });
  // Called through a copy, because it may stop this resolver.
  if (const auto oneComplete = _oneComplete) oneComplete(dependency);
  CompleteIfDone();
}

void DependencyResolver::CompleteIfDone() {
  if (!_pending.empty()) return;
  if (const Action allComplete = _allComplete) allComplete();
}

}  // namespace plumbay
