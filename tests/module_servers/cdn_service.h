// Stands in for a content server: files by path, made in the test (bundles, packages, anything) or read from
// a folder. A path that holds nothing answers 404; the failures of ScriptedService break a file's answer.
#pragma once

#include <filesystem>

#include "engine/base/files.h"
#include "tests/module_servers/scripted_service.h"

namespace plumbay {

class CdnService : public ScriptedService {
 public:
  explicit CdnService(LoopbackServer& server, std::string prefix = "/cdn");

  // The base that file paths follow, without a trailing "/".
  std::string Link() const { return Url(); }

  // `path` begins with "/", as in Link() + path.
  void Put(std::string_view path, Bytes content);
  void Remove(std::string_view path);
  // Every file below the folder, at its path relative to it, after `under` ("" or "/name").
  void PutFolder(const std::filesystem::path& folder, std::string_view under = "");
};

}  // namespace plumbay
