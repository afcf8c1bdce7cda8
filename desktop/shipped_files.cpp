#include "desktop/shipped_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "desktop/start_error.h"
#include "engine/assets/assets.h"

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

void CheckShippedFiles() {
  const std::filesystem::path& folder = ShippedFolder();
  Require(folder / "manifest");
  // The list as the shipped assets read it, so that it is read once.
  const std::vector<std::string>& names = Assets::ShippedList();
  // The names are looked up from the folder, opened once, rather than each from the root: this comes before
  // the window opens, and the lookups are most of it. What they miss is looked for again by its whole path.
  const int opened = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::vector<std::string> unseen;
  for (const std::string& name : names) {
    if (opened < 0 || !IsRegularFileIn(opened, name)) unseen.push_back(name);
  }
  if (opened >= 0) close(opened);
  for (const std::string& name : unseen) Require(folder / name);
}

}  // namespace plumbay
