// libzip, opened when the first bundle is unpacked rather than with the program: it brings libraries of its
// own, and most starts of the game open no bundle before the first frame. The fields are named after the
// library's functions. Private to this library.
#pragma once

#include <zip.h>

namespace plumbay {

struct ZipLibrary {
  // The soname of libzip 1.
  static constexpr const char* Soname = "libzip.so.4";
  static constexpr const char* MissingError = "the zip library (libzip) cannot be loaded";

  decltype(&zip_source_buffer_create) source_buffer_create;
  decltype(&zip_open_from_source) open_from_source;
  decltype(&zip_source_free) source_free;
  decltype(&zip_discard) discard;
  decltype(&zip_fopen_index) fopen_index;
  decltype(&zip_fread) fread;
  decltype(&zip_fclose) fclose;
  decltype(&zip_get_num_entries) get_num_entries;
  decltype(&zip_get_name) get_name;
  decltype(&zip_stat_index) stat_index;
};

// Opens the library on the first call, from any thread; null if it or one of its functions is missing.
const ZipLibrary* OpenZip();

}  // namespace plumbay
