#pragma once

namespace plumbay {

void RegisterLocalDataStorageTypes();

}  // namespace plumbay
