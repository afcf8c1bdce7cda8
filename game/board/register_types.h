#pragma once

namespace plumbay {

void RegisterBoardTypes();

}  // namespace plumbay
