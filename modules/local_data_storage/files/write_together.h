// Writes and deletions of several saves that must land as one. A level's end puts the win in the profile and
// what the modules made of it in the preferences, and removes the level's save: a kill at any moment must
// leave all of that or none of it, never a win that one record holds and the other lacks, nor a level gone
// before its win is kept.
//
// While a hold lasts, what is asked of the storage waits here. When the last hold ends it all goes, whole
// and flushed, into one journal file beside the data, and only then to the saves; the journal goes once every
// one of them has landed. A start that finds the journal lands it again before anything is read, which
// finishes what a kill cut short: a write adds one more copy to its ring and a deletion finds less or nothing
// left, so landing twice does no harm. Until the journal is gone, the operations on those saves asked for
// later wait, or a start would land it over them.
#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "modules/local_data_storage/files/results.h"

namespace plumbay::local_storage {

using Path = std::filesystem::path;

class WriteTogether {
 public:
  struct Entry {
    Path Save;
    std::optional<Bytes> Written;  // None for a deletion.
    std::stop_token Cancel;
    // Of a write: its outcome, and, if set, what is handed it once known.
    std::shared_ptr<std::promise<WriteResult>> Outcome = std::make_shared<std::promise<WriteResult>>();
    std::function<void(std::future<WriteResult>)> Finished;
  };
  using Land = std::function<void(std::vector<Entry>)>;

  // Without a journal, what was held lands in order, and no longer as one. Saves outside the journal's
  // folder cannot be named in it either.
  WriteTogether(Path journal, Land land) : _journal(std::move(journal)), _land(std::move(land)) {}

  class [[nodiscard]] Hold {
   public:
    Hold(Hold&& other) noexcept : _owner(std::exchange(other._owner, nullptr)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Hold& operator=(Hold&&) = delete;
    ~Hold() {
      if (_owner) _owner->Release();
    }

   private:
    friend class WriteTogether;
    explicit Hold(WriteTogether* owner) : _owner(owner) {}
    WriteTogether* _owner;
  };

  // Holds may nest; what was asked for under any of them lands when the last ends.
  Hold Begin();
  // Keeps the entry for the landing, unless no hold lasts.
  bool Collect(Entry& entry);

  const Path& Journal() const { return _journal; }
  // Whether the entries touch more than one save, so that only a journal makes them land as one.
  static bool NeedsJournal(const std::vector<Entry>& entries);
  // Nothing when a save lies outside the journal's folder.
  std::optional<Bytes> EncodeJournal(const std::vector<Entry>& entries) const;
  // Nothing for a journal damaged, or naming a save outside its folder.
  std::optional<std::vector<Entry>> DecodeJournal(ByteSpan bytes) const;
  // Writes first and deletions after, but a write asked for after its save's deletion lands after it: if
  // the journal cannot be written, a kill on the way then costs no save before what replaces it is kept.
  static void SortForLanding(std::vector<Entry>& entries);

 private:
  void Release();

  const Path _journal;
  const Land _land;
  std::mutex _mutex;
  int _holds = 0;
  std::vector<Entry> _held;
};

}  // namespace plumbay::local_storage
