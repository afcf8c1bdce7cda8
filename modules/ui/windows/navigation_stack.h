// The open windows of one manager, bottom first, and the order of the calls that open and close them.
// Windows open and unload windows from inside those calls, so steps hold shared entries, never places in the
// list.
#pragma once

#include <vector>

#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

class IControllersFactory {
 public:
  virtual ~IControllersFactory() = default;
  // One per type, made on first need.
  virtual Ref<IWindowController> GetController(const TypeInfo& type) = 0;
  virtual void UnloadController(IWindowController& controller) = 0;
};

class NavigationStack : public virtual Tracked {
 public:
  // The factory outlives the stack.
  explicit NavigationStack(IControllersFactory& factory) : _controllersFactory(factory) {}

  std::function<void(IWindowController&)> WindowClosed;

  Ref<IWindowController> GetTop() const { return _top ? _top->Controller : nullptr; }
  bool IsTopPopup() const { return _top && _top->IsPopup; }
  bool IsOpened(const TypeInfo& type) const;

  Ref<IWindowController> Push(const TypeInfo& type, const IWindowsManager::Opening& opening);
  Ref<IWindowController> Pop(const WindowTransition& transition, bool withOpenPrevious);
  Ref<IWindowController> Pop(int count, const WindowTransition& transition);
  Ref<IWindowController> BackToSelectedWindow(const TypeInfo& type, const WindowTransition& transition);
  bool Close(const TypeInfo& type, bool withOpenPrevious);
  void CloseAll();
  void Unload(IWindowController& controller);
  void Unload();

 private:
  struct NavigationObject {
    Ref<IWindowController> Controller;  // Empty once it is unloaded; made again when needed.
    bool IsPopup;
    const TypeInfo& ControllerType;
    // What the window was opened with; given again to a controller made anew.
    std::function<void(IWindowController&)> HandOverValue;

    bool Holds(const TypeInfo& type) const { return Controller && ControllerType.IsA(type); }
  };
  using Entry = std::shared_ptr<NavigationObject>;

  Ref<IWindowController> NewController(const TypeInfo& type);
  Ref<IWindowController> GetCurrentOrNew(const Entry& entry);
  void Cover(const Entry& old, const Entry& entry, const WindowTransition& transition);
  void CloseTop();
  Ref<IWindowController> ReturnTo(std::size_t index, const WindowTransition& transition);
  void Slide(const Entry& old, const Entry& next, IWindowTransition& transition, bool underPopup);
  void Replace(const Entry& old, const Entry& next);
  void ShowNavigationObject(const Entry& entry, bool playAnimation);
  void SubscribeIfTop(const Entry& entry);
  void CloseAtOnce(const Entry& entry);
  void OnWindowClosed(const Entry& entry);
  void UnloadEntries(const std::function<bool(const Entry&)>& isChosen);

  IControllersFactory& _controllersFactory;
  std::vector<Entry> _list;
  Entry _top;  // The last entry, or none after a close that reopened nothing.
  bool _isTransition = false;
};

}  // namespace plumbay
