// Where the tournament server is, and the salt that signs each request: settings, since the server side
// decides them. A default build talks to the production link; the target and the staging link are kept for
// tools and read by nothing here.
#pragma once

#include <string>
#include <vector>

#include "modules/backend/server_settings.h"
#include "modules/tournaments/backend/endpoint_caller.h"

namespace plumbay {

enum class TournamentsServerTarget { Develop = 0, Release = 1 };
constexpr auto NamesOf(TournamentsServerTarget) {
  return NamesInOrder<TournamentsServerTarget>("Develop", "Release");
}

class TournamentsServerLink : public BaseServerLink {
 public:
  static constexpr std::string_view ModuleNameConst = "Tournaments";
  static constexpr int DefaultTimeoutSeconds = 5;

  static void Describe(TypeBuilder<TournamentsServerLink>& type);

  std::string ModuleName() const override { return std::string(ModuleNameConst); }
  std::string GetLink() const override { return _productionLink; }
  int GetTimeout() const override { return _timeOut; }
  // The module keeps its own retry rules.
  std::vector<int> GetRequestDelays() const override { return {}; }
  const std::string& Salt() const { return _salt; }

  TournamentsServerSettings Settings() const { return {GetLink(), GetTimeout(), _salt}; }

  // Throws std::invalid_argument for a salt that is not 14 ASCII characters.
  void OnLoaded() override;

 private:
  static constexpr size_t SaltLength = 14;

  TournamentsServerTarget _target = TournamentsServerTarget::Release;
  std::string _productionLink;
  std::string _stagingLink;
  int _timeOut = DefaultTimeoutSeconds;
  std::string _salt;
};

void RegisterTournamentsTypes();

}  // namespace plumbay
