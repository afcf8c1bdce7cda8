#pragma once

#include "game/rules/settings/game_settings.h"
#include "tools/content_builder/source_text.h"

namespace plumbay {

// Reads a [level] section, and refuses a board that is not ready for a first drop.
LevelConfig ParseLevel(const SourceSection& section);

// A score or a count: 1 or more.
int ParsePositive(std::string_view text);

}  // namespace plumbay
