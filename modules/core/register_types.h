#pragma once

namespace plumbay {

void RegisterCoreTypes();

}  // namespace plumbay
