#pragma once

namespace plumbay {

void RegisterSoundEngineTypes();

}  // namespace plumbay
