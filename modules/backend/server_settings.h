// Where a module finds its server. Each server is a link asset; the game lists them in one more asset and
// hands that to ServerSettings at start-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace plumbay {

class BaseServerLink : public Asset {
 public:
  static void Describe(TypeBuilder<BaseServerLink>& type) { type.Base<Asset>(); }

  virtual std::string ModuleName() const = 0;
  virtual std::string GetLink() const = 0;
  virtual int GetTimeout() const = 0;
  virtual std::vector<int> GetRequestDelays() const = 0;
};

class ServerSettingsScrObj : public Asset {
 public:
  static void Describe(TypeBuilder<ServerSettingsScrObj>& type);

  // The first link of exactly that name, if any.
  Ref<BaseServerLink> GetLinkObject(std::string_view moduleName) const;

 private:
  std::vector<Ref<BaseServerLink>> _links;
};

// Before Init, no name has a link.
namespace ServerSettings {

void Init(Ref<ServerSettingsScrObj> instance);

Ref<BaseServerLink> FindLink(std::string_view moduleName);
std::optional<std::string> GetLink(std::string_view moduleName);
// -1 when there is no such link.
int GetTimeout(std::string_view moduleName);
std::optional<std::vector<int>> GetRequestDelays(std::string_view moduleName);

// Throws std::logic_error when the link of that name is not a T.
template <class T>
Ref<T> GetLinkObject(std::string_view moduleName) {
  const Ref<BaseServerLink> link = FindLink(moduleName);
  if (link && !link.As<T>()) {
    throw std::logic_error("The link of " + std::string(moduleName) + " is no " + std::string(TypeName<T>()));
  }
  return link.As<T>();
}

}  // namespace ServerSettings

}  // namespace plumbay
