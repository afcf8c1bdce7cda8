// Reads one of the module's stored records. A record that cannot be read counts as absent, so that a damaged
// store never stops the module from starting; its text is kept under a side key ("<key>.Unreadable") before
// the module writes a new record over it.
#pragma once

#include <optional>
#include <string>

#include "modules/core/data/data_provider.h"

namespace plumbay {

namespace detail {
void KeepUnreadableRecord(IDataProvider& store, const std::string& key, const std::exception& error);
}

template <class T>
std::optional<T> ReadStoredRecord(IDataProvider& store, const std::string& key) {
  if (!store.HasKey(key)) return std::nullopt;
  try {
    return store.GetValue<T>(key);
  } catch (const std::exception& error) {
    detail::KeepUnreadableRecord(store, key, error);
    return std::nullopt;
  }
}

}  // namespace plumbay
