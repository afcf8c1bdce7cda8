// Keeps a second copy of the game off a data folder, where the two would overwrite each other's saves. The
// system drops the lock when the process ends, however it ends, so a crash leaves nothing to clear away.
//
// A player who starts the game again while it runs, hidden perhaps, wants that window back: the copy that
// holds the lock answers on a socket named after the folder, and the new one asks it to come forward and
// goes. A copy that is closing answers no more, and a new start waits for its lock instead of being refused.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/application.h"

namespace plumbay {

// The game already runs on the folder, and has been asked to bring its window to the front. Not a failure.
class BroughtToFront : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  // Makes the folder if need be, and opens the door that another start calls at. Throws BroughtToFront, or
  // StartError if the folder cannot be used or nobody answers for it.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Which of the folder and its persistent folder `files` (made if need be) refuses the game's files, and
  // why; nothing if both take them.
  static std::optional<Application::UnwritableFolder> WhyNotWritable(const std::filesystem::path& folder);

  // From now on `onCalled` runs on a thread of the lock's own when another start asks for the window. Until
  // then a call waits at the door; the thread comes only once the window is open, because the window system's
  // set-up reads its tables much more slowly in a process that has more than one thread.
  void AnswerCalls(std::function<void()> onCalled);

  // From now on a new start waits for the lock rather than calling on a window that is about to close.
  void StopAnswering();

 private:
  void Answer(const std::stop_token& stop, const std::function<void()>& onCalled) const;

  int _file = -1;
  int _door = -1;  // The listening socket.
  std::jthread _answering;
};

}  // namespace plumbay
