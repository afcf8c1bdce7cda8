// Turns the game's current user into log-in, session and log-out steps, against the token kept from the
// last run: the same token is a new session, another one logs the old user out first.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "modules/tournaments/contract.h"

namespace plumbay {

class TournamentsManagerData;

class TournamentsAuthManager {
 public:
  explicit TournamentsAuthManager(std::shared_ptr<TournamentsManagerData> data) : _data(std::move(data)) {}

  void OnAuth(const std::optional<AuthUserInfo>& user);

  Event<const std::string&> OnUserStartLogIn;
  Event<const AuthUserInfo&> OnUserLogIn;
  Event<const AuthUserInfo&> OnUserSession;
  Event<> OnUserLogOut;

 private:
  std::shared_ptr<TournamentsManagerData> _data;
};

}  // namespace plumbay
