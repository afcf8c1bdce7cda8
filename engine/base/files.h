// Whole files in and out. A write that reports success has reached the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace plumbay {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Nothing unless it is a regular file that could be read to its end. Inside a kept folder the file is reached
// and opened without following a link, on every step below that folder too: a link planted there is not read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
// The opening that every reader of files shares: never blocking on a pipe or a device, and inside a kept
// folder never through a link, as above. A descriptor for the caller to close, or -1 with errno set.
int OpenToRead(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// These make missing folders, and return the error if there was one. WriteFile writes in place; with
// ReplaceFile, readers and crashes find the old content or the new, never a part.
//
// None writes through a link or into anything but a regular file: a name planted in the game's folders must
// not lead a write to another of the user's files. In place, a link or a pipe is refused; ReplaceFile puts
// its file in place of whatever held the name. Below a kept folder no folder on the way may be a link either.
// A refusal comes back as an error and is logged once for each path.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, ByteSpan bytes);
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, ByteSpan bytes);
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ByteSpan bytes);

// A file written piece by piece, opened with the refusals above. After the first error it writes nothing.
class WritableFile {
 public:
  enum class Mode { Truncate, Append };

  explicit WritableFile(const std::filesystem::path& path, Mode mode = Mode::Truncate);
  WritableFile(WritableFile&& other) noexcept;
  WritableFile& operator=(WritableFile&& other) noexcept;
  ~WritableFile();

  bool IsOpen() const { return _number >= 0; }
  bool Write(ByteSpan bytes);
  // To the disk, the file's name too. Answers the first error so far.
  std::error_code Flush();
  std::error_code Error() const { return _error; }
  void Close();

 private:
  int _number = -1;
  int _folder = -1;
  std::error_code _error;
};

// What holds the name, when it is there and is no regular file that can be read: "a folder", "a link"
// (whether or not it leads anywhere), "a pipe", "not a regular file" or "a file that cannot be read" (its
// mode refuses this user). Such an entry is never read as the file, so a store or a cache that finds one
// sets it aside.
std::optional<std::string_view> OddEntryAt(const std::filesystem::path& path);

// A regular file itself that can be read, not a link to one: what a cache counts as its file, so that a link
// planted in its place, or a file that this user cannot read, is fetched anew rather than read.
bool IsRegularFile(const std::filesystem::path& path);

// Renames whatever holds `path`, without following a link, to the first free "<path>.<mark>N" beside it (N
// from 1): the name is free for a new file, and nothing that the entry held is lost.
struct SetAsideResult {
  std::filesystem::path Aside;  // Empty when the entry stays.
  std::error_code Error;
};
SetAsideResult SetAside(const std::filesystem::path& path, std::string_view mark);

// Sets aside the odd entry that holds `path`, if any, with the mark "aside", and logs it: `logTag` opens the
// line, as "[liveops]", and `noun` names what the path is meant to hold, as "cache entry". Answers what was
// found and done ("a link is set aside as coord.aside1"), for the caller's own failure reports; an entry that
// cannot be moved is answered the first time only, and nothing when no odd entry is there.
std::optional<std::string> SetAsideOddEntry(const std::filesystem::path& path, std::string_view logTag,
                                            std::string_view noun);

// How a file of the data folder or of a cache is read: as ReadFile, and when an odd entry holds the name it
// is set aside by SetAsideOddEntry, so that the name is free for the file written next and the odd entry is
// met once. `Odd` then says what was found, for the caller's failure reports.
struct DataFileRead {
  std::optional<Bytes> Content;
  std::string Odd;  // Empty when the name held a readable regular file, or nothing.
};
DataFileRead ReadDataFile(const std::filesystem::path& path, std::string_view logTag);

// A folder of the game's, opened once, so that what is done in it is done relative to it and each name on the
// way is looked up once. Below a kept folder each step is taken without following a link, and a step held by
// a link, or by anything else that is no folder, is set aside beside itself ("<name>.aside1") and logged: met
// once, it is never followed. A real folder then takes its place when the folder is to be made; otherwise the
// folder is missing. The kept folder itself, and paths outside every kept folder, are the user's business:
// there links are followed, as the player may have made the data folder one.
class Folder {
 public:
  enum class Missing { Made, Left };
  struct Entry {
    std::string Name;
    std::filesystem::file_type Type;  // Of the entry itself: a link is a link, wherever it leads.
  };

  Folder() = default;
  explicit Folder(const std::filesystem::path& path, Missing missing = Missing::Left);
  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  ~Folder();

  bool IsOpen() const { return _number >= 0; }
  // Why it is not open: no such file or directory when it is missing and was left so.
  std::error_code Error() const { return _error; }
  const std::filesystem::path& Path() const { return _path; }
  // For a call of the system's own relative to the folder; -1 when it is not open.
  int Number() const { return _number; }

  // A folder of this one's, opened as the constructor opens one.
  Folder Open(std::string_view name, Missing missing = Missing::Left) const;
  // In the order that the system gives, "." and ".." left out; none when the folder is not open.
  std::vector<Entry> Entries() const;
  // Of the entry itself; not_found when nothing holds the name.
  std::filesystem::file_type TypeOf(std::string_view name) const;
  std::optional<std::filesystem::file_time_type> ModifiedTime(std::string_view name) const;
  std::error_code SetModifiedTime(std::string_view name, std::filesystem::file_time_type time) const;
  // A file, a link itself, or a folder with all that it holds, never through a link inside it. That nothing
  // holds the name is no error.
  std::error_code Remove(std::string_view name) const;
  std::error_code Rename(std::string_view name, const Folder& to, std::string_view newName) const;

 private:
  std::filesystem::path _path;
  int _number = -1;
  std::error_code _error;
};

// Hears of each entry set aside in a folder's place, with the folder's path and what was done ("a link is set
// aside as files.aside1"), for the program's failure reports; on the thread that met it. What was set aside
// before a listener was given is told to it at once. An empty listener keeps what follows for the next one.
using OddFolderListener = std::function<void(const std::filesystem::path& folder, const std::string& what)>;
void SetOddFolderListener(OddFolderListener listener);

// The same for one path, each opening the folder that holds it as Folder does. MakeFolders makes the folder
// and those missing above it; FolderEntries lists a folder, none when it is missing.
[[nodiscard]] std::error_code MakeFolders(const std::filesystem::path& folder);
std::vector<Folder::Entry> FolderEntries(const std::filesystem::path& folder);
// Every entry below the folder but the folders themselves, each named by its path in the folder; a link is
// listed as a link and never followed.
std::vector<Folder::Entry> EntriesBelow(const std::filesystem::path& folder);
std::filesystem::file_type EntryType(const std::filesystem::path& path);
std::optional<std::filesystem::file_time_type> ModifiedTime(const std::filesystem::path& path);
std::error_code SetModifiedTime(const std::filesystem::path& path, std::filesystem::file_time_type time);
std::error_code RemoveEntry(const std::filesystem::path& path);
// Within one folder or between two; whatever held `to` is replaced, as a rename does.
std::error_code RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether no part of the path below its kept folder, the last one included, is a link. True outside every
// kept folder: there the folders are the user's business.
bool IsReachedWithoutLinks(const std::filesystem::path& path);

// The folders that belong to the game alone: its data and its caches. Replaces the earlier list.
void SetKeptFolders(const std::vector<std::filesystem::path>& folders);

// Whether a name from outside, joined to a folder, names something inside that folder.
bool StaysInsideFolder(std::string_view relativePath);

// Where the files that ship with the game lie: share/plumbay beside the running program's folder.
const std::filesystem::path& ShippedFolder();

}  // namespace plumbay
