// The shape that all level sources share: `[sections]` of `key: value` lines and plain rows, with `//`
// comments. Every line remembers where it stands, so that a complaint can name the place.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plumbay {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  std::string Place;  // "file:line"
  std::string Text;

  [[noreturn]] void Refuse(const std::string& fault) const { throw ContentError(Place + ": " + fault); }

  // Runs a parser over the text; what that finds invalid is refused at this line.
  template <class Parser>
  auto Parse(Parser parser) const {
    try {
      return parser(Text);
    } catch (const std::invalid_argument& fault) {
      Refuse(fault.what());
    }
  }
};

struct SourceSection {
  SourceLine Title;  // Without the brackets.
  std::map<std::string, SourceLine> Values;
  std::vector<SourceLine> Rows;

  // Refuses a section whose keys are not exactly these.
  void ExpectKeys(std::initializer_list<std::string_view> keys) const;
};

std::vector<SourceSection> ReadSections(const std::string& fileName, std::string_view text);

}  // namespace plumbay
