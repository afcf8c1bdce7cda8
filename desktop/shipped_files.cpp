#include "desktop/shipped_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

bool IsRegularFileIn(int folder, const std::string& name) {
  struct stat status{};
  return fstatat(folder, name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

void CheckShippedFiles(const std::filesystem::path& folder) {
  const std::filesystem::path manifest = folder / "manifest";
  Require(manifest);
  const std::string names = ReadTextFile(manifest).value_or("");
  // The names are looked up from the folder, opened once, rather than each from the root: this comes before
  // the window opens, and the lookups are most of it. What they miss is looked for again by its whole path.
  const int opened = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::vector<std::string> unseen;
  for (std::string& name : Split(names, '\n', SplitOptions::RemoveEmpty)) {
    if (opened < 0 || !IsRegularFileIn(opened, name)) unseen.push_back(std::move(name));
  }
  if (opened >= 0) close(opened);
  for (const std::string& name : unseen) Require(folder / name);
}

}  // namespace plumbay
