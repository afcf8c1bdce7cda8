/*
 * Looks up libcurl's functions at run time and keeps their addresses in a table, through which the
 * network code calls them. OpenCurl gives out that table or null, and its callers must test for
 * null before they use Curl(), which dereferences the result unchecked.
 */
#include "engine/net/curl_library.h"

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

// The chain stops at the first name not found, leaving the fields after it unfilled, so the table
// is usable only if this returns true. A function added to CurlLibrary needs its look-up here as
// well.
bool Fill(const SystemLibrary& library, CurlLibrary& curl) {
  return library.Find("curl_global_init", curl.global_init) &&
         library.Find("curl_easy_init", curl.easy_init) &&
         library.Find("curl_easy_setopt", curl.easy_setopt) &&
         library.Find("curl_easy_getinfo", curl.easy_getinfo) &&
         library.Find("curl_easy_strerror", curl.easy_strerror) &&
         library.Find("curl_easy_cleanup", curl.easy_cleanup) &&
         library.Find("curl_slist_append", curl.slist_append) &&
         library.Find("curl_slist_free_all", curl.slist_free_all) &&
         library.Find("curl_multi_init", curl.multi_init) &&
         library.Find("curl_multi_add_handle", curl.multi_add_handle) &&
         library.Find("curl_multi_remove_handle", curl.multi_remove_handle) &&
         library.Find("curl_multi_perform", curl.multi_perform) &&
         library.Find("curl_multi_poll", curl.multi_poll) &&
         library.Find("curl_multi_wakeup", curl.multi_wakeup) &&
         library.Find("curl_multi_info_read", curl.multi_info_read) &&
         library.Find("curl_multi_strerror", curl.multi_strerror) &&
         library.Find("curl_multi_cleanup", curl.multi_cleanup) && library.Find("curl_url", curl.url) &&
         library.Find("curl_url_set", curl.url_set) && library.Find("curl_url_get", curl.url_get) &&
         library.Find("curl_url_cleanup", curl.url_cleanup) && library.Find("curl_free", curl.free);
}

}  // namespace

const CurlLibrary* OpenCurl() { return OpenSystemLibrary<CurlLibrary, Fill>(); }

}  // namespace plumbay
