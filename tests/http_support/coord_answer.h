// The answer of a coordination endpoint: where the content lies. Each service names its list of addresses
// its own way, inside the same envelope.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumbay {

std::string CoordAnswer(std::string_view listName, const std::vector<std::string>& urls);
// The envelope with no list: what a service sends when it has none to give.
std::string CoordRefusal(const std::vector<std::string>& errors);

}  // namespace plumbay
