#include "modules/core/failure/fallback_data.h"

#include <fmt/format.h>

namespace plumbay {
namespace {

std::string MessageMember(std::string_view message) { return fmt::format(R"(,"Message":"{}")", message); }

}  // namespace

std::string IFallbackData::ToString() const { return fmt::format(R"({{"Code": {}{}}})", Code(), Members()); }

std::string StorageFallbackData::Members() const {
  return fmt::format(R"(,"Available":{},"Required":{})", AvailableSpace, RequiredStorageSpace);
}

std::string ExceptionFallbackData::Members() const {
  try {
    if (Exception) std::rethrow_exception(Exception);
  } catch (const std::exception& error) {
    return MessageMember(error.what());
  }
  return MessageMember("");
}

std::string MessageFallbackData::Members() const { return MessageMember(Message); }

std::string ServerFallbackData::Members() const {
  return fmt::format(R"({},"ServerCode":{},"Url":"{}")", MessageMember(Message), ServerCode, Url);
}

}  // namespace plumbay
