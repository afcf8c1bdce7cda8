#pragma once

namespace plumbay {

void RegisterThemesTypes();

}  // namespace plumbay
