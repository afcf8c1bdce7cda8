// What the phone's plugins would remember about this copy of the game. It stays in the data folder, apart
// from the player's own data, and is sent nowhere.
//
// The user id names the player to every server, so the record is kept as the saves are: a ring of checked
// copies beside it, two of each session, written by the storage's workers (see
// modules/local_data_storage/files). A copy that fails its check, or is no file at all, is set aside and
// told of once, and the newest one that holds is taken. Only when none is left does a new player begin, and
// that loss is reported. The single plain file that earlier versions wrote is taken once, while the ring has
// no copy, and removed once the ring holds one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plumbay {

template <class T>
class TypeBuilder;

namespace local_storage {
class Disk;
class IAnalyticEvents;
class IO;
}  // namespace local_storage

struct Installation {
  std::string UserId;
  std::string AppId;
  std::int64_t InstallTime = 0;  // Milliseconds since 1970.
  int SessionNumber = 0;

  static void Describe(TypeBuilder<Installation>& type);
};

class InstallationRecord {
 public:
  // In that data folder. Touches no file.
  explicit InstallationRecord(const std::filesystem::path& folder);
  ~InstallationRecord();

  // Reads the record, or makes a new one if there is none that can be read, and counts this run in it. It
  // starts no thread: the window system's set-up is slower in a process of several.
  Installation BeginSession();
  // Workers write it, so that the window does not wait for the disk.
  void Keep(const Installation& installation) const;

 private:
  // Each sets `found` when something held a record's name, whether or not it could be taken.
  std::optional<Installation> ReadCopies(bool& found);
  std::optional<Installation> ReadEarlierForm(bool& found);
  // The text of a regular file. Anything else under the name is set aside and told of.
  std::optional<std::string> ReadEntry(const std::filesystem::path& file, bool& present);
  void SetAsideUnread(const std::filesystem::path& file, std::string_view what);

  const std::filesystem::path _save;
  const std::filesystem::path _earlierForm;
  const std::shared_ptr<local_storage::Disk> _disk;
  const std::shared_ptr<local_storage::IAnalyticEvents> _analytic;
  const std::shared_ptr<local_storage::IO> _io;
};

}  // namespace plumbay
