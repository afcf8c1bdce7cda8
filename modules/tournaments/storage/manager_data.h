// What the module keeps between runs for the logged-in user: the token, the tournament state as last
// accepted (one object that later answers merge into, shared with whoever shows it), and what the last
// accepted request sent, so that unchanged fields are not sent again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

class IDataProvider;

struct LastRequestData {
  std::string username;
  int timezone = 0;
  int score_group = -1;
  // The state header of the last accepted answer, as it will be echoed.
  std::string serverState;
};

std::string WriteLastRequestData(const std::optional<LastRequestData>& data);
// None for null or nothing. Throws JsonError for a damaged record.
std::optional<LastRequestData> ReadLastRequestData(std::string_view text);

class TournamentsManagerData {
 public:
  // Reads the three stored values.
  explicit TournamentsManagerData(std::shared_ptr<IDataProvider> data);

  const std::string& UserToken() const { return _userToken; }
  void SetUserToken(std::string token);
  const std::shared_ptr<BackendSingleResponse>& SingleResponse() const { return _singleResponse; }
  void SetSingleResponse(std::shared_ptr<BackendSingleResponse> response);
  // Stores the response held now, after it was changed in place.
  void StoreSingleResponse();
  const std::optional<LastRequestData>& GetLastRequestData() const { return _lastRequestData; }
  void SetLastRequestData(std::optional<LastRequestData> data);

  // In memory only: the name given at the last session.
  std::string UserName;

  // Forgets everything, stores that, and writes it to disk at once.
  void Clear();

  const std::shared_ptr<IDataProvider>& DataProvider() const { return _data; }

 private:
  std::shared_ptr<IDataProvider> _data;
  std::string _userToken;
  std::shared_ptr<BackendSingleResponse> _singleResponse;
  std::optional<LastRequestData> _lastRequestData;
};

}  // namespace plumbay
