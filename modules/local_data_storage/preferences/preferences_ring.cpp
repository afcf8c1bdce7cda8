#include "modules/local_data_storage/preferences/preferences_ring.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "modules/core/checksums/crc.h"

namespace plumbay::local_storage {
namespace {

constexpr std::size_t CheckDigits = 8;
constexpr std::size_t CheckLineLength = CheckDigits + 1;  // With its line end.
constexpr int Hexadecimal = 16;
// Each text goes to two files of the ring, so that one damaged file never costs the latest change.
constexpr int CopiesOfEachText = 2;

std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

PreferencesRing::PreferencesRing(std::shared_ptr<IO> io, std::shared_ptr<IAnalyticEvents> analytic, Path save)
    : _io(std::move(io)), _analytic(std::move(analytic)), _save(std::move(save)) {}

Bytes PreferencesRing::Encode(std::string_view text) {
  const std::string check = fmt::format("{:08x}\n", CrcCalculator::GetCrc(AsBytes(text)));
  Bytes bytes(AsBytes(check).begin(), AsBytes(check).end());
  bytes.insert(bytes.end(), AsBytes(text).begin(), AsBytes(text).end());
  return bytes;
}

std::optional<std::string_view> PreferencesRing::Decode(ByteSpan bytes) {
  const std::string_view all = AsText(bytes);
  if (all.size() < CheckLineLength || all[CheckDigits] != '\n') return std::nullopt;
  std::uint32_t check = 0;
  const std::string digits(all.substr(0, CheckDigits));
  const auto [end, error] =
      std::from_chars(digits.c_str(), digits.c_str() + digits.size(), check, Hexadecimal);
  if (error != std::errc() || end != digits.c_str() + digits.size()) return std::nullopt;
  const std::string_view text = all.substr(CheckLineLength);
  if (CrcCalculator::GetCrc(AsBytes(text)) != check) return std::nullopt;
  return text;
}

bool PreferencesRing::Read(const std::function<bool(std::string_view)>& accept) {
  const auto acceptChecked = [&](ByteSpan bytes) {
    const std::optional<std::string_view> text = Decode(bytes);
    return text && accept(*text);
  };
  ReportFolders();
  if (!_io->IsExists(_save)) return false;
  const ReadResult read = _io->Read(_save);
  // The storage reports each copy passed over, and that none was left when it comes to that.
  if (read.IsSuccess() && (acceptChecked(read.Bytes) || _io->TryRestoreFromBackups(read, acceptChecked))) {
    return true;
  }
  Log::Error(
      fmt::format("No copy of the preferences is intact, and the records of every module that kept "
                  "its progress there are lost ({} copies)",
                  read.BackupsCount));
  return false;
}

void PreferencesRing::ReportFolders() const {
  for (int id = 0; id <= _io->SaveFilesCount(); ++id) {
    const Path copy = Backups::GetBackupPath(_save, id);
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(copy, error))) continue;
    _analytic->SendReadFailure({.FailureReason = ReadFailureReason::Undefined,
                                .Exception = copy.filename().string() + " is a folder",
                                .FullPath = _save});
  }
}

void PreferencesRing::Write(std::string text, std::function<void()> failed) {
  *_busy = true;
  Bytes bytes = Encode(text);
  for (int copy = 1; copy < CopiesOfEachText; ++copy) _io->WriteAsync(_save, bytes);
  // The last write of the text ends on a worker, perhaps after the ring has gone.
  _io->WriteAsync(_save, std::move(bytes), {},
                  [busy = _busy, removed = _earlierFormRemoved, save = _save, analytic = _analytic,
                   failed = std::move(failed)](std::future<WriteResult> write) {
                    bool written = false;
                    try {
                      written = write.get().IsSuccess();
                    } catch (const std::exception& error) {
                      analytic->SendUnexpectedTaskException(error.what());
                    }
                    if (written) RemoveEarlierForm(save, *removed);
                    *busy = false;
                    if (!written) MainThread::Post(failed);
                  });
}

bool PreferencesRing::WriteNow(std::string text) {
  const Bytes bytes = Encode(text);
  bool written = false;
  // Each write goes to the disk, and the text is kept if any was.
  for (int copy = 0; copy < CopiesOfEachText; ++copy) written |= _io->Write(_save, bytes).IsSuccess();
  if (written) RemoveEarlierForm(_save, *_earlierFormRemoved);
  return written;
}

void PreferencesRing::RemoveEarlierForm(const Path& save, std::atomic<bool>& removed) {
  if (removed.exchange(true)) return;
  std::error_code ignored;
  // A full folder of that name stays as it is: it was never ours.
  std::filesystem::remove(save, ignored);
}

}  // namespace plumbay::local_storage
