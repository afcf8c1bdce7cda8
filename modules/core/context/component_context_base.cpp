/*
 * Starts and unloads a component's own container together with the scriptable contexts listed on
 * it.
 */
#include "modules/core/context/component_context_base.h"

#include <ranges>

#include "modules/core/context/context_errors.h"
#include "modules/core/context/scriptable_context.h"

namespace plumbay {

void ComponentContextBase::Describe(TypeBuilder<ComponentContextBase>& type) {
  type.Base<Behaviour>().Field("scriptableContexts", &ComponentContextBase::_scriptableContexts);
}

void ComponentContextBase::Initialize() {
  if (IsInitialized()) return;
  // Comes before the container starts, so that services bound here are only queued and none starts
  // until all are bound.
  InitContainer();
  _context.Initialize();
  for (const Ref<ScriptableContext>& scriptable : _scriptableContexts) {
    if (scriptable) scriptable->Initialize();
  }
}

void ComponentContextBase::Unload() {
  // The reverse of the starting order, with the component's own container last.
  for (const Ref<ScriptableContext>& scriptable : _scriptableContexts | std::views::reverse) {
    if (scriptable) scriptable->Unload();
  }
  _scriptableContexts.clear();
  _context.Unload();
}

ContextBase& ComponentContextBase::InitializedContext() {
  if (!IsInitialized()) throw VNotInitializedException(typeid(*this));
  return _context;
}

}  // namespace plumbay
