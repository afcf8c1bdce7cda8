// Where a JSON text that a person wrote goes wrong, and what belonged there, in words for that person. The
// parser's own messages name its internals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumbay {

// "at line 3, column 7, x stands where a comma or } was expected"; nothing for a text that parses. Comments
// are allowed, as the game allows them.
std::optional<std::string> DescribeJsonFault(std::string_view text);

}  // namespace plumbay
