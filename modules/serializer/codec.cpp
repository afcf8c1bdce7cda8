/*
 * Decides by generation whether a null record met while sizing or writing is reported and
 * tolerated or stops the work.
 */
#include "modules/serializer/codec.h"

#include <fmt/format.h>

#include "modules/serializer/analytics.h"

namespace plumbay::MirelSerializer::detail {

void CheckNullLogic(std::string_view className, Generation generation) {
  if (generation == Generation::V1) return LogNullRef(className);
  throw std::invalid_argument(fmt::format("[Serializer] Try serialize null object of type '{}'", className));
}

}  // namespace plumbay::MirelSerializer::detail
