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
    std::error_code missing;
    const fs::file_time_type time = fs::last_write_time(slot, missing);
    return missing ? fs::file_time_type::min() : time;
  };
  const fs::path first = Slot(folder, 0), second = Slot(folder, 1);
  if (writtenAt(second) < writtenAt(first)) return {second, first};
  return {first, second};
}

// File times are coarse and the clock can be set back, but the slot just written must read as the newer one.
void MakeNewer(const fs::path& slot, const fs::path& other) {
  std::error_code error;
  const auto otherTime = fs::last_write_time(other, error);
  if (!error && fs::last_write_time(slot, error) <= otherTime) {
    fs::last_write_time(slot, otherTime + std::chrono::milliseconds(1), error);
  }
}

std::vector<fs::directory_entry> SlotsNewestFirst(const fs::path& folder) {
  std::vector<fs::directory_entry> slots;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == Extension) slots.push_back(entry);
  }
  std::ranges::sort(slots, std::greater(), [](const fs::directory_entry& slot) {
    std::error_code ignored;
    return slot.last_write_time(ignored);
  });
  return slots;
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
  if (!IsReachedWithoutLinks(folder)) {
    return Report(HandledExceptionReason::write_exception, key,
                  "Delete. The folder is reached through a link");
  }
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!entry.is_directory()) fs::remove(entry);
    }
  } catch (const fs::filesystem_error& error) {
    Report(HandledExceptionReason::write_exception, key, "Delete. " + error.code().message());
  }
}

std::optional<Bytes> TryToRead(std::string_view key) {
  const fs::path folder = GetDirectory(key);
  if (!fs::is_directory(folder)) return Bytes();
  for (const fs::directory_entry& slot : SlotsNewestFirst(folder)) {
    const std::string name = slot.path().filename();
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
