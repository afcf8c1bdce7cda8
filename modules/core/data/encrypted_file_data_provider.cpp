/*
 * Turns a value into record text, enciphers it and stores it as one file; reading takes the same
 * steps backwards. The JSON and crypto providers are shared with the caller, and both must be
 * present.
 */
#include "modules/core/data/encrypted_file_data_provider.h"

#include "engine/base/log.h"

namespace plumbay {

EncryptedFileDataProvider::EncryptedFileDataProvider(std::shared_ptr<IJsonProvider> jsonProvider,
                                                     std::shared_ptr<ICryptoProvider> cryptoProvider,
                                                     std::filesystem::path prepath, std::string extension,
                                                     const std::filesystem::path& shippedFolder)
    : FolderDataProvider(std::move(prepath), shippedFolder),
      _jsonProvider(std::move(jsonProvider)),
      _cryptoProvider(std::move(cryptoProvider)),
      _extension(std::move(extension)) {
  // The members are tested because the parameters have already been moved from.
  if (!_jsonProvider) throw std::invalid_argument("jsonProvider");
  if (!_cryptoProvider) throw std::invalid_argument("cryptoProvider");
}

std::filesystem::path EncryptedFileDataProvider::GetPath(const std::string& key) const {
  return Folder() / (_extension.empty() ? key : key + "." + _extension);
}

bool EncryptedFileDataProvider::Read(const std::string& key, const ValueSlot& slot) const {
  // Without an extension, an empty key would name the folder itself, so it counts as having no
  // value.
  return !key.empty() && FolderDataProvider::Read(key, slot);
}

void EncryptedFileDataProvider::WriteAt(const std::filesystem::path& path, const StoredValue& value) {
  if (IsReadOnly()) return;
  // Outside the try, so an exception from here reaches the caller; those from enciphering and
  // storing are only logged.
  const std::string text = ToRecordText(value, *_jsonProvider);
  try {
    Store(path, _cryptoProvider->EncryptString(text));
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

bool EncryptedFileDataProvider::ReadAt(const std::filesystem::path& path, const ValueSlot& slot) const {
  const std::optional<Bytes> bytes = ReadDataFile(path, "[data]").Content;
  if (bytes) FromRecordText(_cryptoProvider->DecryptString(*bytes), slot, *_jsonProvider);
  // False means that no content was read; a failed deciphering or parse has already thrown.
  return bytes.has_value();
}

}  // namespace plumbay
