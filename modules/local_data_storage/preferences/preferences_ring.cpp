#include "modules/local_data_storage/preferences/preferences_ring.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace plumbay::local_storage {
namespace {

// Each text goes to two files of the ring, so that one damaged file never costs the latest change.
constexpr int CopiesOfEachText = 2;

}  // namespace

PreferencesRing::PreferencesRing(std::shared_ptr<IO> io, std::shared_ptr<IAnalyticEvents> analytic, Path save)
    : _io(std::move(io)), _analytic(std::move(analytic)), _save(std::move(save)) {}

std::optional<std::uint64_t> PreferencesRing::NewestNumber(std::map<Path, Bytes>& read) const {
  std::optional<std::uint64_t> newest;
  for (int id = 0; id <= _io->SaveFilesCount(); ++id) {
    const Path path = Backups::GetBackupPath(_save, id);
    std::optional<Bytes> bytes = ReadFile(path);
    const std::optional<CheckedCopy> copy = bytes ? CheckedCopy::Decode(*bytes) : std::nullopt;
    if (copy && (!newest || copy->Number > *newest)) newest = copy->Number;
    if (bytes) read.emplace(path, std::move(*bytes));
  }
  return newest;
}

bool PreferencesRing::Read(const std::function<bool(std::string_view)>& accept) {
  // The ring's order, which a file deleted or planted can upset, yields to the numbers of the copies.
  std::map<Path, Bytes> read;  // Each copy is read once: the storage takes these rather than read again.
  const std::optional<std::uint64_t> newest = NewestNumber(read);
  const auto acceptChecked = [&](ByteSpan bytes) {
    const std::optional<CheckedCopy> copy = CheckedCopy::Decode(bytes);
    return copy && copy->Number == newest && accept(copy->Text);
  };
  _number = newest.value_or(0);
  const int foldersSetAside = _io->SetFoldersAside(_save);
  // With no copy at all this is a first run, unless folders took the copies' places.
  if (!_io->IsExists(_save)) {
    if (foldersSetAside == 0) return false;
    _analytic->SendAllBackupsRestoreFailure(_save);
    ReportTotalLoss(foldersSetAside);
    return false;
  }
  const ReadResult latest = _io->Read(_save, std::move(read));
  // The storage reports each copy passed over, and that none was left when it comes to that.
  if (latest.IsSuccess() &&
      (acceptChecked(latest.Bytes) || _io->TryRestoreFromBackups(latest, acceptChecked))) {
    return true;
  }
  ReportTotalLoss(latest.BackupsCount);
  return false;
}

void PreferencesRing::ReportTotalLoss(std::size_t copies) {
  Log::Error(
      fmt::format("No copy of the preferences is intact, and the records of every module that kept "
                  "its progress there are lost ({} copies)",
                  copies));
}

void PreferencesRing::Write(std::string text, std::function<void(bool)> ended) {
  ++*_busy;
  Bytes bytes = CheckedCopy::Encode(text, ++_number);
  for (int copy = 1; copy < CopiesOfEachText; ++copy) _io->WriteAsync(_save, bytes);
  // The writes of one save end in their order, so the last of the text ends after the others, on a worker,
  // perhaps after the ring has gone.
  _io->WriteAsync(_save, std::move(bytes), {},
                  [busy = _busy, removed = _earlierFormRemoved, save = _save, analytic = _analytic,
                   ended = std::move(ended)](std::future<WriteResult> write) {
                    bool written = false;
                    try {
                      written = write.get().IsSuccess();
                    } catch (const std::exception& error) {
                      analytic->SendUnexpectedTaskException(error.what());
                    }
                    if (written) RemoveEarlierForm(save, *removed);
                    --*busy;
                    ended(written);
                  });
}

bool PreferencesRing::WriteNow(std::string text) {
  const Bytes bytes = CheckedCopy::Encode(text, ++_number);
  bool written = false;
  // Each write goes to the disk, and the text is kept if any was.
  for (int copy = 0; copy < CopiesOfEachText; ++copy) written |= _io->Write(_save, bytes).IsSuccess();
  if (written) RemoveEarlierForm(_save, *_earlierFormRemoved);
  return written;
}

void PreferencesRing::RemoveEarlierForm(const Path& save, std::atomic<bool>& removed) {
  if (removed.exchange(true)) return;
  // A folder of that name stays as it is: it was never ours.
  if (EntryType(save) != std::filesystem::file_type::directory) (void)RemoveEntry(save);
}

}  // namespace plumbay::local_storage
