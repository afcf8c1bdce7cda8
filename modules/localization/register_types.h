#pragma once

namespace plumbay {

void RegisterLocalizationTypes();

}  // namespace plumbay
