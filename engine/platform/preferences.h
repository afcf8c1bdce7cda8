// Small texts by key, held in memory and kept between runs by a keeper: by default one file of the data
// folder, replaced in one step, where a damaged one is set aside and never overwritten. What changed is
// handed to the keeper at the end of the frame in which it changed, so that a process ended at any moment
// loses at most that frame; and at pause and at quit the store waits until it is written. After a first use
// on the main thread, any thread may use the store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plumbay {

// Where the text of every entry goes between runs. The store calls it on the main thread only.
class PreferencesKeeper {
 public:
  virtual ~PreferencesKeeper() = default;

  // Offers kept texts, the latest first, until one is accepted. False when none was, and then the keeper has
  // said what was lost, if anything was.
  virtual bool Read(const std::function<bool(std::string_view text)>& accept) = 0;
  // A write still under way: the store hands over the next text once it has ended.
  virtual bool IsBusy() const { return false; }
  // Starts a write; one that fails is reported by the keeper. `ended` runs once the write has ended, on
  // whichever thread it ended on, and says whether the text was kept.
  virtual void Write(std::string text, std::function<void(bool kept)> ended) = 0;
  // Writes and waits.
  virtual bool WriteNow(std::string text) = 0;
};

namespace Preferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, std::string value);
// Stored as decimal text.
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the changes, if there are any, and waits until they and any write under way are kept. A failure is
// logged, and the next call tries again.
bool Save();
// Hands the changes, if there are any, to the keeper at once, behind any write under way, and returns without
// waiting. `ended` runs, on whichever thread, once that write has ended, or at once when there was nothing to
// write. A failure is logged, and the next save tries again.
void SaveInBackground(std::function<void()> ended);

// From now on the entries live in `keeper`: they are read from it, and what the store held before, changes
// and all, gives way to what it has, unless it has nothing. A null keeper keeps nothing more.
void KeepIn(std::shared_ptr<PreferencesKeeper> keeper);

// The file of the default keeper.
std::filesystem::path FilePath();

}  // namespace Preferences

}  // namespace plumbay
