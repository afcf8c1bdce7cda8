// The game's store of per-event records. A record is named by its type's written-out name and the event id,
// so the two records of one event never collide; every write replaces the whole record, and what is read back
// may be a copy, so a change reaches the store only when the record is written again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/type_table.h"

namespace plumbay {

class ILiveOpsProgressCollection {
 public:
  virtual ~ILiveOpsProgressCollection() = default;

  // Nothing when no record of that type is stored for the id.
  virtual std::optional<std::string> GetProgressJson(std::string_view recordName, int id) const = 0;
  virtual void SetProgressJson(std::string_view recordName, int id, const std::string& json) = 0;

  // A stored record that cannot be read counts as none.
  template <class Record>
  std::shared_ptr<Record> GetProgress(int id) const {
    const std::optional<std::string> json = GetProgressJson(Record::RecordName, id);
    if (!json) return nullptr;
    try {
      return std::make_shared<Record>(FromJsonText<Record>(*json));
    } catch (const JsonError&) {
      return nullptr;
    }
  }
  template <class Record>
  void SetProgress(int id, const Record& record) {
    SetProgressJson(Record::RecordName, id, ToJsonText(record));
  }
};

}  // namespace plumbay
