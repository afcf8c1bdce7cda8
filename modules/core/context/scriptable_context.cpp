#include "modules/core/context/scriptable_context.h"

#include "modules/core/context/context_errors.h"
#include "modules/core/context/dependency_resolver.h"
#include "modules/core/context/project_context.h"

namespace plumbay {

void ScriptableContext::Initialize() {
  if (_initState != InitState::None) throw VMultipleInitializationException(typeid(*this));
  _initState = InitState::Started;

  DependencyList dependencies;
  Dependencies(dependencies);
  _dependencyResolver = DependencyResolver::Of(dependencies, GlobalContext::Instance(),
                                               Guarded(this, &ScriptableContext::FinishInitialization));
  _dependencyResolver->Start();
}

void ScriptableContext::FinishInitialization() {
  InitContainer();
  ProjectContext::RegisterContext(_context);
  _context.Initialize();
  _initState = InitState::Initialized;
}

void ScriptableContext::Unload() {
  if (!IsInitialized()) return;
  _initState = InitState::Unloaded;
  _context.Unload();
}

}  // namespace plumbay
