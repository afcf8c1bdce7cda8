// A link that nothing on the machine opens, such as for want of a program to take it, would leave its row
// doing nothing at all. So a card over the screens gives the player the address to open themselves. As a
// toast, it keeps nothing from the player: what lies under it still takes presses, and it goes at the next
// press anywhere, or after a while by itself. A later link's card takes its place.
#pragma once

#include <string>

namespace plumbay {

namespace UnopenedLinkNotice {

// Over the windows of the current screens, if there are any. On the main thread.
void Show(const std::string& address);

// From now on, every address that is not opened is shown so.
void Listen();

}  // namespace UnopenedLinkNotice

}  // namespace plumbay
