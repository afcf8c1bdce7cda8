#include "modules/core/context/global_context.h"

#include <algorithm>

#include "engine/base/global.h"
#include "modules/core/context/context_errors.h"

namespace plumbay {

GlobalContext& GlobalContext::Instance() { return Global<GlobalContext>(); }

void GlobalContext::RegisterContext(IContext& context) {
  if (IsContextRegistered(context)) throw VMultipleContextException(typeid(context));
  _contexts.emplace_back(&context);
  context.TypeBound.Add(this, [this](std::type_index type) { TypeBound(type); });
  context.ObjectInitialized.Add(this, [this](IVInitialize& object) { ObjectInitialized(object); });
  for (const std::type_index type : context.GetBoundTypes()) TypeBound(type);
}

bool GlobalContext::UnregisterContext(IContext& context) {
  context.TypeBound.RemoveAll(this);
  context.ObjectInitialized.RemoveAll(this);
  return std::erase(_contexts, &context) > 0;
}

bool GlobalContext::IsContextRegistered(const IContext& context) const {
  return std::find(_contexts.begin(), _contexts.end(), &context) != _contexts.end();
}

int GlobalContext::ContextCount() const {
  return static_cast<int>(std::ranges::count_if(_contexts, [](const auto& each) { return each.Get(); }));
}

BoundObject GlobalContext::GetInstanceOfType(std::type_index type) {
  // By index, because a lazy factory may register another container.
  for (size_t i = 0; i < _contexts.size(); ++i) {
    if (!_contexts[i]) continue;
    if (BoundObject object = _contexts[i]->GetInstanceOfType(type)) return object;
  }
  return {};
}

std::vector<std::type_index> GlobalContext::GetBoundTypes() const {
  std::vector<std::type_index> types;
  for (const Ref<IContext>& context : _contexts) {
    if (context) std::ranges::copy(context->GetBoundTypes(), std::back_inserter(types));
  }
  return types;
}

}  // namespace plumbay
