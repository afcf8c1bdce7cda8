// Whole files in and out. A write that reports success has reached the disk.
#pragma once

#include <cstdint>
#include <filesystem>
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

// Nothing unless it is a regular file that could be read to its end.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Both make missing folders, and return the error if there was one. WriteFile writes in place; with
// ReplaceFile, readers and crashes find the old content or the new, never a part.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, ByteSpan bytes);
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ByteSpan bytes);

// Whether a name from outside, joined to a folder, names something inside that folder.
bool StaysInsideFolder(std::string_view relativePath);

// Where the files that ship with the game lie: share/plumbay beside the running program's folder.
const std::filesystem::path& ShippedFolder();

}  // namespace plumbay
