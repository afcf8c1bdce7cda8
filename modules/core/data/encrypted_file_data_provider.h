// One enciphered record per file. A failed write is logged; a file that cannot be deciphered or read as the
// type asked for throws. A folder among the shipped files can only be read.
#pragma once

#include <memory>

#include "modules/core/crypto/crypto_provider.h"
#include "modules/core/data/folder_data_provider.h"

namespace plumbay {

class EncryptedFileDataProvider : public FolderDataProvider {
 public:
  // `extension` comes without its dot. Does not create the folder.
  EncryptedFileDataProvider(std::shared_ptr<IJsonProvider> jsonProvider,
                            std::shared_ptr<ICryptoProvider> cryptoProvider, std::filesystem::path prepath,
                            std::string extension = {},
                            const std::filesystem::path& shippedFolder = ShippedFolder());

  std::filesystem::path GetPath(const std::string& key) const override;

 protected:
  bool Read(const std::string& key, const ValueSlot& slot) const override;
  void WriteAt(const std::filesystem::path& path, const StoredValue& value) override;
  bool ReadAt(const std::filesystem::path& path, const ValueSlot& slot) const override;

 private:
  std::shared_ptr<IJsonProvider> _jsonProvider;
  std::shared_ptr<ICryptoProvider> _cryptoProvider;
  std::string _extension;
};

}  // namespace plumbay
