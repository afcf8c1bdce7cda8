// Builds a bundle from a pack's source folder. Run by the build for every pack under content/packs.
#include <CLI/CLI.hpp>
#include <iostream>

#include "modules/zor/packing/run_program.h"
#include "tools/pack_builder/bundle_writer.h"
#include "tools/pack_builder/pack_source.h"

int main(int argc, char** argv) {
  using namespace plumbay;
  CLI::App app("Turns a pack's source folder into a bundle.");
  std::string source, bundle, converter = "/usr/bin/rsvg-convert";
  app.add_option("SOURCE_FOLDER", source, "The pack as it is edited")->required();
  app.add_option("BUNDLE_FILE", bundle, "The bundle to write")->required();
  app.add_option("--svg-converter", converter, "The program that draws an SVG file as PNG")
      ->capture_default_str();
  // On bad arguments or --help this macro returns from main with the parser's exit code.
  CLI11_PARSE(app, argc, argv);

  // The converter gets the SVG's path as its one argument, and its output is taken as the PNG, so
  // a replacement must work the same way.
  const DrawPicture draw = [&](const std::filesystem::path& svg) {
    ProgramResult drawn = RunProgram(converter, {svg.string()});
    if (!drawn.Succeeded) throw PackError("Cannot draw " + svg.string());
    return std::move(drawn.Output);
  };
  try {
    // The whole bundle is made in memory before the file is touched, so a pack that is refused
    // leaves an earlier bundle as it was.
    const Bytes bytes = WriteBundle(ReadPackSource(source, draw));
    if (const std::error_code error = ReplaceFile(bundle, bytes)) throw std::system_error(error, bundle);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
