// The way to the awards. While the awards are plugged in, the menu stands on a tab bar of the game's
// sections: the menu itself, the daily challenge when it is plugged in too, and "Me", which opens the
// settings hub over the menu. The hub's awards entry opens the awards screen on phones, and is the panel that
// the hub opens beside its list on tablets. The Me button and that entry count the awards that the player has
// not seen yet. Without the awards there is no bar, and the menu is as shipped.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"

namespace plumbay {

class IWindowController;
class WindowsManager;

// The sections of the game's tab bars; none without the awards.
std::vector<TabBarButtonType> GameTabBarButtons();

// At the foot of the menu's view, once, and marking the menu's own section each time the menu shows. The
// height that it takes there, in the view's units; 0 without a bar.
float PlaceMenuTabBar(IWindowController& mainScreen, WindowsManager& windows);

// Over the screens of that manager, as the Me button does.
void OpenMeWindow(WindowsManager& windows);

// Keeps the Me button's count of unseen awards.
class MenuTabBar : public Behaviour {
 public:
  static void Describe(TypeBuilder<MenuTabBar>& type);

  void Initialize(Ref<TabBarController> tabBar, Ref<WindowsManager> windows);

 private:
  void OnDestroyed() override;
  void OnClick(TabBarButtonType type) const;
  void ShowUnwatched() const;

  Ref<TabBarController> _tabBar;
  Ref<WindowsManager> _windows;
};

}  // namespace plumbay
