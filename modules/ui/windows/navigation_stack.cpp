/*
 * Keeps the history of open windows and runs the steps that show, cover, close and reopen them.
 * Push adds an entry and lets Cover decide how the former top gives way, while the ways back
 * mostly meet in ReturnTo. Both directions use Slide when there is a transition object and Replace
 * when one window hides before the next shows. Completions may arrive after the stack has changed
 * again, so they check _top or _list before they show a window or give it input.
 */
#include "modules/ui/windows/navigation_stack.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace plumbay {

// An entry whose one-off controller was unloaded stays in the list but does not count as opened,
// because Holds needs a controller.
bool NavigationStack::IsOpened(const TypeInfo& type) const {
  return std::ranges::any_of(_list, [&](const Entry& entry) { return entry->Holds(type); });
}

// A type that is already open shares its controller: with A and B open, a push of A gives the
// entries A, B, A, and both A entries hold the same controller. If no controller can be made, this
// throws before the list or the top has changed.
Ref<IWindowController> NavigationStack::Push(const TypeInfo& type, const IWindowsManager::Opening& opening) {
  const auto existing = std::ranges::find_if(_list, [&](const Entry& entry) { return entry->Holds(type); });
  const Ref<IWindowController> controller =
      existing == _list.end() ? NewController(type) : (*existing)->Controller;
  if (opening.HandOverValue) {
    // When this controller is already the top, the new value is not handed over, and nothing is
    // pushed or shown again.
    if (GetTop() == controller) return controller;
    opening.HandOverValue(*controller);
  }
  const Entry entry(new NavigationObject{controller, opening.IsPopup, controller.As<Object>()->Type(),
                                         opening.HandOverValue});
  const Entry old = std::exchange(_top, entry);
  _list.push_back(entry);
  _isTransition = true;
  if (old && old->Controller) {
    Cover(old, entry, opening.Transition);
  } else {
    ShowNavigationObject(entry, opening.IsPopup || !opening.Transition);
  }
  return controller;
}

void NavigationStack::Cover(const Entry& old, const Entry& entry, const WindowTransition& transition) {
  old->Controller->Unsubscribe();
  if (transition) {
    Slide(old, entry, *transition, entry->IsPopup);
  } else if (entry->IsPopup) {
    old->Controller->Hide(true, false, nullptr);
    ShowNavigationObject(entry, true);
  } else {
    // The new view goes behind its siblings, so the old one stays in front while it plays its
    // hiding. Showing the new one later brings it forward.
    entry->Controller->GetView()->SetAsFirstSibling();
    Replace(old, entry);
  }
}

Ref<IWindowController> NavigationStack::Pop(const WindowTransition& transition, bool withOpenPrevious) {
  // The flag turns away a second Pop while windows are still changing places, for example on a
  // double tap of a back button.
  if (_isTransition || !_top) return nullptr;
  if (_list.size() < 2 || !withOpenPrevious) {
    CloseTop();
    return nullptr;
  }
  // Past this line there is only a popup that closes without a transition. The window below it is
  // normally still shown, so its Show merely completes, but one that was unloaded is made again
  // and appears at once.
  if (transition || !_top->IsPopup) return ReturnTo(_list.size() - 2, transition);

  const Entry popup = std::exchange(_top, _list[_list.size() - 2]);
  const Entry below = _top;
  const Ref<IWindowController> closing = GetCurrentOrNew(popup), controller = GetCurrentOrNew(below);
  _list.pop_back();
  _isTransition = true;
  controller->Show(false, nullptr);
  closing->Unsubscribe();
  closing->Hide(false, true, Guarded(this, [this, popup, below] {
                  _isTransition = false;
                  OnWindowClosed(popup);
                  SubscribeIfTop(below);
                }));
  return controller;
}

// The entries below stay in the list, yet none becomes the top. Until the next Push, both forms of
// Pop return null, and that Push finds no old window to cover.
void NavigationStack::CloseTop() {
  const Entry closing = std::exchange(_top, nullptr);
  std::erase(_list, closing);
  if (!closing->Controller) return;
  closing->Controller->Unsubscribe();
  closing->Controller->Hide(false, true, Guarded(this, [this, closing] {
                              _isTransition = false;
                              OnWindowClosed(closing);
                            }));
}

Ref<IWindowController> NavigationStack::Pop(int count, const WindowTransition& transition) {
  const int size = static_cast<int>(_list.size());
  if (count > size) {
    Log::Error(
        Format("[NavigationStack] Pop with count error : count in list : {0}, count : {1}", size, count));
    return nullptr;
  }
  // Five entries and a count of 2 give index 2, so two windows leave. Three entries and a count of
  // 3 give -1, which is clamped to 0, so the bottom window stays. A top implies a list that is not
  // empty, which keeps the upper bound from falling below 0.
  return _top ? ReturnTo(std::clamp(size - count - 1, 0, size - 1), transition) : nullptr;
}

Ref<IWindowController> NavigationStack::BackToSelectedWindow(const TypeInfo& type,
                                                             const WindowTransition& transition) {
  if (!_top) return nullptr;
  if (_top->ControllerType.IsA(type)) Log::Error("Attempt to return to the top window");
  // Searches from the top down, so the nearest match wins. It compares ControllerType instead of
  // calling Holds, so an unloaded window is found too and ReturnTo makes it again.
  for (std::size_t index = _list.size(); index-- > 0;) {
    if (_list[index]->ControllerType.IsA(type)) return ReturnTo(index, transition);
  }
  Log::Error("No window in navigation stack");
  return nullptr;
}

// Makes the entry at index the top and drops everything above it. From A, B, C, D with index 1, C
// closes at once, D leaves by the transition or its own hiding, and B is the new top.
Ref<IWindowController> NavigationStack::ReturnTo(std::size_t index, const WindowTransition& transition) {
  const Entry old = _top, target = _list[index];
  const std::vector<Entry> leaving(_list.begin() + static_cast<std::ptrdiff_t>(index) + 1, _list.end());
  _isTransition = true;
  for (auto entry = leaving.rbegin(); entry != leaving.rend(); ++entry) {
    // An entry that shares the old top's controller is skipped here, since hiding it at once would
    // cut off the old window's way out.
    if ((*entry)->Controller != old->Controller) CloseAtOnce(*entry);
  }
  for (const Entry& entry : leaving) std::erase(_list, entry);
  _top = target;
  // Must follow the closings above: one of them may have unloaded a one-off controller that the
  // target shared, leaving the target empty.
  const Ref<IWindowController> controller = GetCurrentOrNew(target);
  GetCurrentOrNew(old)->Unsubscribe();
  // A window cannot slide off itself.
  if (transition && old->Controller != controller) {
    Slide(old, target, *transition, false);
  } else {
    Replace(old, target);
  }
  return controller;
}

void NavigationStack::Slide(const Entry& old, const Entry& next, IWindowTransition& transition,
                            bool underPopup) {
  // Both windows have to be visible while the transition moves them, so the next one is shown
  // first and without its own animation.
  GetCurrentOrNew(next)->Show(false, nullptr);
  transition.Transition(*GetCurrentOrNew(old)->GetView(), *GetCurrentOrNew(next)->GetView(),
                        Guarded(this, [this, old, next, underPopup] {
                          // Lowered before OnWindowClosed, so that a WindowClosed handler can
                          // already call Pop.
                          _isTransition = false;
                          if (old->Controller) old->Controller->Hide(underPopup, false, nullptr);
                          if (!underPopup) OnWindowClosed(old);
                          SubscribeIfTop(next);
                        }));
}

void NavigationStack::Replace(const Entry& old, const Entry& next) {
  old->Controller->Hide(false, true, Guarded(this, [this, old, next] {
                          OnWindowClosed(old);
                          // The next window may have been closed while the old one was hiding; it
                          // is shown only if its entry is still in the list.
                          if (std::ranges::count(_list, next) != 0) ShowNavigationObject(next, true);
                        }));
}

void NavigationStack::ShowNavigationObject(const Entry& entry, bool playAnimation) {
  GetCurrentOrNew(entry)->Show(playAnimation, Guarded(this, [this, entry] {
                                 _isTransition = false;
                                 SubscribeIfTop(entry);
                               }));
}

// A window that was covered while it was still opening takes no input until it is the top again.
void NavigationStack::SubscribeIfTop(const Entry& entry) {
  // Compares controllers, not entries, so a window pushed twice counts as the top through either
  // of its entries.
  if (entry->Controller && entry->Controller == GetTop()) entry->Controller->Subscribe();
}

bool NavigationStack::Close(const TypeInfo& type, bool withOpenPrevious) {
  if (_top && _top->ControllerType.IsA(type)) {
    Pop(nullptr, withOpenPrevious);
    return true;
  }
  // Below the top, the highest loaded match is hidden and removed, and no other window is shown in
  // its place.
  const auto found =
      std::find_if(_list.rbegin(), _list.rend(), [&](const Entry& entry) { return entry->Holds(type); });
  if (found == _list.rend()) return false;
  const Entry entry = *found;  // NOLINT(performance-unnecessary-copy-initialization): outlives its erasure.
  entry->Controller->Unsubscribe();
  entry->Controller->Hide(false, true, Guarded(this, [this, entry] { OnWindowClosed(entry); }));
  std::erase(_list, entry);
  return true;
}

void NavigationStack::CloseAll() {
  while (!_list.empty()) {
    const Entry last = _list.back();
    // Entries of one type share a controller, so they go together and it is closed once: A, B, A
    // takes two rounds. They are removed before the closing, so a WindowClosed handler no longer
    // finds them in the list.
    std::erase_if(_list, [&](const Entry& entry) { return entry->ControllerType == last->ControllerType; });
    CloseAtOnce(last);
  }
  _top = nullptr;
  _isTransition = false;
}

void NavigationStack::Unload(IWindowController& controller) {
  UnloadEntries([&](const Entry& entry) { return entry->Controller == &controller; });
}

void NavigationStack::Unload() {
  UnloadEntries([](const Entry&) { return true; });
}

// Takes the chosen entries out of the list first and only then empties their controllers. The
// order matters because isChosen may compare the Controller field, which would no longer match
// once emptied.
void NavigationStack::UnloadEntries(const std::function<bool(const Entry&)>& isChosen) {
  std::vector<Entry> chosen;
  if (_top && isChosen(_top)) {
    chosen.push_back(std::exchange(_top, nullptr));
    std::erase(_list, chosen.front());
    // Its animation dies with it, and would never report its end.
    _isTransition = false;
  }
  std::ranges::copy_if(_list, std::back_inserter(chosen), isChosen);
  std::erase_if(_list, isChosen);
  for (const Entry& entry : chosen) {
    const Ref<IWindowController> controller = std::exchange(entry->Controller, nullptr);
    if (!controller) continue;
    controller->Unsubscribe();
    controller->Hide(false, false, nullptr);
    controller->Unload();
    if (WindowClosed) WindowClosed(*controller);
  }
}

void NavigationStack::CloseAtOnce(const Entry& entry) {
  if (!entry->Controller) return;
  entry->Controller->Unsubscribe();
  entry->Controller->Hide(false, false, nullptr);
  OnWindowClosed(entry);
}

// Also runs for a window that a full window has covered, whose entry stays in the list. If it is
// one-off, each listed entry with the same controller is emptied, so that GetCurrentOrNew makes a
// new one on the way back. The passed entry is emptied separately because it may have left the
// list already.
void NavigationStack::OnWindowClosed(const Entry& entry) {
  const Ref<IWindowController> controller = entry->Controller;
  if (!controller) return;
  if (WindowClosed) WindowClosed(*controller);
  if (!controller->IsOneOff()) return;
  entry->Controller = nullptr;
  for (const Entry& other : _list) {
    if (other->Controller == controller) other->Controller = nullptr;
  }
  _controllersFactory.UnloadController(*controller);
}

Ref<IWindowController> NavigationStack::NewController(const TypeInfo& type) {
  const Ref<IWindowController> controller = _controllersFactory.GetController(type);
  if (!controller) throw std::invalid_argument(Format("[MirelUI] {0} cannot be opened", type.Name()));
  return controller;
}

Ref<IWindowController> NavigationStack::GetCurrentOrNew(const Entry& entry) {
  if (!entry->Controller) {
    entry->Controller = NewController(entry->ControllerType);
    // An unloaded one-off window comes back as it was opened, not with its template's defaults.
    if (entry->HandOverValue) entry->HandOverValue(*entry->Controller);
  }
  return entry->Controller;
}

}  // namespace plumbay
