#pragma once

namespace plumbay {

void RegisterUiElementsTypes();

}  // namespace plumbay
