#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>

#include "engine/base/log.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FileMode = 0644, FolderMode = 0755;

class Descriptor {
 public:
  explicit Descriptor(int number = -1) : _number(number) {}
  Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, FileMode)) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }
  int Release() { return std::exchange(_number, -1); }

 private:
  int _number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

struct KeptFolderList {
  std::mutex Mutex;
  std::vector<fs::path> Folders;
  std::set<fs::path> Refused;  // Each refusal is logged once.
};

KeptFolderList& Kept() {
  static KeptFolderList list;
  return list;
}

fs::path Normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

// The kept folder that `path` lies in, if any. A path that names the folder itself lies in none.
std::optional<fs::path> KeptFolderOf(const fs::path& path) {
  const std::lock_guard lock(Kept().Mutex);
  for (const fs::path& folder : Kept().Folders) {
    const fs::path relative = path.lexically_relative(folder);
    if (!relative.empty() && relative != "." && *relative.begin() != "..") return folder;
  }
  return std::nullopt;
}

std::error_code Refuse(const fs::path& path, std::errc reason, std::string_view why,
                       std::string_view verb = "write") {
  const std::lock_guard lock(Kept().Mutex);
  if (Kept().Refused.insert(path).second)
    Log::Warning(fmt::format("Refused to {} {}: {}", verb, path.string(), why));
  return std::make_error_code(reason);
}

enum class Missing { Made, Left };

// The folder that is to hold `path`, made where missing unless `missing` leaves it. Below a kept folder every
// step is taken without following a link, so that no name in the data folder can lead a read or a write
// elsewhere; above it, and for paths outside every kept folder, the folders are the user's business.
std::error_code OpenFolderOf(const fs::path& path, Descriptor& folder, Missing missing = Missing::Made) {
  const fs::path parent = path.parent_path();
  const std::optional<fs::path> kept = KeptFolderOf(path);
  const fs::path top = kept ? *kept : parent;
  // A folder that cannot be made is the reason, not the missing folder that the open then finds.
  std::error_code folderError;
  if (missing == Missing::Made) fs::create_directories(top, folderError);
  folder = Descriptor(top, O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) return folderError ? folderError : LastError();
  if (!kept) return {};
  for (const fs::path& step : parent.lexically_relative(top)) {
    if (step == ".") continue;
    if (missing == Missing::Made && mkdirat(folder.Number(), step.c_str(), FolderMode) != 0 &&
        errno != EEXIST) {
      return LastError();
    }
    Descriptor next(openat(folder.Number(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.IsOpen()) {
      const std::error_code error = LastError();
      struct stat status;
      const bool isLink = fstatat(folder.Number(), step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(status.st_mode);
      // A plain file in the way is the user's to see as such; only a link is refused.
      if (error.value() == ELOOP || (error.value() == ENOTDIR && isLink)) {
        return Refuse(path, std::errc::too_many_symbolic_link_levels, "a folder on its way is a link",
                      missing == Missing::Made ? "write" : "read");
      }
      return error;
    }
    folder = std::move(next);
  }
  return {};
}

// Opens a regular file for writing, never through a link and never blocking on a pipe or a device.
std::error_code OpenFileIn(const Descriptor& folder, const fs::path& path, int flags, Descriptor& file) {
  const std::string name = path.filename();
  file = Descriptor(openat(folder.Number(), name.c_str(),
                           flags | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FileMode));
  struct stat status;
  if (!file.IsOpen()) {
    if (errno == ELOOP) return Refuse(path, std::errc::too_many_symbolic_link_levels, "it is a link");
    if (errno == ENXIO) return Refuse(path, std::errc::not_supported, "it is not a regular file");
    return LastError();
  }
  if (fstat(file.Number(), &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return Refuse(path, std::errc::not_supported, "it is not a regular file");
  // Blocking again for the writes themselves: a regular file does not care, and short writes stay rare.
  fcntl(file.Number(), F_SETFL, fcntl(file.Number(), F_GETFL) & ~O_NONBLOCK);
  return {};
}

std::error_code WriteAll(int file, ByteSpan bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes = bytes.subspan(written);
  }
  return {};
}

std::error_code WriteAndFlush(const Descriptor& file, ByteSpan bytes) {
  if (const std::error_code error = WriteAll(file.Number(), bytes)) return error;
  return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

// Told once for each path that stays, so that an entry met at every read or write fills no log.
struct StayingEntries {
  std::mutex Mutex;
  std::set<fs::path> Told;
};

StayingEntries& Staying() {
  static StayingEntries entries;
  return entries;
}

}  // namespace

int OpenToRead(const fs::path& path) {
  const fs::path target = Normal(path);
  if (!KeptFolderOf(target)) return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  Descriptor folder;
  if (const std::error_code error = OpenFolderOf(target, folder, Missing::Left)) {
    errno = error.value();
    return -1;
  }
  const std::string name = target.filename();
  return openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

std::optional<Bytes> ReadFile(const fs::path& path) {
  const Descriptor file(OpenToRead(path));
  struct stat status;
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  Bytes bytes(status.st_size);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

void SetKeptFolders(const std::vector<fs::path>& folders) {
  const std::lock_guard lock(Kept().Mutex);
  Kept().Folders.clear();
  for (const fs::path& folder : folders) {
    if (!folder.empty()) Kept().Folders.push_back(Normal(folder));
  }
  Kept().Refused.clear();
}

WritableFile::WritableFile(const fs::path& path, Mode mode) {
  const fs::path target = Normal(path);
  Descriptor folder, file;
  _error = OpenFolderOf(target, folder);
  if (!_error)
    _error = OpenFileIn(folder, target, O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC), file);
  if (_error) return;
  _number = file.Release();
  _folder = folder.Release();
}

WritableFile::WritableFile(WritableFile&& other) noexcept
    : _number(std::exchange(other._number, -1)),
      _folder(std::exchange(other._folder, -1)),
      _error(other._error) {}

WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
  std::swap(_number, other._number);
  std::swap(_folder, other._folder);
  std::swap(_error, other._error);
  return *this;
}

WritableFile::~WritableFile() { Close(); }

bool WritableFile::Write(ByteSpan bytes) {
  if (!_error && _number < 0) _error = std::make_error_code(std::errc::bad_file_descriptor);
  if (!_error) _error = WriteAll(_number, bytes);
  return !_error;
}

std::error_code WritableFile::Flush() {
  if (!_error && (fsync(_number) != 0 || fsync(_folder) != 0)) _error = LastError();
  return _error;
}

void WritableFile::Close() {
  for (int* number : {&_number, &_folder}) {
    if (*number >= 0) close(std::exchange(*number, -1));
  }
}

std::error_code WriteFile(const fs::path& path, ByteSpan bytes) {
  WritableFile file(path);
  file.Write(bytes);
  return file.Flush();
}

std::error_code AppendToFile(const fs::path& path, ByteSpan bytes) {
  WritableFile file(path, WritableFile::Mode::Append);
  file.Write(bytes);
  return file.Error();
}

std::optional<std::string_view> OddEntryAt(const fs::path& path) {
  std::error_code missing;
  const fs::file_status status = fs::symlink_status(path, missing);
  switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::none:
      return std::nullopt;
    case fs::file_type::regular:
      // Root reads it whatever its mode; anyone else is refused for good, at every start.
      if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 && errno == EACCES)
        return "a file that cannot be read";
      return std::nullopt;
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::symlink:
      return "a link";
    case fs::file_type::fifo:
      return "a pipe";
    default:
      return "not a regular file";
  }
}

bool IsRegularFile(const fs::path& path) {
  std::error_code missing;
  return fs::is_regular_file(fs::symlink_status(path, missing)) && !OddEntryAt(path);
}

SetAsideResult SetAside(const fs::path& path, std::string_view mark) {
  SetAsideResult result;
  std::error_code missing;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, missing)); ++number) {
    aside = fmt::format("{}.{}{}", path.string(), mark, number);
  }
  fs::rename(path, aside, result.Error);
  if (!result.Error) result.Aside = std::move(aside);
  return result;
}

std::optional<std::string> SetAsideOddEntry(const fs::path& path, std::string_view logTag,
                                            std::string_view noun) {
  const std::optional<std::string_view> odd = OddEntryAt(path);
  if (!odd) return std::nullopt;
  const SetAsideResult aside = SetAside(path, "aside");
  if (aside.Error) {
    const std::lock_guard lock(Staying().Mutex);
    if (!Staying().Told.insert(Normal(path)).second) return std::nullopt;
  }
  std::string what = aside.Error
                         ? fmt::format("{} is there and stays: {}", *odd, aside.Error.message())
                         : fmt::format("{} is set aside as {}", *odd, aside.Aside.filename().string());
  Log::Warning(fmt::format("{} The {} {} is no file to read: {}", logTag, noun, path.string(), what));
  return what;
}

DataFileRead ReadDataFile(const fs::path& path, std::string_view logTag) {
  DataFileRead read;
  read.Content = ReadFile(path);
  if (!read.Content) read.Odd = SetAsideOddEntry(path, logTag, "file").value_or("");
  return read;
}

bool IsReachedWithoutLinks(const fs::path& path) {
  const fs::path target = Normal(path);
  const std::optional<fs::path> kept = KeptFolderOf(target);
  if (!kept) return true;
  fs::path reached = *kept;
  for (const fs::path& step : target.lexically_relative(*kept)) {
    reached /= step;
    std::error_code missing;
    if (fs::is_symlink(fs::symlink_status(reached, missing))) return false;
  }
  return true;
}

std::error_code ReplaceFile(const fs::path& path, ByteSpan bytes) {
  const fs::path target = Normal(path);
  // One fixed name, so that what a crash leaves behind is cleared away. Writers of one path must take turns.
  const std::string name = target.filename(), draft = fmt::format(".{}.new", name);
  Descriptor folder, file;
  if (std::error_code error = OpenFolderOf(target, folder)) return error;
  // Whatever lies under the draft's name goes, a link too, without its target being touched.
  unlinkat(folder.Number(), draft.c_str(), 0);
  std::error_code error = OpenFileIn(folder, target.parent_path() / draft, O_CREAT | O_EXCL, file);
  if (!error) error = WriteAndFlush(file, bytes);
  // The rename puts the new file in place of the name itself: a link there is replaced, never followed.
  if (!error && renameat(folder.Number(), draft.c_str(), folder.Number(), name.c_str()) != 0) {
    error = LastError();
  }
  if (error) {
    if (file.IsOpen()) unlinkat(folder.Number(), draft.c_str(), 0);
    return error;
  }
  fsync(folder.Number());
  return {};
}

bool StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.find('\0') != std::string_view::npos) return false;
  const fs::path path = fs::path(relativePath).lexically_normal();
  return !path.empty() && path.is_relative() && path != "." && *path.begin() != "..";
}

const fs::path& ShippedFolder() {
  static const fs::path folder =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/plumbay";
  return folder;
}

}  // namespace plumbay
