#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plumbay {

struct ProgramResult {
  bool Succeeded = false;  // It exited with 0.
  std::string Output;      // Its standard output.
};

// Runs a program to its end. No shell sees the arguments. Throws std::system_error if it cannot be started.
ProgramResult RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments);

}  // namespace plumbay
