#include "desktop/installation.h"

#include <fmt/format.h>

#include <random>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/type_table.h"
#include "modules/local_data_storage/files/checked_copy.h"
#include "modules/local_data_storage/files/io.h"
#include "modules/local_data_storage/reports/analytic_events.h"

namespace plumbay {
namespace {

using local_storage::CheckedCopy;
namespace fs = std::filesystem;

constexpr std::string_view SaveName = "installation";
constexpr std::string_view EarlierFormName = "installation.json";
// The newest session's two copies and one of the session before.
constexpr int CopiesKept = 3;
constexpr int CopiesOfEachSession = 2;
constexpr std::size_t IdDigits = 32;

// Not from the game's random numbers, which a seed makes the same for everyone.
std::string NewId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

// Every version has made its ids of 32 hex digits, so anything else is damage, however well it parses.
bool IsId(std::string_view id) {
  return id.size() == IdDigits && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<Installation> Parse(std::string_view text) {
  try {
    Installation installation = FromJsonText<Installation>(text);
    const bool isWhole = IsId(installation.UserId) && IsId(installation.AppId) &&
                         installation.InstallTime > 0 && installation.SessionNumber >= 0;
    return isWhole ? std::optional(std::move(installation)) : std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;  // Damage, which the caller sets aside and tells of.
  }
}

std::int64_t FreeBytes(const fs::path& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

}  // namespace

InstallationRecord::InstallationRecord(const fs::path& folder)
    : _save(folder / SaveName),
      _earlierForm(folder / EarlierFormName),
      _disk(std::make_shared<local_storage::Disk>([folder] { return FreeBytes(folder); })),
      // Its reports name the files by their place in the data folder.
      _analytic(std::make_shared<local_storage::AnalyticEvents>(folder, _disk)),
      _io(std::make_shared<local_storage::IO>(CopiesKept, _analytic, _disk)) {}

// The IO waits for its writes as it goes.
InstallationRecord::~InstallationRecord() = default;

Installation InstallationRecord::BeginSession() {
  bool found = false;
  std::optional<Installation> installation = ReadCopies(found);
  if (!installation) installation = ReadEarlierForm(found);
  if (!installation) {
    // A first start finds nothing at all; anything else that is found and not taken is a player lost.
    if (found) {
      Log::Error("No record of the installation is intact: the player's id is lost, and a new one begins");
      _analytic->SendAllBackupsRestoreFailure(_save);
    }
    installation = {NewId(), NewId(), Clock::UtcNow().ToUnixMilliseconds()};
  }
  if (installation->SessionNumber < std::numeric_limits<int>::max()) ++installation->SessionNumber;
  return *installation;
}

std::optional<Installation> InstallationRecord::ReadCopies(bool& found) {
  std::optional<Installation> newest;
  std::uint64_t newestNumber = 0;
  for (int id = 0; id <= CopiesKept; ++id) {
    const fs::path file = local_storage::Backups::GetBackupPath(_save, id);
    bool present = false;
    const std::optional<std::string> bytes = ReadEntry(file, present);
    found |= present;
    if (!bytes) continue;
    const std::optional<CheckedCopy> copy = CheckedCopy::Decode(AsBytes(*bytes));
    std::optional<Installation> installation = copy ? Parse(copy->Text) : std::nullopt;
    if (!installation) {
      SetAsideUnread(file, "damaged");
      continue;
    }
    if (!newest || copy->Number > newestNumber) {
      newest = std::move(installation);
      newestNumber = copy->Number;
    }
  }
  return newest;
}

std::optional<Installation> InstallationRecord::ReadEarlierForm(bool& found) {
  bool present = false;
  const std::optional<std::string> text = ReadEntry(_earlierForm, present);
  found |= present;
  if (!text) return std::nullopt;
  if (std::optional<Installation> installation = Parse(*text)) return installation;
  SetAsideUnread(_earlierForm, "damaged");
  return std::nullopt;
}

std::optional<std::string> InstallationRecord::ReadEntry(const fs::path& file, bool& present) {
  present = EntryType(file) != fs::file_type::not_found;
  if (!present) return std::nullopt;
  if (const std::optional<std::string_view> odd = OddEntryAt(file)) {
    SetAsideUnread(file, *odd);
    return std::nullopt;
  }
  std::optional<std::string> text = ReadTextFile(file);
  if (!text) SetAsideUnread(file, "unreadable");
  return text;
}

// The entry keeps what it held under its new name, and no later start meets it again.
void InstallationRecord::SetAsideUnread(const fs::path& file, std::string_view what) {
  const SetAsideResult aside = SetAside(file, "aside");
  const std::string outcome = aside.Error
                                  ? fmt::format("it stays: {}", aside.Error.message())
                                  : fmt::format("it is set aside as {}", aside.Aside.filename().string());
  Log::Warning(
      fmt::format("{} of the installation's record is {}, and {}", file.filename().string(), what, outcome));
  _analytic->SendReadFailure(
      {.FailureReason = local_storage::ReadFailureReason::Undefined,
       .Exception = fmt::format("{} is {}, and {}", file.filename().string(), what, outcome),
       .FullPath = _save});
}

void InstallationRecord::Keep(const Installation& installation) const {
  const Bytes bytes =
      CheckedCopy::Encode(ToJsonText(installation), static_cast<std::uint64_t>(installation.SessionNumber));
  for (int copy = 1; copy < CopiesOfEachSession; ++copy) _io->WriteAsync(_save, bytes);
  // Writes of one save end in their order, so the earlier form goes only once both copies are down.
  _io->WriteAsync(
      _save, bytes, {}, [earlierForm = _earlierForm](std::future<local_storage::WriteResult> write) {
        bool written = false;
        try {
          written = write.get().IsSuccess();
        } catch (const std::exception& error) {
          Log::Warning(fmt::format("The installation's record cannot be written: {}", error.what()));
        }
        if (written && IsRegularFile(earlierForm)) (void)RemoveEntry(earlierForm);
      });
}

void Installation::Describe(TypeBuilder<Installation>& type) {
  type.Field("userId", &Installation::UserId)
      .Field("appId", &Installation::AppId)
      .Field("installTime", &Installation::InstallTime)
      .Field("sessionNumber", &Installation::SessionNumber);
}

}  // namespace plumbay
