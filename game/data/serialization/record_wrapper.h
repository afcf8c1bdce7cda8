// What all of the game's save files share: they lie in the save folder and hold one container.
#pragma once

#include "game/data/serialization/save_containers.h"
#include "modules/core/application/application_utils.h"
#include "modules/local_data_storage/local_storage.h"

namespace plumbay {

template <class Record, class Facade>
class RecordWrapper : public LazyDataWrapper<Record> {
 protected:
  std::shared_ptr<Record> Create() override { return std::make_shared<Record>(); }

  // The storage reports both failures.
  bool TryDeserialize(ByteSpan bytes, std::shared_ptr<Record>& data) override {
    std::string error;
    return Facade::TryDeserialize(bytes, data, error);
  }
  Bytes Serialize(const Record& data) override {
    Bytes bytes;
    std::string error;
    Facade::TrySerialize(data, bytes, error);
    return bytes;
  }
};

template <class Wrapper>
std::shared_ptr<Wrapper> OpenSave(const LocalStorage& localStorage, std::string_view fileName) {
  return localStorage.CreateDataWrapper<Wrapper>(ApplicationUtils::SaveDirectory(), fileName);
}

// Sets a field and saves if that is a change. Says whether it was.
template <class Record, class Value>
bool StoreField(LazyDataWrapper<Record>& wrapper, Value Record::* field, const Value& value) {
  if (std::exchange((*wrapper.Data()).*field, value) == value) return false;
  wrapper.WriteAsync();
  return true;
}

}  // namespace plumbay
