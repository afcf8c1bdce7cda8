#pragma once

namespace plumbay {

void RegisterWinScreenTypes();

}  // namespace plumbay
