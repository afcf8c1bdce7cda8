// What the phone's plugins would remember about this copy of the game. It stays in the data folder, apart
// from the player's own data, and is sent nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace plumbay {

template <class T>
class TypeBuilder;

struct Installation {
  std::string UserId;
  std::string AppId;
  std::int64_t InstallTime = 0;  // Milliseconds since 1970.
  int SessionNumber = 0;

  // Reads the record, or makes a new one if there is none that can be read, and counts this run in it.
  static Installation BeginSession(const std::filesystem::path& file);
  // A worker writes it, so that the window does not wait for the disk.
  void Keep(const std::filesystem::path& file) const;

  static void Describe(TypeBuilder<Installation>& type);
};

}  // namespace plumbay
