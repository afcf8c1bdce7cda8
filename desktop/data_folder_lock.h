// Keeps a second copy of the game off a data folder, where the two would overwrite each other's saves. The
// system drops the lock when the process ends, however it ends, so a crash leaves nothing to clear away.
#pragma once

#include <filesystem>

namespace plumbay {

class DataFolderLock {
 public:
  // Makes the folder if need be. Throws StartError if it cannot be used or is taken.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _file = -1;
};

}  // namespace plumbay
