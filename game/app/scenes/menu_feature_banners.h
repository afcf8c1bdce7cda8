// The main menu carries the banners of the features that are plugged in: today's daily challenge under the
// title, the running tournament over the play button and the running event at the foot, over the tab bar
// that the awards bring (menu_tab_bar.h). They live in the menu's view, so they come and go with it, and a
// menu opened again keeps the ones it has. Without a feature there is no banner of it. The island's picture
// takes the room left between them, and where that is too small to make it out, it is left out and the
// banners share the room; they are placed again whenever the window gives the menu a new shape.
#pragma once

namespace plumbay {

class IWindowController;
class WindowsManager;

void PlaceFeatureBanners(IWindowController& mainScreen, WindowsManager& windows);

}  // namespace plumbay
