#pragma once

namespace plumbay {

// The tournament screens' components, for the templates of the tournament bundle.
void RegisterTournamentsUiTypes();

}  // namespace plumbay
