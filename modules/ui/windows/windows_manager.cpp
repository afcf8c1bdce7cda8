/*
 * Turns requests for a controller type into windows on a navigation stack, and announces what
 * opened or closed. Opening and going back first clear the escape action, then change the stack,
 * and then raise the instance event followed by the shared one. Controllers and views are made
 * from the catalogues on first need and cached until they are unloaded. The catalogue that
 * supplied each type is remembered, so that removing it can unload its windows. Initialize has to
 * run before windows are opened, since it sets the orientation, the providers and the callbacks.
 */
#include "modules/ui/windows/windows_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "modules/ui/screen/canvas_scaler_util.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {
namespace {

struct SharedEvents {
  Event<IWindowController&, WindowsManager&> opened, closed;
};

// A square screen counts as portrait: at 1000 by 1000 the height is not less than the width.
MirelScreenOrientation GetOrientation() {
  return Screen::Height() < Screen::Width() ? MirelScreenOrientation::Landscape
                                            : MirelScreenOrientation::Portrait;
}

}  // namespace

// BackClick is tested first because it stays empty until a manager's Initialize fills it.
void DefaultBackButtonListener::OnUpdate() {
  if (BackClick && Input::WasBackKeyPressed()) BackClick();
}

void WindowsManager::Describe(TypeBuilder<WindowsManager>& type) {
  type.Base<UiComponent>().Field("settings", &WindowsManager::_settings);
}

Event<IWindowController&, WindowsManager&>& WindowsManager::OpenWindowStatic() {
  return Global<SharedEvents>().opened;
}
Event<IWindowController&, WindowsManager&>& WindowsManager::WindowClosedStatic() {
  return Global<SharedEvents>().closed;
}

void WindowsManager::Initialize(std::shared_ptr<ILocalizationListener> localization) {
  Initialize(_settings, std::move(localization));
}

void WindowsManager::Initialize(Catalogues settings, std::shared_ptr<ILocalizationListener> localization,
                                std::shared_ptr<IDeviceTypeProvider> deviceType) {
  // Old windows go first, while the stack and caches that describe them are still intact. The
  // catalogues arrive by value, so the short form can pass the member itself and have it moved
  // back.
  Unload();
  _orientation = GetOrientation();
  _screenSize = Screen::Size();
  _settings = std::move(settings);
  _deviceTypeProvider = std::move(deviceType);
  _localizationProvider = std::move(localization);
  _stack.WindowClosed = Guarded(this, &WindowsManager::OnWindowClosed);
  if (const auto back = GetComponent<IBackButtonListener>())
    back->BackClick = Guarded(this, &WindowsManager::OnBackButtonClick);
  _sizeChanges = Rectangle().SizeChanged.Connect(Guarded(this, &WindowsManager::OnSizeChanged));
}

Ref<Canvas> WindowsManager::GetCanvas() const { return GetComponent<Canvas>(); }

Ref<IWindowController> WindowsManager::Open(const TypeInfo& type, const Opening& opening) {
  // Cleared before the push rather than after it, so that an escape action set while the new
  // window opens is kept.
  SetOnEscape(nullptr);
  return Announce(_stack.Push(type, opening));
}

Ref<IWindowController> WindowsManager::Back(WindowTransition transition) {
  SetOnEscape(nullptr);
  return Announce(_stack.Pop(transition, true));
}

Ref<IWindowController> WindowsManager::Back(int count, WindowTransition transition) {
  SetOnEscape(nullptr);
  // With no window on top the stack is not asked at all, and the result is null.
  return GetTop() ? Announce(_stack.Pop(count, transition)) : nullptr;
}

Ref<IWindowController> WindowsManager::BackToSelectWindow(const TypeInfo& type, WindowTransition transition) {
  SetOnEscape(nullptr);
  return Announce(_stack.BackToSelectedWindow(type, transition));
}

bool WindowsManager::Close(const TypeInfo& type, bool withOpenPrevious) {
  SetOnEscape(nullptr);
  return _stack.Close(type, withOpenPrevious);
}

bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
  SetOnEscape(nullptr);
  // The result is not passed to Announce, so unlike Back this raises no OpenWindow for the window
  // below.
  return static_cast<bool>(_stack.Pop(nullptr, withOpenPrevious));
}

void WindowsManager::CloseAll() {
  SetOnEscape(nullptr);
  _stack.CloseAll();
}

// A null top, as after a refused step, raises nothing and is handed back as it is.
Ref<IWindowController> WindowsManager::Announce(Ref<IWindowController> top) {
  if (top) {
    OpenWindow(*top);
    OpenWindowStatic()(*top, *this);
  }
  return top;
}

void WindowsManager::OnWindowClosed(IWindowController& controller) {
  WindowClosed(controller);
  WindowClosedStatic()(controller, *this);
}

void WindowsManager::OnBackButtonClick() {
  // A copy, because what it does usually replaces it.
  if (const Action onEscape = OnEscape()) {
    onEscape();
  } else {
    Back();
  }
}

void WindowsManager::OnSizeChanged() {
  // The new size is stored as part of the test, so if the rescaling below changes the rectangle
  // again, the nested call returns here instead of repeating the work.
  if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) return;
  _orientation = GetOrientation();
  if (const auto scaler = GetComponent<CanvasScalerUtil>()) scaler->ApplyReferenceResolution();
  Layout::RebuildNow(Rectangle());
  Canvas::UpdateAll();
  // Raised last, so that listeners measure a canvas already scaled and laid out for the new size.
  OrientationChanged(_orientation);
}

Ref<Component> WindowsManager::FindTemplate(TemplateKind kind, const TypeInfo& type) {
  // The catalogues are asked in order and the first match wins, so an earlier one hides a later
  // one's template for the same type. Null entries are skipped.
  for (const auto& settings : _settings) {
    const auto found =
        settings ? settings->Find(kind, type, IsTablet(), _orientation).As<Component>() : nullptr;
    if (!found) continue;
    // Notes which catalogue the type came from, once per pair. RemoveSceneSettings relies on this
    // to choose the windows to unload.
    const std::pair origin{settings, &found->Type()};
    if (std::ranges::count(_viewTypesPerSettings, origin) == 0) _viewTypesPerSettings.push_back(origin);
    return found;
  }
  const std::string message =
      Format("[MirelUI] There is no template for {0} in {1}", type.Name(), NameOf(_orientation));
  Log::Error(message);
  throw std::invalid_argument(message);
}

Ref<AbstractWindowView> WindowsManager::GetView(const TypeInfo& type) {
  // The template is looked up even when a view is cached, because its orientation decides whether
  // that view still fits. If it overlaps the orientation the view was made in, the view is reused;
  // otherwise a further instance is made for the same type.
  const auto original = FindTemplate(TemplateKind::View, type).As<AbstractWindowView>();
  for (const WindowViewInstance& view : _windowViews) {
    if (view.Type == &type && Overlap(view.Orientation, original->Orientation())) return view.Instance;
  }
  const Ref<AbstractWindowView> view = Instantiate(original, &Owner());
  view->Init();
  _windowViews.push_back({&type, view, _orientation});
  return view;
}

// There is one controller per type, compared by the address of its type info. A component
// controller is instantiated from a template; a plain one is created from its type and gets a
// separate view.
Ref<IWindowController> WindowsManager::GetController(const TypeInfo& type) {
  const auto cached = std::ranges::find(_windowControllers, &type, &CachedController::Type);
  if (cached != _windowControllers.end()) return cached->Controller;

  CachedController made{&type};
  Ref<AbstractWindowView> view;
  if (type.IsA(TypeOf<AbstractWindowViewController>())) {
    made.Controller =
        Instantiate(FindTemplate(TemplateKind::ViewController, type), &Owner()).As<IWindowController>();
  } else {
    // A type that can't be created is logged and gives null, while one that is created but is no
    // PlainWindowController throws.
    const std::shared_ptr<Object> object = type.Create();
    if (!object) {
      Log::Error(
          Format("[MirelUI] IWindowController: {0} hasn't public parameterless constructor", type.Name()));
      return nullptr;
    }
    made.Owned = std::dynamic_pointer_cast<PlainWindowController>(object);
    if (!made.Owned)
      throw std::invalid_argument(Format("[MirelUI] {0} not implements IWindowController", type.Name()));
    // Filled in before Init runs below, so the controller already has it there.
    made.Owned->_self = made.Owned;
    made.Controller = made.Owned;
    view = GetView(made.Owned->ViewType());
  }
  // Init comes before the caching, so a controller whose Init throws never enters the cache.
  made.Controller->Init(this, view, _localizationProvider);
  return _windowControllers.emplace_back(std::move(made)).Controller;
}

void WindowsManager::UnloadController(IWindowController& controller) {
  const auto cached = std::ranges::find_if(
      _windowControllers, [&](const auto& known) { return known.Controller == &controller; });
  // A controller that isn't cached has no entries here to clear, so it only gets its own Unload.
  if (cached == _windowControllers.end()) return controller.Unload();

  // For a plain controller the cache entry holds the manager's owning pointer. Moving it to a
  // local keeps the reference valid through the erase and up to the final Unload. For a component
  // controller it is empty.
  const auto keptMeanwhile = std::move(cached->Owned);
  _windowControllers.erase(cached);
  const TypeInfo* viewType = &controller.ViewType();
  // Its views for other orientations go too.
  for (const WindowViewInstance& view : _windowViews) {
    // The view may already be gone from the scene, hence the check on the instance.
    if (view.Type == viewType && view.Instance) view.Instance->Owner().Destroy();
  }
  std::erase_if(_windowViews, [&](const WindowViewInstance& view) { return view.Type == viewType; });
  std::erase_if(_viewTypesPerSettings, [&](const auto& origin) { return origin.second == viewType; });
  controller.Unload();
}

void WindowsManager::AddUiSceneSettings(const Ref<UiSceneSettingsBase>& settings) {
  if (std::ranges::count(_settings, settings) == 0) _settings.push_back(settings);
}

void WindowsManager::RemoveSceneSettings(const Ref<UiSceneSettingsBase>& settings) {
  // A catalogue that was never added unloads nothing.
  if (std::erase(_settings, settings) == 0) return;
  // Walks a copy, because UnloadController erases from the real list.
  for (const CachedController& cached : std::vector(_windowControllers)) {
    // A component controller reports its own type as its view type, so this one test serves both
    // shapes.
    if (std::ranges::count(_viewTypesPerSettings, std::pair{settings, &cached.Controller->ViewType()}) == 0)
      continue;
    // The stack lets go of the controller before its views are destroyed.
    _stack.Unload(*cached.Controller);
    UnloadController(*cached.Controller);
  }
  std::erase_if(_viewTypesPerSettings, [&](const auto& origin) { return origin.first == settings; });
}

// Empties the stack before the controllers it refers to are unloaded. The catalogues and providers
// stay, so the short Initialize can start again from the same settings.
void WindowsManager::Unload() {
  _stack.Unload();
  for (const CachedController& cached : std::vector(_windowControllers)) {
    if (cached.Controller) UnloadController(*cached.Controller);
  }
  _windowControllers.clear();
  _viewTypesPerSettings.clear();
}

bool WindowsManager::Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
                             bool isTablet) {
  bool replaced = false;
  // Does not stop at the first success, so each non-null catalogue gets the replacement, and one
  // that accepts it is enough for true.
  for (const auto& settings : _settings)
    replaced |= settings && settings->Replace(kind, type, replacement, isTablet);
  return replaced;
}

}  // namespace plumbay
