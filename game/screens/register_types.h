#pragma once

namespace plumbay {

void RegisterGameScreensTypes();

}  // namespace plumbay
