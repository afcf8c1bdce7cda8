#pragma once

namespace plumbay {

void RegisterTextTypes();

}  // namespace plumbay
