#pragma once

namespace plumbay {

void RegisterWindowTypes();

}  // namespace plumbay
