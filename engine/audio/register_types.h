#pragma once

namespace plumbay {

void RegisterAudioTypes();

}  // namespace plumbay
