/*
 * Reads the level sources of a folder into the game's settings, sequence, smart stacks and levels,
 * and refuses what does not fit. Read gathers the sections of all the files into one list, so it
 * does not matter which file holds which section. Parse goes over that list twice: first it
 * indexes the titles and parses the levels, then it reads the required sections, some of which
 * name levels and so need them all known. Row parsers throw plain argument errors and are run
 * through the source line they read.
 */
#include "tools/content_builder/game_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/strings.h"
#include "game/rules/model/board_notation.h"
#include "tools/content_builder/level_source.h"

namespace plumbay {
namespace {

using BoardNotation::ParseNumber;

constexpr std::string_view LevelPrefix = "level ";
constexpr std::string_view RequiredSections[] = {"settings",     "segments alone", "segments versus",
                                                 "segments bot", "smartstacks",    "sequence"};

// The count must match exactly. Trimming comes after the split, so the spaces around each '|' do
// not reach the number parsers.
std::vector<std::string> SplitColumns(std::string_view row, size_t count) {
  std::vector<std::string> columns = Split(row, '|');
  if (columns.size() != count)
    throw std::invalid_argument(fmt::format("expected {} columns apart by '|'", count));
  for (std::string& column : columns) column = Trim(column);
  return columns;
}

// "last" becomes the largest int, a cap that no score can pass.
int ParseCap(std::string_view text) {
  return text == "last" ? std::numeric_limits<int>::max() : ParsePositive(text);
}

// Single zeros are allowed, but not zeros alone: "0 3" passes and "0 0" does not. An empty list is
// refused by the same test, as its count of zeros, 0, equals its size.
std::vector<int> ParseWeights(std::string_view text) {
  constexpr int Heaviest = 10'000;
  std::vector<int> weights;
  for (const auto word : BoardNotation::SplitWords(text)) weights.push_back(ParseNumber(word, 0, Heaviest));
  if (std::ranges::count(weights, 0) == std::ssize(weights))
    throw std::invalid_argument("the weights sum to 0");
  if (weights.size() > TilesGroup::MaxAmount) throw std::invalid_argument("there are too many weights");
  return weights;
}

// There may be fewer colour weights than colours: 3 weights for 5 colours pass, 6 do not.
SegmentSettings ParseSegment(std::string_view row) {
  const auto columns = SplitColumns(row, 4);
  SegmentSettings segment{.ScoresCap = ParseCap(columns[0]),
                          .ColorsTotal = ParseNumber(columns[1], 1, BitPacking::NumbersCount),
                          .SizeWeights = ParseWeights(columns[2]),
                          .ColorWeights = ParseWeights(columns[3])};
  if (std::ssize(segment.ColorWeights) > segment.ColorsTotal) {
    throw std::invalid_argument("the colour weights outnumber the colours");
  }
  return segment;
}

SmartStackSegmentSettings ParseSmartSegment(std::string_view row) {
  const auto columns = SplitColumns(row, 3);
  return {
      .AvgScore = ParseCap(columns[0]), .Stage1Cap = ParseCap(columns[1]), .Stage2Cap = ParseCap(columns[2])};
}

// For sections made of rows alone: any key is refused, and so is a section without rows. The
// reference points into the section, which must outlive its use.
const std::vector<SourceLine>& RowsOf(const SourceSection& section) {
  section.ExpectKeys({});
  if (section.Rows.empty()) section.Title.Refuse("the section is empty");
  return section.Rows;
}

std::vector<SegmentSettings> ParseSegments(const SourceSection& section) {
  std::vector<SegmentSettings> segments;
  for (const SourceLine& row : RowsOf(section)) {
    SegmentSettings segment = row.Parse(ParseSegment);
    // Caps must rise strictly, so 100 after 100 is refused. As nothing exceeds "last", a row that
    // follows it is refused as well.
    if (!segments.empty() && segment.ScoresCap <= segments.back().ScoresCap) row.Refuse("the caps must rise");
    // Levels count from 1 in the order of the rows.
    segment.Level = static_cast<int>(segments.size()) + 1;
    segments.push_back(std::move(segment));
  }
  return segments;
}

// Looks only at the levels parsed so far, so it may be called only once they are all in the
// content.
std::string KnownLevel(const GameContent& content, const SourceLine& line) {
  if (!content.Levels.contains(line.Text)) line.Refuse(fmt::format("there is no level '{}'", line.Text));
  return line.Text;
}

void ParseSettings(GameContent& content, const SourceSection& section) {
  // The keys are checked first, ahead of the lookups by at() below.
  section.ExpectKeys({"version", "points per tile", "tutorial"});
  if (!section.Rows.empty()) section.Rows.front().Refuse("expected 'key: value'");
  content.Settings.Version = section.Values.at("version").Text;
  content.Settings.PointsPerTile = section.Values.at("points per tile").Parse(ParsePositive);
  content.Settings.TutorialLevelId = KnownLevel(content, section.Values.at("tutorial"));
}

}  // namespace

GameContent GameContent::Read(const std::filesystem::path& folder) {
  std::vector<SourceSection> sections;
  // The set puts the paths in order, since a directory is listed in none. Of two sections with one
  // title, the one refused is then always the same.
  for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
    if (file.extension() != ".txt") continue;
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) throw ContentError(file.string() + ": cannot be read");
    std::ranges::move(ReadSections(file.string(), *text), std::back_inserter(sections));
  }
  return Parse(sections);
}

GameContent GameContent::Parse(const std::vector<SourceSection>& sections) {
  GameContent content;
  // Keys and pointers refer into `sections`, which stays unchanged until the end of this method.
  std::map<std::string_view, const SourceSection*> byTitle;
  for (const SourceSection& section : sections) {
    const std::string& title = section.Title.Text;
    // emplace leaves the first entry in place and reports the second, for levels and required
    // sections alike.
    if (!byTitle.emplace(title, &section).second)
      section.Title.Refuse(fmt::format("[{}] is given twice", title));
    if (title.starts_with(LevelPrefix)) {
      // "level 12" gives the id "12".
      const std::string id = title.substr(LevelPrefix.size());
      (content.Levels[id] = ParseLevel(section)).LevelId = id;
    } else if (std::ranges::count(RequiredSections, title) == 0) {
      // A misspelt title is refused here at its own line, rather than showing up as a missing
      // section or not at all.
      section.Title.Refuse(fmt::format("unknown section [{}]", title));
    }
  }
  // This must come before the lookups below: for a missing title, operator[] would insert a null
  // pointer, which is then dereferenced.
  for (const std::string_view title : RequiredSections) {
    if (!byTitle.contains(title)) throw ContentError(fmt::format("no source has the section [{}]", title));
  }

  ParseSettings(content, *byTitle["settings"]);
  content.Settings.SegmentsPlayerSingle = ParseSegments(*byTitle["segments alone"]);
  content.Settings.SegmentsPlayerMulti = ParseSegments(*byTitle["segments versus"]);
  content.Settings.SegmentsBot = ParseSegments(*byTitle["segments bot"]);
  for (const SourceLine& row : RowsOf(*byTitle["smartstacks"])) {
    content.SmartStacks.Segments.push_back(row.Parse(ParseSmartSegment));
  }
  // Only a level's existence is checked here. One may come more than once, and a level that the
  // sequence leaves out is no fault.
  for (const SourceLine& row : RowsOf(*byTitle["sequence"]))
    content.Sequence.Levels.push_back(KnownLevel(content, row));
  return content;
}

}  // namespace plumbay
