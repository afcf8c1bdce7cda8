/*
 * Parses an answer and returns it only if it fits what is already stored; empty text, broken JSON
 * and a failed check all give null. The first answer must describe itself fully, while later ones
 * may lean on the stored one.
 */
#include "modules/tournaments/protocol/response_builder.h"

#include "engine/base/json.h"

namespace plumbay {
namespace {

bool AbsentOrDescribed(const std::optional<TournamentResponse>& tournament) {
  return !tournament || (tournament->IsValid() && tournament->info);
}

}  // namespace

bool SingleResponseBuilder::IsValidFirstResponse(const BackendSingleResponse& response) {
  return response.username && !response.username->empty() && response.application &&
         AbsentOrDescribed(response.tournament) && AbsentOrDescribed(response.tournament_result);
}

bool SingleResponseBuilder::IsValidResponse(const BackendSingleResponse& response,
                                            const BackendSingleResponse& stored) {
  const auto storedUuid = stored.GetLastTournamentUuid();
  // A result has to belong to the stored tournament, unless the answer is a forced kill, which
  // skips this check.
  if (response.tournament_result && !response.IsForceKill()) {
    if (storedUuid != response.tournament_result->uuid || !response.tournament_result->IsValid())
      return false;
  }
  if (!response.tournament) return true;
  const TournamentResponse& tournament = *response.tournament;
  const bool sameAsStored = storedUuid == tournament.uuid;
  // A different tournament may replace the stored one only in an answer that also carries a
  // result.
  if (!response.tournament_result && storedUuid && !sameAsStored) return false;
  // Only a tournament that is already kept can lend its description to an answer without one.
  if (!tournament.info && !(sameAsStored && stored.tournament->info)) return false;
  return tournament.IsValid();
}

std::shared_ptr<BackendSingleResponse> SingleResponseBuilder::BuildResponseData(
    std::string_view text, const BackendSingleResponse* stored) {
  if (text.empty()) return nullptr;
  auto response = std::make_shared<BackendSingleResponse>();
  try {
    *response = ReadSingleResponse(text);
  } catch (const JsonError&) {
    return nullptr;
  }
  const bool accepted = stored ? IsValidResponse(*response, *stored) : IsValidFirstResponse(*response);
  return accepted ? response : nullptr;
}

}  // namespace plumbay
