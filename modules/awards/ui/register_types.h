#pragma once

namespace plumbay {

// The awards screen's components, and the libraries' below them.
void RegisterAwardsUiTypes();

}  // namespace plumbay
