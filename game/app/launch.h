#pragma once

namespace plumbay {

// Loads the first scene; the rest follows as frames run. The host has set the data folder, the screen and the
// native side by then.
void LaunchGame();

}  // namespace plumbay
