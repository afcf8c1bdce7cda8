#include "modules/local_data_storage/files/write_together.h"

#include <algorithm>
#include <map>

#include "engine/base/byte_cursor.h"
#include "modules/local_data_storage/files/checked_copy.h"

namespace plumbay::local_storage {
namespace {

// The journal is a checked copy (files/checked_copy.h) whose number gives the form of its text. The text
// holds the count of entries, then each: 1 for a write or 0 for a deletion, the save's path from the
// journal's folder, and a write's bytes; lengths and counts are 32-bit, little-endian.
constexpr std::uint64_t JournalForm = 1;
constexpr std::uint8_t WriteKind = 1;
constexpr std::uint8_t DeletionKind = 0;

void Append(std::string& text, std::uint32_t number) {
  for (int byte = 0; byte < 4; ++byte) text.push_back(static_cast<char>(number >> (8 * byte) & 0xff));
}

void AppendSized(std::string& text, std::string_view part) {
  Append(text, static_cast<std::uint32_t>(part.size()));
  text.append(part);
}

// Only a path that stays inside the folder it is taken from: no root, no step up, no empty or "." step.
bool StaysInside(const Path& relative) {
  if (relative.empty() || relative.has_root_path()) return false;
  return std::ranges::none_of(relative,
                              [](const Path& step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace

WriteTogether::Hold WriteTogether::Begin() {
  const std::lock_guard lock(_mutex);
  ++_holds;
  return Hold(this);
}

bool WriteTogether::Collect(Entry& entry) {
  const std::lock_guard lock(_mutex);
  if (_holds == 0) return false;
  _held.push_back(std::move(entry));
  return true;
}

void WriteTogether::Release() {
  std::vector<Entry> held;
  {
    const std::lock_guard lock(_mutex);
    if (--_holds > 0) return;
    held = std::exchange(_held, {});
  }
  if (!held.empty()) _land(std::move(held));
}

bool WriteTogether::NeedsJournal(const std::vector<Entry>& entries) {
  return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.Save != entries.front().Save; });
}

std::optional<Bytes> WriteTogether::EncodeJournal(const std::vector<Entry>& entries) const {
  if (_journal.empty()) return std::nullopt;
  std::string text;
  Append(text, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    const Path relative = entry.Save.lexically_relative(_journal.parent_path());
    if (!StaysInside(relative)) return std::nullopt;
    text.push_back(static_cast<char>(entry.Written ? WriteKind : DeletionKind));
    AppendSized(text, relative.generic_string());
    if (entry.Written) AppendSized(text, AsText(*entry.Written));
  }
  return CheckedCopy::Encode(text, JournalForm);
}

std::optional<std::vector<WriteTogether::Entry>> WriteTogether::DecodeJournal(ByteSpan bytes) const {
  const std::optional<CheckedCopy> copy = CheckedCopy::Decode(bytes);
  if (!copy || copy->Number != JournalForm) return std::nullopt;
  std::vector<Entry> entries;
  try {
    ByteCursor in(AsBytes(copy->Text));
    const auto count = in.Read<std::uint32_t>();
    for (std::uint32_t index = 0; index < count; ++index) {
      const auto kind = in.Read<std::uint8_t>();
      if (kind != WriteKind && kind != DeletionKind) return std::nullopt;
      const Path relative(std::string(AsText(in.Take(in.Read<std::uint32_t>()))));
      if (!StaysInside(relative)) return std::nullopt;
      Entry& entry = entries.emplace_back(Entry{.Save = _journal.parent_path() / relative});
      if (kind == WriteKind) {
        const ByteSpan written = in.Take(in.Read<std::uint32_t>());
        entry.Written.emplace(written.begin(), written.end());
      }
    }
    if (!in.AtEnd()) return std::nullopt;
  } catch (const TruncatedDataError&) {
    return std::nullopt;
  }
  return entries;
}

void WriteTogether::SortForLanding(std::vector<Entry>& entries) {
  // Each entry's place: twice the deletions of its save before it, and one more for a deletion.
  std::map<Path, int> deletions;
  std::vector<std::pair<int, Entry>> placed;
  for (Entry& entry : entries) {
    int& deleted = deletions[entry.Save];
    const int place = 2 * deleted + (entry.Written ? 0 : 1);
    if (!entry.Written) ++deleted;
    placed.emplace_back(place, std::move(entry));
  }
  std::ranges::stable_sort(placed, {}, &std::pair<int, Entry>::first);
  entries.clear();
  for (auto& [place, entry] : placed) entries.push_back(std::move(entry));
}

}  // namespace plumbay::local_storage
