/*
 * Turns a folder of sources into one package file: the game's own content or, with --event-levels,
 * the event levels with a drawn preview of each board. The package is built whole in memory before
 * ReplaceFile is called, so sources that are refused leave the old package as it was. What a build
 * throws is printed to standard error, with a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "modules/zor/packing/run_program.h"
#include "tools/content_builder/event_levels.h"
#include "tools/content_builder/game_content.h"

namespace {

constexpr std::string_view Usage =
    "Usage: plumbay-content SOURCE_FOLDER PACKAGE_FILE\n"
    "       plumbay-content --event-levels SVG_CONVERTER SOURCE_FOLDER PACKAGE_FILE\n";

// The converter reads a file, so each picture passes through one beside the package being written.
plumbay::Bytes BuildEventLevels(const std::filesystem::path& converter, const std::filesystem::path& source,
                                const std::filesystem::path& package) {
  using namespace plumbay;
  const std::filesystem::path drawing = package.string() + ".preview.svg";
  const DrawSvg draw = [&](const std::string& svg) {
    // The temporary stream closes at the end of this statement, so the whole drawing is written
    // before the converter opens it.
    std::ofstream(drawing, std::ios::binary | std::ios::trunc) << svg;
    ProgramResult drawn = RunProgram(converter, {drawing.string()});
    if (!drawn.Succeeded) throw ContentError("Cannot draw a preview of " + source.string());
    return std::move(drawn.Output);
  };
  Bytes bytes = EventLevels::Read(source).BuildPackage(draw);
  std::filesystem::remove(drawing);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plumbay;
  // argc is tested first, so argv[1] is compared only when it exists.
  const bool eventLevels = argc == 5 && std::string_view(argv[1]) == "--event-levels";
  if (argc != 3 && !eventLevels) {
    std::cerr << Usage;
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path package = eventLevels ? argv[4] : argv[2];
    const Bytes bytes =
        eventLevels ? BuildEventLevels(argv[2], argv[3], package) : GameContent::Read(argv[1]).BuildPackage();
    if (const std::error_code error = ReplaceFile(package, bytes)) throw std::system_error(error, package);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
