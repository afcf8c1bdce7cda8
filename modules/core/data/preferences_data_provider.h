// Stores that keep each value as one text of the engine's preferences. An empty text reads as missing,
// although HasKey finds it. DeleteAll empties the preferences, whoever wrote them.
#pragma once

#include <memory>

#include "modules/core/crypto/crypto_provider.h"
#include "modules/core/data/data_provider.h"

namespace plumbay {

class PreferencesDataProvider : public IDataProvider {
 public:
  explicit PreferencesDataProvider(std::shared_ptr<IJsonProvider> jsonProvider);

  bool HasKey(const std::string& key) const override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  void ForceSave() override;
  void SaveInBackground(Action ended) override;

 protected:
  void Write(const std::string& key, const StoredValue& value) override;
  bool Read(const std::string& key, const ValueSlot& slot) const override;

 private:
  // How keys and record texts look in the preferences.
  virtual std::string Encrypt(const std::string& text) const { return text; }
  virtual std::string Decrypt(const std::string& text) const { return text; }

  std::shared_ptr<IJsonProvider> _jsonProvider;
};

// Keys are enciphered too, so a store with another password finds nothing.
class EncryptedPrefsDataProvider : public PreferencesDataProvider {
 public:
  EncryptedPrefsDataProvider(std::shared_ptr<IJsonProvider> jsonProvider,
                             std::shared_ptr<ICryptoProvider> cryptoProvider);

  std::string Encrypt(const std::string& text) const override;
  std::string Decrypt(const std::string& text) const override;

 private:
  std::shared_ptr<ICryptoProvider> _cryptoProvider;
};

}  // namespace plumbay
