// Reads the frames out of a stack trace given as text, one frame a line:
//
//   Namespace.Class.Method (arguments) (at folder/file.cpp:12)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumbay {

struct StackFrame {
  std::string Class;
  std::string Method;
  std::string File;  // The class, where the line names no file.
  int Line = 0;

  bool operator==(const StackFrame&) const = default;
};

// The first line decides whether frames carry a file and line; lines of another form are left out.
std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);

}  // namespace plumbay
