// A player whose data folder cannot be written would play on and find nothing kept the next time. So the
// first screen of the run that takes input carries a card that says so, with the folder and the reason.
// It stays until the player closes it, and no later screen of the run shows it again.
#pragma once

namespace plumbay {

class WindowsManager;

namespace UnsavedProgressNotice {

// Over the windows of `windows`, when the host found the data folder unwritable and the run has not shown
// the card yet.
void ShowOnce(WindowsManager& windows);

}  // namespace UnsavedProgressNotice

}  // namespace plumbay
