// Reads the frames out of a stack trace given as text, one frame a line:
//
//   Namespace.Class.Method (arguments) (at folder/file.cpp:12)
#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/native_bridge.h"

namespace plumbay {

// The first line decides whether frames carry a file and line; lines of another form are left out. A frame
// without a file has its class there.
std::vector<NativeStackFrame> ParseStackTraceString(std::string_view stackTrace);

}  // namespace plumbay
