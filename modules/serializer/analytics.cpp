#include "modules/serializer/analytics.h"

#include "engine/base/log.h"

namespace plumbay::MirelSerializer {

void LogNullRef(std::string_view className) {
  Log::Warning("[MirelSerializer] NullRef type: " + std::string(className));
}
void LogException(const std::exception& error) { Log::Warning(error.what()); }

}  // namespace plumbay::MirelSerializer
