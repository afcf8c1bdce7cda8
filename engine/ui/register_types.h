#pragma once

namespace plumbay {

void RegisterUiTypes();

}  // namespace plumbay
