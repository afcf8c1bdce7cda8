#include "engine/base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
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

// A kept folder's own descriptor, from which every path below it is opened.
struct OpenedTop {
  fs::path Path;
  std::shared_ptr<Descriptor> Folder;
  dev_t Device = 0;
  ino_t Inode = 0;
};

struct KeptFolderList {
  std::mutex Mutex;
  std::vector<fs::path> Folders;
  std::set<fs::path> Refused;  // Each refusal is logged once.
  std::vector<OpenedTop> Opened;
};

KeptFolderList& Kept() {
  static KeptFolderList list;
  return list;
}

// An empty path stays empty, for the system to refuse.
fs::path Normal(const fs::path& path) { return path.empty() ? path : fs::absolute(path).lexically_normal(); }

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

using Missing = Folder::Missing;

std::string_view KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISREG(mode)) return "a file";
  if (S_ISFIFO(mode)) return "a pipe";
  return "not a folder";
}

// Renames `name` in `folder` to the first free "<name>.<mark>N", never replacing what holds that name.
std::error_code SetAsideIn(int folder, const std::string& name, std::string_view mark, std::string& aside) {
  for (int number = 1;; ++number) {
    aside = fmt::format("{}.{}{}", name, mark, number);
    if (renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EEXIST) return LastError();
  }
}

struct OddFolders {
  std::mutex Mutex;
  OddFolderListener Listener;
  std::vector<std::pair<fs::path, std::string>> Untold;  // Until there is a listener.
};

OddFolders& Odd() {
  static OddFolders folders;
  return folders;
}

void TellOddFolder(const fs::path& folder, const std::string& what) {
  OddFolderListener listener;
  {
    const std::lock_guard lock(Odd().Mutex);
    if (!Odd().Listener) {
      Odd().Untold.emplace_back(folder, what);
      return;
    }
    listener = Odd().Listener;
  }
  listener(folder, what);
}

// The step `name` of a kept folder's path, met as a link or as something else that is no folder: it is set
// aside, so that it is never followed and is met once. Answers whether the name is now free.
bool ClearFolderStep(int folder, const std::string& name, const fs::path& path) {
  struct stat status;
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (S_ISDIR(status.st_mode)) return true;  // A folder came in the meantime.
  std::string aside;
  if (const std::error_code error = SetAsideIn(folder, name, "aside", aside)) {
    if (error.value() == ENOENT) return true;  // Another thread set it aside first.
    (void)Refuse(
        path, std::errc::too_many_symbolic_link_levels,
        fmt::format("{} holds the name of a folder and stays: {}", KindOf(status.st_mode), error.message()),
        "use");
    return false;
  }
  const std::string what = fmt::format("{} is set aside as {}", KindOf(status.st_mode), aside);
  Log::Warning(fmt::format("The folder {} is no folder: {}", path.string(), what));
  TellOddFolder(path, what);
  return true;
}

// What holds `path` itself, told without opening anything: below a kept folder each step on the way is looked
// at without following a link, and one that is no folder leaves nothing there to see. The answers of a look
// only, since a step may change after it; whatever reads, writes or moves opens its folders.
bool StatReached(const fs::path& path, struct stat& status) {
  const std::optional<fs::path> kept = KeptFolderOf(path);
  if (!kept) return lstat(path.c_str(), &status) == 0;
  fs::path reached = *kept;
  const fs::path relative = path.lexically_relative(*kept);
  for (auto step = relative.begin(); step != relative.end(); ++step) {
    reached /= *step;
    if (lstat(reached.c_str(), &status) != 0) return false;
    if (std::next(step) != relative.end() && !S_ISDIR(status.st_mode)) return false;
  }
  return true;
}

// The kept folder `top`, opened once, and again only once another folder has taken its path.
std::shared_ptr<Descriptor> OpenTop(const fs::path& top) {
  struct stat now;
  if (stat(top.c_str(), &now) != 0) return nullptr;
  {
    const std::lock_guard lock(Kept().Mutex);
    for (const OpenedTop& opened : Kept().Opened) {
      if (opened.Path == top && opened.Device == now.st_dev && opened.Inode == now.st_ino)
        return opened.Folder;
    }
  }
  auto folder = std::make_shared<Descriptor>(top, O_RDONLY | O_DIRECTORY);
  struct stat status;
  if (!folder->IsOpen() || fstat(folder->Number(), &status) != 0) return nullptr;
  const std::lock_guard lock(Kept().Mutex);
  std::erase_if(Kept().Opened, [&](const OpenedTop& opened) { return opened.Path == top; });
  Kept().Opened.push_back({top, folder, status.st_dev, status.st_ino});
  return folder;
}

// Opens the folder `name` of `parent`, the step to `reached`, without following a link; a planted entry there
// is cleared, and a real folder made in its place unless `missing` leaves it.
std::error_code OpenStep(int parent, const std::string& name, const fs::path& reached, Missing missing,
                         Descriptor& next) {
  // Twice at most: once more after a planted entry is set aside.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (missing == Missing::Made && mkdirat(parent, name.c_str(), FolderMode) != 0 && errno != EEXIST)
      return LastError();
    next = Descriptor(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.IsOpen()) return {};
    const int error = errno;
    if (error != ELOOP && error != ENOTDIR) return {error, std::generic_category()};
    if (!ClearFolderStep(parent, name, reached))
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (missing == Missing::Left) break;
  }
  return std::make_error_code(std::errc::no_such_file_or_directory);
}

// Opens the folder `path`, made where missing unless `missing` leaves it. Below a kept folder every step is
// taken without following a link, so that no name in the data folder can lead a read or a write elsewhere;
// above it, and for paths outside every kept folder, the folders are the user's business.
std::error_code OpenFolder(const fs::path& path, Descriptor& folder, Missing missing) {
  const std::optional<fs::path> kept = KeptFolderOf(path);
  const fs::path top = kept ? *kept : path;
  // A folder that cannot be made is the reason, not the missing folder that the open then finds.
  std::error_code folderError;
  if (missing == Missing::Made) fs::create_directories(top, folderError);
  if (!kept) {
    folder = Descriptor(top, O_RDONLY | O_DIRECTORY);
    return folder.IsOpen() ? std::error_code() : folderError ? folderError : LastError();
  }
  const std::shared_ptr<Descriptor> opened = OpenTop(top);
  if (!opened) return folderError ? folderError : LastError();
  const fs::path relative = path.lexically_relative(top);
  // Most often every step is a folder already: then one opening takes them all, and refuses any link.
  open_how how{};
  how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  folder = Descriptor(
      static_cast<int>(syscall(SYS_openat2, opened->Number(), relative.c_str(), &how, sizeof how)));
  if (folder.IsOpen()) return {};
  folder = Descriptor(fcntl(opened->Number(), F_DUPFD_CLOEXEC, 0));
  if (!folder.IsOpen()) return LastError();
  fs::path reached = top;
  for (const fs::path& step : path.lexically_relative(top)) {
    if (step == "." || step.empty()) continue;
    reached /= step;
    Descriptor next;
    if (const std::error_code error = OpenStep(folder.Number(), step, reached, missing, next)) return error;
    folder = std::move(next);
  }
  return {};
}

// The folder that is to hold `path`, as OpenFolder opens it.
std::error_code OpenFolderOf(const fs::path& path, Descriptor& folder, Missing missing = Missing::Made) {
  return OpenFolder(path.parent_path(), folder, missing);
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
  Kept().Opened.clear();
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
  struct stat status;
  const fs::path target = Normal(path);
  if (!StatReached(target, status)) return std::nullopt;
  if (S_ISREG(status.st_mode)) {
    // Root reads it whatever its mode; anyone else is refused for good, at every start.
    if (faccessat(AT_FDCWD, target.c_str(), R_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 && errno == EACCES)
      return "a file that cannot be read";
    return std::nullopt;
  }
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISLNK(status.st_mode)) return "a link";
  if (S_ISFIFO(status.st_mode)) return "a pipe";
  return "not a regular file";
}

bool IsRegularFile(const fs::path& path) {
  return EntryType(path) == fs::file_type::regular && !OddEntryAt(path);
}

SetAsideResult SetAside(const fs::path& path, std::string_view mark) {
  const fs::path target = Normal(path);
  SetAsideResult result;
  Descriptor folder;
  std::string aside;
  result.Error = OpenFolderOf(target, folder, Missing::Left);
  if (!result.Error) result.Error = SetAsideIn(folder.Number(), target.filename(), mark, aside);
  if (!result.Error) result.Aside = target.parent_path() / aside;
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

namespace {

fs::file_type TypeOfMode(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISLNK(mode)) return fs::file_type::symlink;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISCHR(mode)) return fs::file_type::character;
  return fs::file_type::unknown;
}

fs::file_type TypeIn(int folder, const char* name) {
  struct stat status;
  if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? fs::file_type::not_found : fs::file_type::none;
  return TypeOfMode(status.st_mode);
}

std::vector<Folder::Entry> EntriesIn(int folder) {
  std::vector<Folder::Entry> entries;
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return entries;
  DIR* listing = fdopendir(listed);
  if (listing == nullptr) {
    close(listed);
    return entries;
  }
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    fs::file_type type = fs::file_type::unknown;
    switch (entry->d_type) {
      case DT_REG:
        type = fs::file_type::regular;
        break;
      case DT_DIR:
        type = fs::file_type::directory;
        break;
      case DT_LNK:
        type = fs::file_type::symlink;
        break;
      case DT_FIFO:
        type = fs::file_type::fifo;
        break;
      default:
        type = TypeIn(folder, entry->d_name);
    }
    entries.push_back({std::string(name), type});
  }
  closedir(listing);
  return entries;
}

// Removes what holds `name`, a folder with all that it holds, each step taken without following a link.
std::error_code RemoveIn(int folder, const std::string& name) {
  if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return {};
  if (errno != EISDIR) return LastError();
  const Descriptor inside(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!inside.IsOpen()) return errno == ENOENT ? std::error_code() : LastError();
  std::error_code first;
  for (const Folder::Entry& entry : EntriesIn(inside.Number())) {
    const std::error_code error = RemoveIn(inside.Number(), entry.Name);
    if (!first) first = error;
  }
  if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT && !first) first = LastError();
  return first;
}

fs::file_time_type FromTimespec(const timespec& time) {
  const auto since = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since));
}

timespec ToTimespec(fs::file_time_type time) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::file_clock::to_sys(time).time_since_epoch());
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((since - seconds).count())};
}

// The folder that holds `path`, and its name there, for the path-wide helpers below.
struct Placed {
  Descriptor Folder;
  std::string Name;
  std::error_code Error;
};

Placed Place(const fs::path& path, Missing missing = Missing::Left) {
  const fs::path target = Normal(path);
  Placed placed;
  placed.Name = target.filename();
  placed.Error = OpenFolderOf(target, placed.Folder, missing);
  return placed;
}

}  // namespace

Folder::Folder(const fs::path& path, Missing missing) : _path(Normal(path)) {
  Descriptor folder;
  _error = OpenFolder(_path, folder, missing);
  if (!_error) _number = folder.Release();
}

Folder::Folder(Folder&& other) noexcept
    : _path(std::move(other._path)), _number(std::exchange(other._number, -1)), _error(other._error) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  std::swap(_path, other._path);
  std::swap(_number, other._number);
  std::swap(_error, other._error);
  return *this;
}

Folder::~Folder() {
  if (_number >= 0) close(_number);
}

Folder Folder::Open(std::string_view name, Missing missing) const {
  Folder sub;
  sub._path = _path / name;
  if (!IsOpen()) {
    sub._error = _error;
    return sub;
  }
  // Outside every kept folder, as the constructor would open it.
  if (!KeptFolderOf(sub._path)) return Folder(sub._path, missing);
  Descriptor opened;
  sub._error = OpenStep(_number, std::string(name), sub._path, missing, opened);
  sub._number = opened.Release();
  return sub;
}

std::vector<Folder::Entry> Folder::Entries() const {
  return IsOpen() ? EntriesIn(_number) : std::vector<Entry>();
}

fs::file_type Folder::TypeOf(std::string_view name) const {
  return IsOpen() ? TypeIn(_number, std::string(name).c_str()) : fs::file_type::not_found;
}

std::optional<fs::file_time_type> Folder::ModifiedTime(std::string_view name) const {
  struct stat status;
  if (!IsOpen() || fstatat(_number, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  return FromTimespec(status.st_mtim);
}

std::error_code Folder::SetModifiedTime(std::string_view name, fs::file_time_type time) const {
  if (!IsOpen()) return _error;
  const timespec times[2] = {{0, UTIME_OMIT}, ToTimespec(time)};
  if (utimensat(_number, std::string(name).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) return LastError();
  return {};
}

std::error_code Folder::Remove(std::string_view name) const {
  if (!IsOpen()) return _error.value() == ENOENT ? std::error_code() : _error;
  return RemoveIn(_number, std::string(name));
}

std::error_code Folder::Rename(std::string_view name, const Folder& to, std::string_view newName) const {
  if (!IsOpen()) return _error;
  if (!to.IsOpen()) return to._error;
  if (renameat(_number, std::string(name).c_str(), to._number, std::string(newName).c_str()) != 0)
    return LastError();
  return {};
}

void SetOddFolderListener(OddFolderListener listener) {
  std::vector<std::pair<fs::path, std::string>> untold;
  {
    const std::lock_guard lock(Odd().Mutex);
    Odd().Listener = listener;
    if (listener) untold = std::exchange(Odd().Untold, {});
  }
  for (const auto& [folder, what] : untold) listener(folder, what);
}

std::error_code MakeFolders(const fs::path& folder) { return Folder(folder, Missing::Made).Error(); }

std::vector<Folder::Entry> FolderEntries(const fs::path& folder) { return Folder(folder).Entries(); }

namespace {

void AddEntriesBelow(const Folder& folder, const fs::path& prefix, std::vector<Folder::Entry>& found) {
  for (Folder::Entry& entry : folder.Entries()) {
    if (entry.Type == fs::file_type::directory) {
      AddEntriesBelow(folder.Open(entry.Name), prefix / entry.Name, found);
    } else {
      found.push_back({prefix / entry.Name, entry.Type});
    }
  }
}

}  // namespace

std::vector<Folder::Entry> EntriesBelow(const fs::path& folder) {
  std::vector<Folder::Entry> found;
  AddEntriesBelow(Folder(folder), "", found);
  return found;
}

fs::file_type EntryType(const fs::path& path) {
  struct stat status;
  return StatReached(Normal(path), status) ? TypeOfMode(status.st_mode) : fs::file_type::not_found;
}

std::optional<fs::file_time_type> ModifiedTime(const fs::path& path) {
  struct stat status;
  if (!StatReached(Normal(path), status)) return std::nullopt;
  return FromTimespec(status.st_mtim);
}

std::error_code SetModifiedTime(const fs::path& path, fs::file_time_type time) {
  const Placed placed = Place(path);
  if (placed.Error) return placed.Error;
  const timespec times[2] = {{0, UTIME_OMIT}, ToTimespec(time)};
  if (utimensat(placed.Folder.Number(), placed.Name.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    return LastError();
  return {};
}

std::error_code RemoveEntry(const fs::path& path) {
  const Placed placed = Place(path);
  if (placed.Error) return placed.Error.value() == ENOENT ? std::error_code() : placed.Error;
  return RemoveIn(placed.Folder.Number(), placed.Name);
}

std::error_code RenameEntry(const fs::path& from, const fs::path& to) {
  const Placed source = Place(from);
  if (source.Error) return source.Error;
  const fs::path target = Normal(to);
  if (target.parent_path() == Normal(from).parent_path()) {
    if (renameat(source.Folder.Number(), source.Name.c_str(), source.Folder.Number(),
                 std::string(target.filename()).c_str()) != 0)
      return LastError();
    return {};
  }
  const Placed destination = Place(to);
  if (destination.Error) return destination.Error;
  if (renameat(source.Folder.Number(), source.Name.c_str(), destination.Folder.Number(),
               destination.Name.c_str()) != 0)
    return LastError();
  return {};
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
