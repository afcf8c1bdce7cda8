/*
 * Looks up the libzip functions the engine calls by their exported names and offers them as one
 * table of pointers, opened through the shared system library helper.
 */
#include "engine/assets/zip_library.h"

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

// The chain stops at the first name that is not found, so true means that no field was left unset.
bool Fill(const SystemLibrary& library, ZipLibrary& zip) {
  return library.Find("zip_source_buffer_create", zip.source_buffer_create) &&
         library.Find("zip_open_from_source", zip.open_from_source) &&
         library.Find("zip_source_free", zip.source_free) && library.Find("zip_discard", zip.discard) &&
         library.Find("zip_fopen_index", zip.fopen_index) && library.Find("zip_fread", zip.fread) &&
         library.Find("zip_fclose", zip.fclose) && library.Find("zip_get_num_entries", zip.get_num_entries) &&
         library.Find("zip_get_name", zip.get_name) && library.Find("zip_stat_index", zip.stat_index);
}

}  // namespace

const ZipLibrary* OpenZip() { return OpenSystemLibrary<ZipLibrary, Fill>(); }

}  // namespace plumbay
