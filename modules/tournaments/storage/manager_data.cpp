/*
 * Keeps the user token, the last server answer and the data of the last request in memory, with a
 * copy of each in the data store. The constructor reads all three back; after that, each setter
 * changes the member first and then writes it out. Clear resets them through the same setters and
 * then forces a save.
 */
#include "modules/tournaments/storage/manager_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/protocol/wire_names.h"
#include "modules/tournaments/storage/stored_record.h"

namespace plumbay {
namespace {

const std::string TokenKey(WireNames::UserTokenKey);
const std::string ResponseKey(WireNames::SingleRequestKey);
const std::string InfoKey(WireNames::SingleRequestInfoKey);

}  // namespace

// None is written as a JSON null, which ReadLastRequestData turns back into none.
std::string WriteLastRequestData(const std::optional<LastRequestData>& data) {
  if (!data) return "null";
  return Json{{"username", data->username},
              {"timezone", data->timezone},
              {"score_group", data->score_group},
              {"serverState", data->serverState}}
      .dump();
}

std::optional<LastRequestData> ReadLastRequestData(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const Json json = ParseJson(text);
  if (!json.is_object()) return std::nullopt;
  LastRequestData data;
  // A missing member takes the default given here, so an absent score_group reads as -1, but one
  // that is null or of a wrong type throws, and leaves as a JsonError.
  try {
    data.username = json.value("username", std::string());
    data.timezone = json.value("timezone", 0);
    data.score_group = json.value("score_group", -1);
    data.serverState = json.value("serverState", std::string());
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
  return data;
}

TournamentsManagerData::TournamentsManagerData(std::shared_ptr<IDataProvider> data) : _data(std::move(data)) {
  _userToken = TournamentsStorage::ReadRecord<std::string>(*_data, TokenKey).value_or("");
  // A damaged copy is as good as none: the next answer is then checked as a first one.
  _singleResponse = TournamentsStorage::ReadTextRecord(*_data, ResponseKey, [](const std::string& response) {
                      return response.empty() || response == "null"
                                 ? nullptr
                                 : std::make_shared<BackendSingleResponse>(ReadSingleResponse(response));
                    }).value_or(nullptr);
  // The reader may itself answer none, so the result is an optional within an optional; value_or
  // folds a failed read and a stored none into one.
  _lastRequestData =
      TournamentsStorage::ReadTextRecord(*_data, InfoKey, ReadLastRequestData).value_or(std::nullopt);
}

void TournamentsManagerData::SetUserToken(std::string token) {
  _userToken = std::move(token);
  _data->SetValue(TokenKey, _userToken);
}

void TournamentsManagerData::SetSingleResponse(std::shared_ptr<BackendSingleResponse> response) {
  _singleResponse = std::move(response);
  StoreSingleResponse();
}

// The store holds text, not the shared object, so a change made to the response in place reaches
// the store only through another call of this.
void TournamentsManagerData::StoreSingleResponse() {
  _data->SetValue(ResponseKey, _singleResponse ? WriteSingleResponse(*_singleResponse) : std::string("null"));
}

void TournamentsManagerData::SetLastRequestData(std::optional<LastRequestData> data) {
  _lastRequestData = std::move(data);
  _data->SetValue(InfoKey, WriteLastRequestData(_lastRequestData));
}

void TournamentsManagerData::Clear() {
  UserName.clear();
  SetUserToken("");
  SetSingleResponse(nullptr);
  SetLastRequestData(std::nullopt);
  // The setters hand their values to the store without forcing a save, so this comes after all
  // three.
  _data->ForceSave();
}

}  // namespace plumbay
