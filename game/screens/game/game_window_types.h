#pragma once

namespace plumbay {

void RegisterGameWindowTypes();

}  // namespace plumbay
