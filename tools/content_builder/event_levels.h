// An event's levels pack, read from a folder: level sources in the settings' own `[level id]` sections, and
// the event's sequence as `sequence.json`, written as the live-ops service ships it. Each level goes into the
// package under its id, in the settings package's stored form, with a picture of its board beside it as
// "preview/<id>", drawn from the same rows, so that a preview always shows the board that is played.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/base/files.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay {

// The PNG bytes of an SVG text.
using DrawSvg = std::function<std::string(const std::string& svg)>;

struct EventLevels {
  static constexpr char SequenceFile[] = "sequence.json";
  static constexpr char SequenceName[] = "LiveOpsSequence";
  static constexpr char PreviewFolder[] = "preview";

  std::string Sequence;
  std::map<std::string, LevelConfig> Levels;
  std::map<std::string, std::string> Previews;  // SVG, by level id.

  // Refuses a sequence that names a level without a source, and a source that the sequence leaves out.
  static EventLevels Read(const std::filesystem::path& folder);
  Bytes BuildPackage(const DrawSvg& draw) const;
};

// A board's rows as a small picture in the game's colours: open cells, holes left out, stacks by their top.
std::string DrawBoardPreview(const std::vector<std::string>& rows);

}  // namespace plumbay
