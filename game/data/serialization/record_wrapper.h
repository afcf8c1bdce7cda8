// What all of the game's save files share: they lie in the save folder and hold one container.
#pragma once

#include <algorithm>
#include <cstdint>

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
  // A version writes every file of a record with the same framing: the same header but for the content's
  // length, and the same description of the classes. A field whose index is damaged there is skipped by
  // the reader, and would come back as its default.
  bool CanFollowFile(ByteSpan latest, ByteSpan previous) const override {
    constexpr std::size_t ContentPointerAt = 11, ContentLengthAt = 15, ContentLengthSize = 4;
    if (previous.size() < ContentLengthAt + ContentLengthSize) return true;
    std::uint32_t contentPointer = 0;
    for (std::size_t i = 0; i < 4; ++i)
      contentPointer |= std::uint32_t{previous[ContentPointerAt + i]} << (8 * i);
    const std::size_t framing = std::min<std::size_t>(contentPointer + 1, previous.size());
    if (latest.size() < framing) return false;
    const auto same = [&](std::size_t from, std::size_t to) {
      return std::equal(latest.begin() + from, latest.begin() + to, previous.begin() + from);
    };
    return same(0, ContentLengthAt) && same(ContentLengthAt + ContentLengthSize, framing);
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
