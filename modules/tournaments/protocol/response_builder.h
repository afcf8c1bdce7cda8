// Decides whether an answer of "/2.0" may replace what the module knows. The first answer must describe its
// tournaments fully; a later one may leave out a tournament's description only when the kept answer already
// holds that same tournament, because the downloads and screens read the description of whichever it keeps.
#pragma once

#include <memory>
#include <string_view>

#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

namespace SingleResponseBuilder {

// Null when the text is not an acceptable answer, given the answer kept so far (null: none).
std::shared_ptr<BackendSingleResponse> BuildResponseData(std::string_view text,
                                                         const BackendSingleResponse* stored);

bool IsValidFirstResponse(const BackendSingleResponse& response);
bool IsValidResponse(const BackendSingleResponse& response, const BackendSingleResponse& stored);

}  // namespace SingleResponseBuilder

}  // namespace plumbay
