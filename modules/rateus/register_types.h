#pragma once

namespace plumbay {

void RegisterRateUsTypes();

}  // namespace plumbay
