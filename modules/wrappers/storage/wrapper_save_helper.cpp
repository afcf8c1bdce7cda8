#include "modules/wrappers/storage/wrapper_save_helper.h"

#include <algorithm>

#include "engine/base/byte_cursor.h"
#include "modules/core/application/application_utils.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::WrapperSaveHelper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".bytes";

// A stored date is its binary form, little-endian.
constexpr std::size_t DateBytes = sizeof(std::int64_t);

void Report(HandledExceptionReason reason, std::string_view object, TovanikAnalytics::OptionalText message) {
  TovanikAnalytics::WrappersException("WrapperSaveHelper", reason, object, message);
}

fs::path Slot(const fs::path& folder, int number) { return folder / fmt::format("{}{}", number, Extension); }

// The slot to write, and the other one: a missing slot, or one that cannot be dated, first. The writing
// makes the folder.
std::pair<fs::path, fs::path> ChooseSlot(const fs::path& folder) {
  const auto writtenAt = [](const fs::path& slot) {
    return ModifiedTime(slot).value_or(fs::file_time_type::min());
  };
  const fs::path first = Slot(folder, 0), second = Slot(folder, 1);
  if (writtenAt(second) < writtenAt(first)) return {second, first};
  return {first, second};
}

// File times are coarse and the clock can be set back, but the slot just written must read as the newer one.
void MakeNewer(const fs::path& slot, const fs::path& other) {
  const std::optional<fs::file_time_type> otherTime = ModifiedTime(other);
  if (otherTime && ModifiedTime(slot) <= otherTime)
    (void)SetModifiedTime(slot, *otherTime + std::chrono::milliseconds(1));
}

std::vector<fs::path> SlotsNewestFirst(const Folder& folder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> slots;
  for (const Folder::Entry& entry : folder.Entries()) {
    if (fs::path(entry.Name).extension() == Extension) {
      slots.emplace_back(folder.ModifiedTime(entry.Name).value_or(fs::file_time_type::min()),
                         folder.Path() / entry.Name);
    }
  }
  std::ranges::stable_sort(slots, std::greater(), &std::pair<fs::file_time_type, fs::path>::first);
  std::vector<fs::path> paths;
  for (auto& slot : slots) paths.push_back(std::move(slot.second));
  return paths;
}

}  // namespace

fs::path GetDirectory(std::string_view key) {
  return ApplicationUtils::SaveDirectory() / "com.tovanik.wrappers" / key;
}

void Save(std::string_view key, ByteSpan value) {
  if (value.empty()) return Delete(key);
  const auto [slot, other] = ChooseSlot(GetDirectory(key));
  if (const std::error_code error = WriteFile(slot, value)) {
    return Report(HandledExceptionReason::write_exception, key, error.message());
  }
  MakeNewer(slot, other);
}

void Save(std::string_view key, DateTime value) {
  const auto bits = static_cast<std::uint64_t>(value.ToBinary());
  Bytes bytes(DateBytes);
  for (std::size_t i = 0; i < DateBytes; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  Save(key, bytes);
}

void Delete(std::string_view key) {
  const fs::path folder = GetDirectory(key);
  const Folder opened(folder);
  if (!opened.IsOpen())
    return Report(HandledExceptionReason::write_exception, key, "Delete. " + opened.Error().message());
  for (const Folder::Entry& entry : opened.Entries()) {
    if (entry.Type == fs::file_type::directory) continue;
    if (const std::error_code error = opened.Remove(entry.Name)) {
      Report(HandledExceptionReason::write_exception, key, "Delete. " + error.message());
      return;
    }
  }
}

std::optional<Bytes> TryToRead(std::string_view key) {
  const fs::path folder = GetDirectory(key);
  const Folder opened(folder);
  if (opened.Error().value() == ENOENT) return Bytes();
  if (!opened.IsOpen()) throw fs::filesystem_error("Could not list", folder, opened.Error());
  for (const fs::path& slot : SlotsNewestFirst(opened)) {
    const std::string name = slot.filename();
    DataFileRead read = ReadDataFile(slot, "[storage]");
    std::optional<Bytes>& bytes = read.Content;
    if (!bytes) {
      Report(HandledExceptionReason::read_exception, name,
             read.Odd.empty() ? "The file cannot be read" : read.Odd);
    } else if (bytes->empty()) {
      Report(HandledExceptionReason::no_data, name, std::nullopt);
    } else {
      return bytes;
    }
  }
  return std::nullopt;
}

std::optional<DateTime> TryToReadDateTime(std::string_view key) {
  const std::optional<Bytes> bytes = TryToRead(key);
  if (bytes && bytes->empty()) return DateTime::MinValue();
  if (!bytes || bytes->size() != DateBytes) return std::nullopt;
  return DateTime::FromBinary(ByteCursor(*bytes).Read<std::int64_t>());
}

}  // namespace plumbay::WrapperSaveHelper
