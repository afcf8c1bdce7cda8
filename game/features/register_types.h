#pragma once

namespace plumbay {

void RegisterGameFeaturesTypes();

}  // namespace plumbay
