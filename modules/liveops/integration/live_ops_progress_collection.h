// The game's store of per-event records. A record is named by its type's written-out name and the event id,
// so the two records of one event never collide; an int id and its decimal text name the same record. Every
// write replaces the whole record, and what is read back may be a copy, so a change reaches the store only
// when the record is written again. The module itself only gets and sets records by int id; the rest is the
// game's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/type_table.h"

namespace plumbay {

class ILiveOpsProgressCollection {
 public:
  virtual ~ILiveOpsProgressCollection() = default;

  // Nothing when no record of that type is stored for the id.
  virtual std::optional<std::string> GetProgressJson(std::string_view recordName,
                                                     std::string_view id) const = 0;
  virtual void SetProgressJson(std::string_view recordName, std::string_view id, const std::string& json) = 0;
  // Each stored record of that type, in the order in which they were first written.
  virtual std::vector<std::string> GetAllJson(std::string_view recordName) const = 0;
  // False when no record of that type is stored for the id.
  virtual bool DeleteProgressJson(std::string_view recordName, std::string_view id) = 0;
  // Every record of every type; false when there was none.
  virtual bool DeleteAll() = 0;
  // Starts putting what was set on disk, without waiting; `ended` runs, on whichever thread, once it is there
  // or its write has failed.
  virtual void SaveInBackground(Action ended) = 0;

  // A stored record that cannot be read counts as none.
  template <class Record>
  std::shared_ptr<Record> GetProgress(std::string_view id) const {
    const std::optional<std::string> json = GetProgressJson(Record::RecordName, id);
    return json ? Parse<Record>(*json) : nullptr;
  }
  template <class Record>
  std::shared_ptr<Record> GetProgress(int id) const {
    return GetProgress<Record>(std::to_string(id));
  }
  template <class Record>
  void SetProgress(std::string_view id, const Record& record) {
    SetProgressJson(Record::RecordName, id, ToJsonText(record));
  }
  template <class Record>
  void SetProgress(int id, const Record& record) {
    SetProgress(std::to_string(id), record);
  }
  // Records that cannot be read are left out.
  template <class Record>
  std::vector<std::shared_ptr<Record>> GetAll() const {
    std::vector<std::shared_ptr<Record>> records;
    for (const std::string& json : GetAllJson(Record::RecordName)) {
      if (auto record = Parse<Record>(json)) records.push_back(std::move(record));
    }
    return records;
  }
  template <class Record>
  bool DeleteProgress(std::string_view id) {
    return DeleteProgressJson(Record::RecordName, id);
  }
  template <class Record>
  bool DeleteProgress(int id) {
    return DeleteProgress<Record>(std::to_string(id));
  }

 private:
  template <class Record>
  static std::shared_ptr<Record> Parse(const std::string& json) {
    try {
      return std::make_shared<Record>(FromJsonText<Record>(json));
    } catch (const JsonError&) {
      return nullptr;
    }
  }
};

}  // namespace plumbay
