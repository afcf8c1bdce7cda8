#pragma once

namespace plumbay {

void RegisterUlvasTypes();

}  // namespace plumbay
