// The additional providers, by group. Here `type` is a group's name and `providerName` a name within it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumbay {

class IAdditionalLocalizationProvider;

class AdditionalProvidersManager {
 public:
  using Provider = std::shared_ptr<IAdditionalLocalizationProvider>;

  // False if its group already has one of that name.
  bool AddProvider(const Provider& provider);
  bool TryRemoveProvider(std::string_view type);
  // The group stays, even when this leaves it empty.
  bool TryRemoveProvider(std::string_view type, std::string_view providerName);
  bool HasProvider(std::string_view type) const { return _additionalProviders.contains(type); }
  bool HasProvider(std::string_view type, std::string_view providerName) const;

  void SetLanguageCode(std::string_view languageCode);
  // Asks all, by priority and then in the order of addition.
  bool TryGetValueByKey(std::string_view key, std::string& value) const;
  // Asks one group, in the order of addition alone.
  bool TryGetValueByKey(std::string_view key, std::string_view type, std::string& value) const;

 private:
  Provider Find(std::string_view type, std::string_view providerName) const;

  std::map<std::string, std::vector<Provider>, std::less<>> _additionalProviders;
  std::vector<Provider> _providers;
};

}  // namespace plumbay
