#include "desktop/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/start_error.h"

namespace plumbay {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::error_code error) {
  if (error == std::errc::operation_would_block) {
    throw StartError(fmt::format("Plumbay is already running on the data folder {}.", folder.string()));
  }
  throw StartError(fmt::format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Refuse(folder, error);

  // The folder itself is locked, which needs no writing: a read-only folder or a full disk still starts.
  // Closed on exec, or a browser that the game opened would go on holding the lock.
  _file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;

  error.assign(errno, std::generic_category());
  if (_file >= 0) close(_file);
  Refuse(folder, error);
}

DataFolderLock::~DataFolderLock() { close(_file); }

}  // namespace plumbay
