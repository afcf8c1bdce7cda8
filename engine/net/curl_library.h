// libcurl, opened when the first transfer starts rather than with the program: it brings some thirty
// libraries of its own, whose loading would hold up the first frame of a game that may never go online. The
// fields are named after the library's functions. Private to this library.
#pragma once

#include <curl/curl.h>

namespace plumbay {

struct CurlLibrary {
  // The soname of libcurl 7 and 8.
  static constexpr const char* Soname = "libcurl.so.4";
  static constexpr const char* MissingError = "The HTTP library (libcurl) cannot be loaded";

  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_strerror) multi_strerror;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_free) free;
};

// Opens the library on the first call, from any thread; null if it or one of its functions is missing.
const CurlLibrary* OpenCurl();
// For code that runs only once OpenCurl has succeeded.
inline const CurlLibrary& Curl() { return *OpenCurl(); }

}  // namespace plumbay
