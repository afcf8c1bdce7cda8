#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace plumbay {
namespace {

// The soname of libcurl 7 and 8.
constexpr const char* CurlSoname = "libcurl.so.4";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<CurlLibrary> Open() {
  // Kept open for as long as the program runs, as a linked library would be.
  void* library = dlopen(CurlSoname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  CurlLibrary curl{};
  const bool hasAll = Find(library, "curl_global_init", curl.global_init) &&
                      Find(library, "curl_easy_init", curl.easy_init) &&
                      Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                      Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                      Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                      Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                      Find(library, "curl_slist_append", curl.slist_append) &&
                      Find(library, "curl_slist_free_all", curl.slist_free_all) &&
                      Find(library, "curl_multi_init", curl.multi_init) &&
                      Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                      Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                      Find(library, "curl_multi_perform", curl.multi_perform) &&
                      Find(library, "curl_multi_poll", curl.multi_poll) &&
                      Find(library, "curl_multi_wakeup", curl.multi_wakeup) &&
                      Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                      Find(library, "curl_multi_strerror", curl.multi_strerror) &&
                      Find(library, "curl_multi_cleanup", curl.multi_cleanup);
  if (!hasAll) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* OpenCurl() {
  static const std::optional<CurlLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace plumbay
