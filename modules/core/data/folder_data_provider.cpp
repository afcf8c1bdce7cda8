#include "modules/core/data/folder_data_provider.h"

namespace plumbay {

namespace fs = std::filesystem;

FolderDataProvider::FolderDataProvider(fs::path prepath, const fs::path& shippedFolder)
    : _prepath(std::move(prepath)) {
  if (_prepath.empty()) throw std::invalid_argument("prepath");
  const fs::path fromShipped = fs::absolute(_prepath).lexically_normal().lexically_relative(
      fs::absolute(shippedFolder).lexically_normal());
  _isReadOnly = !fromShipped.empty() && *fromShipped.begin() != "..";
}

bool FolderDataProvider::HasKey(const std::string& key) const { return IsFile(GetPath(key)); }

void FolderDataProvider::Delete(const std::string& key) {
  if (!_isReadOnly && HasKey(key)) fs::remove(GetPath(key));
}

void FolderDataProvider::DeleteAll() {
  if (_isReadOnly || !fs::is_directory(_prepath)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(_prepath)) {
    if (entry.is_regular_file()) fs::remove(entry);
  }
}

bool FolderDataProvider::IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

void FolderDataProvider::Store(const fs::path& path, ByteSpan bytes) {
  // The folder is not made here, so why it cannot be used is the reason: missing, refused or a file.
  std::error_code error;
  const fs::file_status folder = fs::status(fs::absolute(path).parent_path(), error);
  if (!error && !fs::is_directory(folder)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) error = ReplaceFile(path, bytes);
  if (error) throw fs::filesystem_error("Could not write", path, error);
}

}  // namespace plumbay
