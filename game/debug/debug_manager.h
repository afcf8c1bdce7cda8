// The overrides of a debug menu, in a save file of their own. The shipped game has no such menu.
#pragma once

#include "game/data/profiles/profile_records.h"
#include "game/data/serialization/record_wrapper.h"
#include "modules/core/context/initialize.h"

namespace plumbay {

class DebugManager : public VInitializeBase {
 public:
  explicit DebugManager(const LocalStorage& localStorage);

  // Read at first use.
  const DebugData& Data() const { return *_wrapper->Data(); }

  // `Set(&DebugData::DebugBotLevel, 3)`; a change writes the whole record.
  template <class Value>
  void Set(Value DebugData::* field, const std::type_identity_t<Value>& value) {
    StoreField(*_wrapper, field, value);
  }

  void SaveData() { _wrapper->WriteAsync(); }

 protected:
  void OnInitialize() override { SetInitialized(); }

 private:
  std::shared_ptr<LazyDataWrapper<DebugData>> _wrapper;
};

}  // namespace plumbay
