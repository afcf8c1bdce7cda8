// The asset service's reports. Any thread may make one; it is sent from the main thread, in order.
#pragma once

#include <string>

#include "engine/base/enum_names.h"

namespace plumbay {
class IConfigController;
}

namespace plumbay::ulvas {

enum class GameHandledException {
  no_data,
  invalid_value,
  parse_error,
  serialize_error,
  no_file,
  read_exception,
  write_exception,
  download_error,
  delete_exeption,  // Misspelt, and dashboards rely on it.
};
constexpr auto NamesOf(GameHandledException) {
  return NamesInOrder<GameHandledException>("no_data", "invalid_value", "parse_error", "serialize_error",
                                            "no_file", "read_exception", "write_exception", "download_error",
                                            "delete_exeption");
}

enum class ResourceState { downloaded, updated, invalidated, deleted_expired };
constexpr auto NamesOf(ResourceState) {
  return NamesInOrder<ResourceState>("downloaded", "updated", "invalidated", "deleted_expired");
}

namespace Analytics {

// Reads, once, whether resource states are wanted.
void Init(const IConfigController& config);

// Also writes an error to the log.
void SendGameHandledException(GameHandledException reason, std::string object, std::string message);
void SendResourceStateChanged(std::string object, ResourceState state);

}  // namespace Analytics

}  // namespace plumbay::ulvas
