// Linked programs as the driver compiled them, kept in a folder so that later runs need not compile them
// again: on a software driver, the first compile alone holds up the first picture by some ten milliseconds. A
// driver may offer no binaries at all, or refuse one that it made itself, after an update say; the program is
// then compiled from its sources and its binary kept afresh.
#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace plumbay {

class ProgramCache {
 public:
  // Without a folder, every program is compiled and nothing is kept.
  explicit ProgramCache(std::filesystem::path folder = {});

  // Throws std::runtime_error with the driver's complaint about the shader of that name. The binary is
  // written by a worker.
  GLuint Link(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);

 private:
  std::filesystem::path _folder;
  std::string _driver;  // What makes binaries differ besides the sources; known once a context is current.
};

}  // namespace plumbay
