#pragma once

namespace plumbay {

// Every type that the shipped content names.
void RegisterGameAppTypes();

}  // namespace plumbay
