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
  if (_isReadOnly || !HasKey(key)) return;
  if (const std::error_code error = RemoveEntry(GetPath(key)))
    throw fs::filesystem_error("Could not delete", GetPath(key), error);
}

void FolderDataProvider::DeleteAll() {
  if (_isReadOnly) return;
  const plumbay::Folder folder(_prepath);
  for (const plumbay::Folder::Entry& entry : folder.Entries()) {
    if (entry.Type == fs::file_type::regular) (void)folder.Remove(entry.Name);
  }
}

bool FolderDataProvider::IsFile(const fs::path& path) { return EntryType(path) == fs::file_type::regular; }

void FolderDataProvider::Store(const fs::path& path, ByteSpan bytes) {
  // The folder is not made here, so why it cannot be used is the reason: missing, refused or a file.
  std::error_code error = plumbay::Folder(fs::absolute(path).parent_path()).Error();
  if (!error) error = ReplaceFile(path, bytes);
  if (error) throw fs::filesystem_error("Could not write", path, error);
}

}  // namespace plumbay
