#include "tests/http_support/coord_answer.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace plumbay {

std::string CoordAnswer(std::string_view listName, const std::vector<std::string>& urls) {
  const Json answer = {
      {"errors", Json::array()}, {"success", true}, {"content", {{std::string(listName), urls}}}};
  return answer.dump();
}

std::string CoordRefusal(const std::vector<std::string>& errors) {
  const Json answer = {{"errors", errors}, {"success", false}};
  return answer.dump();
}

}  // namespace plumbay
