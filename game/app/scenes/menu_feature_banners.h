// The main menu carries the banners of the features that are plugged in: today's daily challenge under the
// title, the running tournament over the play button and the running event at the foot, over the tab bar
// that the awards bring (menu_tab_bar.h). They live in the menu's view, so they come and go with it, and a
// menu opened again keeps the ones it has. Without a feature there is no banner of it.
#pragma once

namespace plumbay {

class IWindowController;
class WindowsManager;

void PlaceFeatureBanners(IWindowController& mainScreen, WindowsManager& windows);

}  // namespace plumbay
