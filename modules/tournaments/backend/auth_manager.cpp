/*
 * Compares the given user with the stored token and fires the matching events, with
 * OnUserStartLogIn always first, so its handlers still see the previous user's stored token.
 */
#include "modules/tournaments/backend/auth_manager.h"

#include "modules/tournaments/storage/manager_data.h"

namespace plumbay {

void TournamentsAuthManager::OnAuth(const std::optional<AuthUserInfo>& user) {
  const bool stored = !_data->UserToken().empty();
  if (!user || user->token.empty()) {
    if (stored) OnUserLogOut();
    return;
  }
  OnUserStartLogIn(user->token);
  if (stored) {
    if (_data->UserToken() == user->token) {
      _data->UserName = user->name;
      OnUserSession(*user);
      return;
    }
    OnUserLogOut();
  }
  OnUserLogIn(*user);
}

}  // namespace plumbay
