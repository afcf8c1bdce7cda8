/*
 * Gives tests a real folder to work in, entries that can stand where a file was, and a spell as an
 * unprivileged user for runs under root. AsPlayer opens the folders while it still has root's
 * rights, and only then switches its effective id, which its destructor switches back.
 */
#include "tests/support/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace plumbay {

TempFolder::TempFolder() {
  // mkdtemp writes the chosen name over the six X's in place, so the pattern must be a string of
  // its own that can be changed.
  std::string pattern = std::filesystem::temp_directory_path() / "plumbay-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  _path = pattern;
}

const std::vector<EntryInPlaceOfAFile>& EntriesInPlaceOfAFile() {
  namespace fs = std::filesystem;
  static const std::vector<EntryInPlaceOfAFile> entries = {
      {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
      {"a link", [](const fs::path& path) { fs::create_symlink("nowhere", path); }},
      {"a pipe",
       [](const fs::path& path) {
         if (mkfifo(path.c_str(), 0644) != 0)
           throw fs::filesystem_error("mkfifo", path, std::error_code(errno, std::generic_category()));
       }},
  };
  return entries;
}

AsPlayer::AsPlayer(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  if (geteuid() != 0) return;
  constexpr auto open = fs::perms::all;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
    // Only folders are opened. A file inside keeps its mode, which is what a test under AsPlayer
    // wants to meet.
    if (entry.is_directory(ignored)) fs::permissions(entry.path(), open, ignored);
  }
  const fs::path top = fs::temp_directory_path();
  const fs::path inside = folder.lexically_relative(top);
  if (inside.empty() || *inside.begin() == "..") throw std::invalid_argument("Not a temporary folder");
  // With /tmp as the top, /tmp/a/b opens /tmp/a/b, then /tmp/a, and stops before /tmp itself.
  for (fs::path step = folder; step != top && step.has_relative_path(); step = step.parent_path()) {
    fs::permissions(step, open, ignored);
  }
  // A nobody's user id; the real and saved ids stay root's, so that the destructor can switch back.
  constexpr uid_t Nobody = 65534;
  // An id of -1 leaves that id as it is, so only the effective one changes.
  _switched = setresuid(static_cast<uid_t>(-1), Nobody, static_cast<uid_t>(-1)) == 0;
  if (!_switched) throw std::system_error(errno, std::generic_category(), "setresuid");
}

AsPlayer::~AsPlayer() {
  if (_switched) setresuid(static_cast<uid_t>(-1), 0, static_cast<uid_t>(-1));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace plumbay
