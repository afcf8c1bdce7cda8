/*
 * Splits a source text into sections and lines, each tagged with its file and line number, and
 * throws ContentError at the first line that fits nowhere. What the values and rows mean is left
 * to the callers.
 */
#include "tools/content_builder/source_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

void AddLine(SourceSection& section, const SourceLine& line) {
  // Only the first colon splits, so a value may itself hold colons.
  const size_t colon = line.Text.find(':');
  if (colon == std::string::npos) {
    section.Rows.push_back(line);
    return;
  }
  const std::string key = Trim(line.Text.substr(0, colon));
  if (!section.Values.emplace(key, SourceLine{line.Place, Trim(line.Text.substr(colon + 1))}).second) {
    line.Refuse(fmt::format("'{}' is given twice", key));
  }
}

}  // namespace

void SourceSection::ExpectKeys(std::initializer_list<std::string_view> keys) const {
  // Unknown keys come first: 'verse' written for 'versus' is refused at its own line, not as a
  // missing key at the title.
  for (const auto& [key, line] : Values) {
    if (std::ranges::find(keys, key) == keys.end()) line.Refuse(fmt::format("unknown key '{}'", key));
  }
  for (const std::string_view key : keys) {
    if (!Values.contains(std::string(key))) Title.Refuse(fmt::format("'{}' is missing", key));
  }
}

std::vector<SourceSection> ReadSections(const std::string& fileName, std::string_view text) {
  std::vector<SourceSection> sections;
  int number = 0;
  for (const std::string& written : Split(text, '\n')) {
    // Blank and comment lines are counted too, so places match the file.
    const SourceLine line{fmt::format("{}:{}", fileName, ++number),
                          Trim(written.substr(0, written.find("//")))};
    if (line.Text.empty()) continue;
    if (line.Text.starts_with('[') && line.Text.ends_with(']')) {
      sections.push_back({.Title = {line.Place, Trim(line.Text, "[ ]")}});
    } else if (sections.empty()) {
      line.Refuse("expected a [section]");
    } else {
      AddLine(sections.back(), line);
    }
  }
  return sections;
}

}  // namespace plumbay
