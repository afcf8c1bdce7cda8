#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plumbay {

// An empty folder that is removed, with all it holds, when this goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

// What a damaged folder may hold where a file was: each puts its entry at a free path. The link leads to
// "nowhere" beside it, which never exists.
struct EntryInPlaceOfAFile {
  std::string Kind;  // "a folder", "a link", "a pipe": as the files' helpers name them.
  std::function<void(const std::filesystem::path&)> Put;
};
const std::vector<EntryInPlaceOfAFile>& EntriesInPlaceOfAFile();

// For as long as it lives, a process that runs as root acts as a player who is not, so that a file's mode
// holds as it does for a player: root reads a file of mode 000 all the same. `folder`, what it holds and the
// folders above it up to the system's temporary folder are opened to that player first. Every thread acts so.
class AsPlayer {
 public:
  explicit AsPlayer(const std::filesystem::path& folder);
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;
  ~AsPlayer();

 private:
  bool _switched = false;
};

}  // namespace plumbay
