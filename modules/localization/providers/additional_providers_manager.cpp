/*
 * Keeps the additional providers in two structures: a map by group, and one list over all groups
 * sorted by falling priority. Adding and removing change both, and the other methods count on the
 * two holding the same providers. A search by key alone walks the sorted list, a search within a
 * group walks that group's own list, and either ends at the first provider that has the key.
 */
#include "modules/localization/providers/additional_providers_manager.h"

#include <algorithm>

#include "modules/localization/providers/additional_localization_provider.h"

namespace plumbay {
namespace {

bool AskInOrder(const std::vector<AdditionalProvidersManager::Provider>& providers, std::string_view key,
                std::string& value) {
  return std::ranges::any_of(providers,
                             [&](const auto& provider) { return provider->TryGetValue(key, value); });
}

}  // namespace

bool AdditionalProvidersManager::AddProvider(const Provider& provider) {
  // Checked before anything changes, because the operator[] below creates the group if it is new,
  // and a refused provider must not leave an empty one behind.
  if (!provider || HasProvider(provider->ProviderName(), provider->InternalName())) return false;
  _additionalProviders[provider->ProviderName()].push_back(provider);
  // Finds the first provider with a lower priority, so equals keep their order of addition: with
  // 5, 3, 3, 1 a new 3 goes just before the 1. The priority is read only here, and a later change
  // would not move the provider.
  const auto place = std::ranges::upper_bound(_providers, provider->ProviderPriority(), std::greater(),
                                              &IAdditionalLocalizationProvider::ProviderPriority);
  _providers.insert(place, provider);
  return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(std::string_view type) {
  const auto group = _additionalProviders.find(type);
  if (group == _additionalProviders.end()) return false;
  // Has to come before the group is erased, since the group is what tells which providers to take
  // out of the sorted list.
  for (const Provider& provider : group->second) std::erase(_providers, provider);
  _additionalProviders.erase(group);
  return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(std::string_view type, std::string_view providerName) {
  // Holds its own reference, so the provider outlives both erasures.
  const Provider provider = Find(type, providerName);
  if (!provider) return false;
  std::erase(_providers, provider);
  // The find cannot miss: a provider in the sorted list is in its group too, and a group goes only
  // together with all its providers.
  std::erase(_additionalProviders.find(type)->second, provider);
  return true;
}

bool AdditionalProvidersManager::HasProvider(std::string_view type, std::string_view providerName) const {
  return Find(type, providerName) != nullptr;
}

void AdditionalProvidersManager::SetLanguageCode(std::string_view languageCode) {
  for (const Provider& provider : _providers) provider->SetLanguageCode(languageCode);
}

bool AdditionalProvidersManager::TryGetValueByKey(std::string_view key, std::string& value) const {
  value.clear();
  return AskInOrder(_providers, key, value);
}

bool AdditionalProvidersManager::TryGetValueByKey(std::string_view key, std::string_view type,
                                                  std::string& value) const {
  value.clear();
  const auto group = _additionalProviders.find(type);
  return group != _additionalProviders.end() && AskInOrder(group->second, key, value);
}

AdditionalProvidersManager::Provider AdditionalProvidersManager::Find(std::string_view type,
                                                                      std::string_view providerName) const {
  for (const Provider& provider : _providers) {
    if (provider->ProviderName() == type && provider->InternalName() == providerName) return provider;
  }
  return nullptr;
}

}  // namespace plumbay
