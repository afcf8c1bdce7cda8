// The context that lasts for the whole run, and the place where everyone looks services up. It comes up on
// first need: the component in the scene if there is one, else an instance of the template "ProjectContext".
// With neither, as in a module's tests, look-ups just search whatever containers were registered.
#pragma once

#include "modules/core/context/component_context_base.h"

namespace plumbay {

class ProjectContext : public ComponentContextBase {
 public:
  // Empty when no registered container has a T.
  template <class T>
  static Service<T> GetInstance() {
    InitializeStatic();
    return TryGetInstance<T>();
  }

  // The same, without bringing the project context up.
  template <class T>
  static Service<T> TryGetInstance() {
    return GetGlobalContext().GetInstance<T>();
  }

  // Calls `callback` once, with a Service of each type, when all are bound and (unless `onlyBind`)
  // initialised; perhaps before returning. Only a wait for a single type brings the project context up.
  template <class... Types, class Callback>
  static std::shared_ptr<IStoppable> AddCallback(Callback callback, bool onlyBind = false) {
    if constexpr (sizeof...(Types) == 1) InitializeStatic();
    return GetGlobalContext().AddCallback<Types...>(std::move(callback), onlyBind);
  }

  // Lets this run fall back on the template. The game's launch asks for that; tests of its parts, which find
  // the same shipped files, do not.
  static void AllowTemplate();

  static bool IsProjectContext();
  static void InitializeStatic();

  static GlobalContext& GetGlobalContext() { return GlobalContext::Instance(); }
  // After the project's own container, which therefore answers first.
  static void RegisterContext(IContext& context);
  static bool UnregisterContext(IContext& context) { return GetGlobalContext().UnregisterContext(context); }
  static bool IsContextRegistered(const IContext& context) {
    return GetGlobalContext().IsContextRegistered(context);
  }

 protected:
  // A second project context destroys its object.
  void OnCreated() override { InitializeContext(); }

 private:
  void InitializeContext();
};

}  // namespace plumbay
