/*
 * Looks up a module's server link by name in one settings asset shared by the whole program. Init
 * stores that asset, and the getters go through FindLink, turning a missing asset or link into an
 * empty result or -1. A second Init replaces the first asset.
 */
#include "modules/backend/server_settings.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct SettingsInUse {
  Ref<ServerSettingsScrObj> Instance;
};

}  // namespace

void ServerSettingsScrObj::Describe(TypeBuilder<ServerSettingsScrObj>& type) {
  // "links" is the key under which the asset's file lists its links.
  type.Base<Asset>().Field("links", &ServerSettingsScrObj::_links);
}

Ref<BaseServerLink> ServerSettingsScrObj::GetLinkObject(std::string_view moduleName) const {
  for (const Ref<BaseServerLink>& link : _links) {
    // The list may hold null entries, which are skipped. Names compare exactly, so "sample" does
    // not find "Sample".
    if (link && link->ModuleName() == moduleName) return link;
  }
  return nullptr;
}

void ServerSettings::Init(Ref<ServerSettingsScrObj> instance) {
  Global<SettingsInUse>().Instance = std::move(instance);
}

Ref<BaseServerLink> ServerSettings::FindLink(std::string_view moduleName) {
  const auto& instance = Global<SettingsInUse>().Instance;
  return instance ? instance->GetLinkObject(moduleName) : nullptr;
}

std::optional<std::string> ServerSettings::GetLink(std::string_view moduleName) {
  const auto link = FindLink(moduleName);
  return link ? std::optional(link->GetLink()) : std::nullopt;
}

int ServerSettings::GetTimeout(std::string_view moduleName) {
  const auto link = FindLink(moduleName);
  return link ? link->GetTimeout() : -1;
}

std::optional<std::vector<int>> ServerSettings::GetRequestDelays(std::string_view moduleName) {
  const auto link = FindLink(moduleName);
  return link ? std::optional(link->GetRequestDelays()) : std::nullopt;
}

}  // namespace plumbay
