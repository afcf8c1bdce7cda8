#pragma once

namespace plumbay {

void RegisterBackendTypes();

}  // namespace plumbay
