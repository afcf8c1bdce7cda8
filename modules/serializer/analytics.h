// What version-1 containers tell analytics, at once and on the thread that met the failure.
#pragma once

#include <exception>
#include <string_view>

namespace plumbay::MirelSerializer {

void LogNullRef(std::string_view className);
void LogException(const std::exception& error);

// While one is held on a thread, only the first null record is reported: one container may hold thousands,
// and each report carries the call stack. Sizing and writing hold one each.
class NullRefReportScope {
 public:
  NullRefReportScope();
  ~NullRefReportScope();
  NullRefReportScope(const NullRefReportScope&) = delete;
  NullRefReportScope& operator=(const NullRefReportScope&) = delete;
};

}  // namespace plumbay::MirelSerializer
