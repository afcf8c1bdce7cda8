#include "engine/base/system_library.h"

#include <dlfcn.h>

namespace plumbay {

std::optional<SystemLibrary> SystemLibrary::Open(const char* soname) {
  // Every function is bound now, so that one missing is found here rather than at its first call, and none of
  // the library's names can stand in for another library's.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  return SystemLibrary(handle);
}

void* SystemLibrary::Symbol(const char* name) const { return dlsym(_handle, name); }

}  // namespace plumbay
