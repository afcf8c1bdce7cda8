// The name of a C++ type, for people to read in messages. Nothing may depend on its spelling.
#pragma once

#include <string>
#include <typeindex>

namespace plumbay {

// "plumbay::ToastView"
std::string ReadableName(std::type_index type);
// "ToastView"
std::string ShortReadableName(std::type_index type);

}  // namespace plumbay
