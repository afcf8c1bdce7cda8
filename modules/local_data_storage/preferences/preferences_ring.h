// Keeps the engine's preferences in a ring of files like any save (see files/backups.h), so that a kill costs
// no more than the write it cuts short. Each text is written to two files, so that damage to one costs
// nothing. Each is a checked copy (see files/checked_copy.h): the entries are the records of many modules,
// and damage that still parses would otherwise pass unseen.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/platform/preferences.h"
#include "modules/local_data_storage/files/checked_copy.h"
#include "modules/local_data_storage/files/io.h"

namespace plumbay::local_storage {

class PreferencesRing final : public PreferencesKeeper {
 public:
  // `save` names the ring. A plain file of that very name is the form that came before, which the store has
  // read already; it is removed once the ring holds a copy.
  PreferencesRing(std::shared_ptr<IO> io, std::shared_ptr<IAnalyticEvents> analytic, Path save);

  bool Read(const std::function<bool(std::string_view)>& accept) override;
  bool IsBusy() const override { return *_busy > 0; }
  void Write(std::string text, std::function<void(bool)> ended) override;
  bool WriteNow(std::string text) override;

 private:
  static void ReportTotalLoss(std::size_t copies);
  // Of the intact copies, by their files' names alone. Leaves the bytes of each copy read in `read`.
  std::optional<std::uint64_t> NewestNumber(std::map<Path, Bytes>& read) const;
  static void RemoveEarlierForm(const Path& save, std::atomic<bool>& removed);

  const std::shared_ptr<IO> _io;
  const std::shared_ptr<IAnalyticEvents> _analytic;
  const Path _save;
  // The writes under way.
  const std::shared_ptr<std::atomic<int>> _busy = std::make_shared<std::atomic<int>>(0);
  std::uint64_t _number = 0;  // Of the last text written or read.
  const std::shared_ptr<std::atomic<bool>> _earlierFormRemoved = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace plumbay::local_storage
