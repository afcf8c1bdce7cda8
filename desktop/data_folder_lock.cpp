#include "desktop/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "desktop/start_error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace plumbay {
namespace {

using namespace std::chrono_literals;

// Long enough for a closing copy to finish writing what it must; a copy that holds the lock longer and
// answers no call is reported rather than waited for.
constexpr auto LongestWait = 10s;
constexpr auto RetryPeriod = 20ms;
// How long a running copy may take to take a call; its answer comes from a thread of its own.
constexpr timeval AnswerTimeout{.tv_sec = 2, .tv_usec = 0};
constexpr char Yes = 'y';
constexpr int WaitingCalls = 4;

// The folder's identity rather than its spelling names the socket, so that two paths to one folder meet. The
// name is abstract: it needs no file, and a folder that cannot be written still answers.
struct Door {
  explicit Door(int folder) {
    struct stat status{};
    fstat(folder, &status);
    const std::string name = fmt::format("plumbay-data-folder-{:x}-{:x}", status.st_dev, status.st_ino);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  }

  const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address); }

  sockaddr_un address{};
  socklen_t length = 0;
};

// Whether the copy that holds the lock took the call.
bool CallTheHolder(const Door& door) {
  const int call = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (call < 0) return false;
  setsockopt(call, SOL_SOCKET, SO_RCVTIMEO, &AnswerTimeout, sizeof AnswerTimeout);
  char answer = 0;
  const bool isAnswered =
      connect(call, door.Address(), door.length) == 0 && read(call, &answer, 1) == 1 && answer == Yes;
  close(call);
  return isAnswered;
}

std::string Reason(int error) { return std::generic_category().message(error); }

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const auto refuse = [&](const std::string& why) {
    if (_file >= 0) close(_file);
    throw StartError(fmt::format("The data folder {} cannot be used: {}.", folder.string(), why));
  };
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) refuse(error.message());

  // The folder itself is locked, which needs no writing: a read-only folder or a full disk still starts.
  // Closed on exec, or a browser that the game opened would go on holding the lock.
  _file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_file < 0) refuse(Reason(errno));
  const Door door(_file);
  const auto giveUp = std::chrono::steady_clock::now() + LongestWait;
  while (flock(_file, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) refuse(Reason(errno));
    if (CallTheHolder(door)) {
      close(_file);
      throw BroughtToFront(
          fmt::format("Plumbay already runs on the data folder {}: its window is brought to the front.",
                      folder.string()));
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      close(_file);
      throw StartError(fmt::format("Plumbay is already running on the data folder {}, and does not answer.",
                                   folder.string()));
    }
    std::this_thread::sleep_for(RetryPeriod);
  }

  _door = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_door < 0 || bind(_door, door.Address(), door.length) != 0 || listen(_door, WaitingCalls) != 0) {
    Log::Warning(fmt::format("Another start on {} cannot call this window to the front: {}", folder.string(),
                             Reason(errno)));
    StopAnswering();
  }
}

void DataFolderLock::AnswerCalls(std::function<void()> onCalled) {
  if (_door < 0 || _answering.joinable()) return;
  _answering = std::jthread(
      [this, onCalled = std::move(onCalled)](const std::stop_token& stop) { Answer(stop, onCalled); });
}

std::optional<Application::UnwritableFolder> DataFolderLock::WhyNotWritable(
    const std::filesystem::path& folder) {
  for (const std::filesystem::path& place : {folder, folder / "files"}) {
    // Below the data folder, as every file of the game's is reached: never through a link.
    const Folder opened(place, Folder::Missing::Made);
    if (!opened.IsOpen()) return Application::UnwritableFolder{place, opened.Error().message()};
    // A name of its own, so that no file of the game's is touched.
    const std::string probe = fmt::format(".writable-{}", getpid());
    const int file =
        openat(opened.Number(), probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return Application::UnwritableFolder{place, Reason(errno)};
    close(file);
    unlinkat(opened.Number(), probe.c_str(), 0);
  }
  return std::nullopt;
}

DataFolderLock::~DataFolderLock() {
  StopAnswering();
  close(_file);
}

void DataFolderLock::StopAnswering() {
  if (_answering.joinable()) {
    _answering.request_stop();
    _answering.join();
  }
  if (_door >= 0) close(std::exchange(_door, -1));
}

void DataFolderLock::Answer(const std::stop_token& stop, const std::function<void()>& onCalled) const {
  // Shutting the socket down wakes the accept below.
  const std::stop_callback wake(stop, [door = _door] { shutdown(door, SHUT_RDWR); });
  while (!stop.stop_requested()) {
    const int caller = accept4(_door, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // A copy that is closing hangs up, and the caller waits for the lock instead. The call is taken before
    // it is answered, so that the caller goes only once the window is on its way.
    if (!Application::IsQuitRequested()) {
      onCalled();
      send(caller, &Yes, 1, MSG_NOSIGNAL);  // A caller that gave up must not end this copy.
    }
    close(caller);
  }
}

}  // namespace plumbay
