/*
 * Turns a folder of level sources and a sequence into the package of an event. Read parses each
 * level, draws its board from the same rows, and then checks the sequence and the sources against
 * each other, so that neither names a level the other lacks. BuildPackage relies on that result:
 * it stores the sequence's text as it was read, and each level with its picture, which the
 * caller's function turns from SVG into image bytes.
 */
#include "tools/content_builder/event_levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/data/serialization/settings_containers.h"
#include "modules/zor/zor_package_writer.h"
#include "tools/content_builder/level_source.h"
#include "tools/content_builder/source_text.h"

namespace plumbay {
namespace {

// The tops' colours, as the board's tiles have them, by the letters of the level sources.
constexpr const char* TileColors[] = {"#FFC93C", "#FF8F3F", "#2FB574", "#F5546A", "#45B4F5", "#9A6BF2",
                                      "#46526A", "#AEDB4B", "#FF94CB", "#5560E0", "#A6ECE8"};
// A cell and its gap make a step of 50, so cells begin at 14, 64, 114 and so on.
constexpr int CellPixels = 44;
constexpr int GapPixels = 6;
constexpr int MarginPixels = 14;

// The space added at the end closes the last cell without a case of its own. Runs of spaces and
// tabs give no empty cells.
std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (const char c : row + ' ') {
    if (c == ' ' || c == '\t') {
      if (!cell.empty()) cells.push_back(std::exchange(cell, {}));
    } else {
      cell += c;
    }
  }
  return cells;
}

// A hole gives no shape, so the background shows through. For a stack the text is searched from
// its end, since the last colour letter is the top: "b1" skips the digit, finds 'b' and takes the
// colour at index 1, #FF8F3F. The cell must hold a letter from 'a' to 'k' once the earlier cases
// are past.
std::string CellPicture(const std::string& cell, int x, int y) {
  const std::string box =
      fmt::format(R"(x="{}" y="{}" width="{}" height="{}" rx="10")", x, y, CellPixels, CellPixels);
  if (cell == "#") return {};
  if (cell == "R" || cell.front() == 'L') return fmt::format(R"(<rect {} fill="#C9D3E1"/>)", box);
  const std::string open = fmt::format(R"(<rect {} fill="#FFFFFF"/>)", box);
  if (cell == ".") return open;
  const char top =
      *std::ranges::find_if(cell.rbegin(), cell.rend(), [](char c) { return c >= 'a' && c <= 'k'; });
  constexpr int Inset = 6;
  return open + fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="8" fill="{}"/>)", x + Inset,
                            y + Inset, CellPixels - 2 * Inset, CellPixels - 2 * Inset, TileColors[top - 'a']);
}

}  // namespace

std::string DrawBoardPreview(const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> cells;
  std::size_t columns = 0;
  for (const std::string& row : rows) {
    cells.push_back(SplitCells(row));
    columns = std::max(columns, cells.back().size());
  }
  // There is one gap fewer than there are cells: three cells take 28 + 132 + 12 = 172 pixels.
  const auto side = [](std::size_t count) {
    return 2 * MarginPixels + static_cast<int>(count) * CellPixels + static_cast<int>(count - 1) * GapPixels;
  };
  // The width follows the longest row; a shorter one just leaves background at its right.
  const int width = side(columns);
  const int height = side(cells.size());
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                  R"(<rect width="{0}" height="{1}" rx="22" fill="#DCE5F0"/>)",
                  width, height);
  for (std::size_t row = 0; row < cells.size(); ++row) {
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      svg +=
          CellPicture(cells[row][column], MarginPixels + static_cast<int>(column) * (CellPixels + GapPixels),
                      MarginPixels + static_cast<int>(row) * (CellPixels + GapPixels));
    }
  }
  return svg + "</svg>";
}

EventLevels EventLevels::Read(const std::filesystem::path& folder) {
  EventLevels content;
  const std::filesystem::path sequenceFile = folder / SequenceFile;
  const std::optional<std::string> sequence = ReadTextFile(sequenceFile);
  if (!sequence) throw ContentError(sequenceFile.string() + ": cannot be read");
  content.Sequence = *sequence;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  }
  // A directory is listed in no set order. Sorting makes the same fault come up first on every
  // machine.
  std::ranges::sort(files);
  for (const std::string& file : files) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) throw ContentError(file + ": cannot be read");
    for (const SourceSection& section : ReadSections(file, *text)) {
      const std::string_view title = section.Title.Text;
      if (!title.starts_with("level ")) section.Title.Refuse("only levels belong in an event's pack");
      const std::string id(title.substr(std::string_view("level ").size()));
      // Checked before the insertion below, which would otherwise replace the earlier level
      // silently. The map spans all the files, so a repeat in another file is found too.
      if (content.Levels.contains(id)) section.Title.Refuse("a second level " + id);
      (content.Levels[id] = ParseLevel(section)).LevelId = id;
      std::vector<std::string> rows;
      for (const SourceLine& line : section.Rows) rows.push_back(line.Text);
      content.Previews[id] = DrawBoardPreview(rows);
    }
  }
  // A set, so a level that the sequence names twice is looked up once.
  std::set<std::string> named;
  try {
    // Parsed only to learn the ids. Broken JSON, a missing key and an id that is not a string all
    // end in the catch below, which adds the file's name.
    const nlohmann::json parsed = nlohmann::json::parse(*sequence, nullptr, true, /*ignore_comments=*/true);
    for (const nlohmann::json& level : parsed.at("Levels")) {
      named.insert(level.at("Id").get<std::string>());
    }
  } catch (const nlohmann::json::exception& fault) {
    throw ContentError(sequenceFile.string() + ": " + fault.what());
  }
  for (const std::string& id : named) {
    if (!content.Levels.contains(id))
      throw ContentError(sequenceFile.string() + ": no source has the level " + id);
  }
  for (const auto& [id, level] : content.Levels) {
    if (!named.contains(id))
      throw ContentError(folder.string() + ": the sequence leaves out the level " + id);
  }
  return content;
}

Bytes EventLevels::BuildPackage(const DrawSvg& draw) const {
  ZorPackageWriter package;
  package.AddResource(SequenceName, AsBytes(Sequence));
  // The map goes by id, so entries are added in the same order whatever files they came from. Each
  // level needs a preview under its id, as Read leaves it; at() throws without one.
  for (const auto& [id, level] : Levels) {
    package.AddResource(id, LevelConfigGeneratedContainer::SerializeContainer(level));
    package.AddResource(std::string(PreviewFolder) + "/" + id, AsBytes(draw(Previews.at(id))));
  }
  return package.Build();
}

}  // namespace plumbay
