// What version-1 containers tell analytics, at once and on the thread that met the failure.
#pragma once

#include <exception>
#include <string_view>

namespace plumbay::MirelSerializer {

void LogNullRef(std::string_view className);
void LogException(const std::exception& error);

}  // namespace plumbay::MirelSerializer
