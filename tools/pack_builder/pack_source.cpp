/*
 * Walks a pack's folder and gathers entry names and contents, leaving out some files and turning
 * SVG into PNG on the way. Any refusal is thrown, so the caller gets a complete map or none.
 */
#include "tools/pack_builder/pack_source.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

bool IsLeftOut(const fs::path& relative) {
  // Compares the whole relative path, so only the README.md at the top is left out;
  // "art/README.md" is packed.
  if (relative == "README.md") return true;
  // Every part counts, so ".cache/a.json" is left out although its file name has no dot in front.
  for (const fs::path& part : relative) {
    if (part.native().starts_with('.')) return true;
  }
  return false;
}

std::string EntryName(fs::path relative) {
  if (relative.extension() == ".svg") relative.replace_extension(".png");
  return relative.generic_string();
}

std::string ReadEntry(const fs::path& file, const DrawPicture& draw) {
  if (file.extension() == ".svg") return draw(file);
  const std::optional<Bytes> content = ReadFile(file);
  if (!content) throw PackError("Cannot read " + file.string());
  std::string text(AsText(*content));
  if (file.extension() == ".json") {
    try {
      // Parsed only as a check; the text itself goes in unchanged.
      ParseJson(text);
    } catch (const JsonError& fault) {
      throw PackError(file.string() + ": " + fault.what());
    }
  }
  return text;
}

}  // namespace

std::map<std::string, std::string> ReadPackSource(const fs::path& folder, const DrawPicture& draw) {
  if (!fs::is_directory(folder)) throw PackError("No pack folder " + folder.string());
  std::map<std::string, std::string> entries;
  std::map<std::string, fs::path> sources;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    const fs::path relative = item.path().lexically_relative(folder);
    if (!item.is_regular_file() || IsLeftOut(relative)) continue;
    const std::string name = EntryName(relative);
    // Checked before the file is read or drawn. "logo.svg" and "logo.png" both give "logo.png",
    // and `sources` remembers the earlier path so that the message can name both.
    if (const auto [earlier, isNew] = sources.emplace(name, item.path()); !isNew) {
      throw PackError(
          fmt::format("{} and {} both become {}", earlier->second.string(), item.path().string(), name));
    }
    entries.emplace(name, ReadEntry(item.path(), draw));
  }
  if (entries.empty()) throw PackError("Nothing to pack in " + folder.string());
  return entries;
}

}  // namespace plumbay
