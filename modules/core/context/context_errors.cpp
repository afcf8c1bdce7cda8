#include "modules/core/context/context_errors.h"

#include <fmt/format.h>

#include "engine/base/readable_name.h"
#include "modules/core/context/service.h"

namespace plumbay {

VMultipleInstanceException::VMultipleInstanceException(std::type_index type)
    : logic_error(ReadableName(type)) {}

VMultipleContextException::VMultipleContextException(std::type_index type)
    : logic_error(ShortReadableName(type)) {}

VMultipleInitializationException::VMultipleInitializationException(std::type_index type)
    : logic_error(ReadableName(type)) {}

VMultipleInitializationException::VMultipleInitializationException(std::type_index type,
                                                                   std::string_view message)
    : logic_error(fmt::format("{} {}", ReadableName(type), message)) {}

VNotInitializedException::VNotInitializedException(std::type_index type)
    : logic_error(ShortReadableName(type)) {}

void detail::ThrowMissingService(std::type_index type) {
  throw DeadReferenceError(fmt::format("The service {} is not bound, or is gone", ReadableName(type)));
}

void detail::ThrowBorrowedService(std::type_index type) {
  throw std::logic_error(
      fmt::format("The service {} is not shared: hold it as a Service or a Ref", ReadableName(type)));
}

}  // namespace plumbay
