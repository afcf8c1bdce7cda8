#include "modules/core/data/preferences_data_provider.h"

#include "engine/platform/preferences.h"
#include "modules/core/crypto/base64.h"

namespace plumbay {

PreferencesDataProvider::PreferencesDataProvider(std::shared_ptr<IJsonProvider> jsonProvider)
    : _jsonProvider(std::move(jsonProvider)) {
  if (!_jsonProvider) throw std::invalid_argument("jsonProvider");
}

bool PreferencesDataProvider::HasKey(const std::string& key) const {
  return Preferences::HasKey(Encrypt(key));
}
void PreferencesDataProvider::Delete(const std::string& key) { Preferences::DeleteKey(Encrypt(key)); }
void PreferencesDataProvider::DeleteAll() { Preferences::DeleteAll(); }
void PreferencesDataProvider::ForceSave() { Preferences::Save(); }

void PreferencesDataProvider::SaveInBackground(Action ended) {
  Preferences::SaveInBackground(std::move(ended));
}

void PreferencesDataProvider::Write(const std::string& key, const StoredValue& value) {
  Preferences::SetString(Encrypt(key), Encrypt(ToRecordText(value, *_jsonProvider)));
}

bool PreferencesDataProvider::Read(const std::string& key, const ValueSlot& slot) const {
  const std::string entry = Preferences::GetString(Encrypt(key));
  if (entry.empty()) return false;
  FromRecordText(Decrypt(entry), slot, *_jsonProvider);
  return true;
}

EncryptedPrefsDataProvider::EncryptedPrefsDataProvider(std::shared_ptr<IJsonProvider> jsonProvider,
                                                       std::shared_ptr<ICryptoProvider> cryptoProvider)
    : PreferencesDataProvider(std::move(jsonProvider)), _cryptoProvider(std::move(cryptoProvider)) {
  if (!_cryptoProvider) throw std::invalid_argument("cryptoProvider");
}

std::string EncryptedPrefsDataProvider::Encrypt(const std::string& text) const {
  return ToBase64(_cryptoProvider->EncryptString(text));
}

std::string EncryptedPrefsDataProvider::Decrypt(const std::string& text) const {
  return _cryptoProvider->DecryptString(FromBase64(text));
}

}  // namespace plumbay
