#include "desktop/shipped_files.h"

#include <fmt/format.h>

#include "desktop/start_error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace plumbay {
namespace {

void Require(const std::filesystem::path& file) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) return;
  throw StartError(fmt::format("The file {} is missing; install Plumbay again.", file.string()));
}

}  // namespace

void CheckShippedFiles(const std::filesystem::path& folder) {
  const std::filesystem::path manifest = folder / "manifest";
  Require(manifest);
  const std::string names = ReadTextFile(manifest).value_or("");
  for (const std::string& name : Split(names, '\n', SplitOptions::RemoveEmpty)) Require(folder / name);
}

}  // namespace plumbay
