#include "modules/core/context/project_context.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"

namespace plumbay {
namespace {

constexpr char TemplateName[] = "ProjectContext";

struct ProjectState {
  bool isInitialized = false;
  bool allowsTemplate = false;
};

}  // namespace

void ProjectContext::AllowTemplate() { Global<ProjectState>().allowsTemplate = true; }

bool ProjectContext::IsProjectContext() {
  return Global<ProjectState>().isInitialized && GetGlobalContext().ContextCount() > 0;
}

void ProjectContext::InitializeStatic() {
  if (Global<ProjectState>().isInitialized) return;
  Ref<ProjectContext> context = Scene::FindComponent<ProjectContext>();
  if (!context && Global<ProjectState>().allowsTemplate && Assets::Exists(TemplateName)) {
    if (const auto original = Assets::Load<SceneObject>(TemplateName)) {
      context = Instantiate(original)->GetComponent<ProjectContext>();
    }
  }
  if (context) context->InitializeContext();
}

void ProjectContext::RegisterContext(IContext& context) {
  InitializeStatic();
  GetGlobalContext().RegisterContext(context);
}

void ProjectContext::InitializeContext() {
  if (std::exchange(Global<ProjectState>().isInitialized, true)) {
    if (!IsContextRegistered(InternalContext())) Owner().Destroy();
    return;
  }
  // Before the services start, since one of them may load a scene.
  Owner().KeepAcrossScenes();
  GetGlobalContext().RegisterContext(InternalContext());
  Initialize();
}

}  // namespace plumbay
