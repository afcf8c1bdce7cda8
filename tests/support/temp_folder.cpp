#include "tests/support/temp_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace plumbay {

TempFolder::TempFolder() {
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

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace plumbay
