// Reads one record that a module keeps in a store. A record that does not read counts as none, so that a
// damaged store never stops a module from starting: its text is kept under a side key ("<key>.Unreadable")
// before the module writes a new record over it, a line in the log names it, and `report` hears of it, so
// that the module can send it on through its own failure reports.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "modules/core/data/data_provider.h"

namespace plumbay {

// The record's key and why it did not read.
using UnreadableRecordReport = std::function<void(const std::string& key, const std::string& error)>;

namespace detail {
void SetAsideUnreadableRecord(IDataProvider& store, const std::string& key, std::string_view logTag,
                              const std::exception& error, const UnreadableRecordReport& report);
}

// `logTag` opens the log line, as "[liveops]".
template <class T>
std::optional<T> ReadStoredRecord(IDataProvider& store, const std::string& key, std::string_view logTag,
                                  const UnreadableRecordReport& report = {}) {
  if (!store.HasKey(key)) return std::nullopt;
  try {
    return store.GetValue<T>(key);
  } catch (const std::exception& error) {
    detail::SetAsideUnreadableRecord(store, key, logTag, error, report);
    return std::nullopt;
  }
}

// The same for a text that the module reads itself, with a `read` that throws on one it cannot take.
template <class Read>
auto ReadStoredText(IDataProvider& store, const std::string& key, std::string_view logTag, const Read& read,
                    const UnreadableRecordReport& report = {})
    -> std::optional<std::invoke_result_t<const Read&, const std::string&>> {
  if (!store.HasKey(key)) return std::nullopt;
  try {
    return read(store.GetValue<std::string>(key));
  } catch (const std::exception& error) {
    detail::SetAsideUnreadableRecord(store, key, logTag, error, report);
    return std::nullopt;
  }
}

}  // namespace plumbay
