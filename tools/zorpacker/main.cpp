// Packs the files that a content index lists. ZORDataPacker writes the index and runs this program, and shows
// its standard output when it fails, so errors go there.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/type_table.h"
#include "modules/zor/zor_content_data.h"
#include "modules/zor/zor_package_writer.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

Bytes ReadOrThrow(const fs::path& file) {
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  // The move is needed: *bytes is not a plain local variable, so returning it would copy the
  // file's contents.
  return std::move(*bytes);
}

// Reads and adds everything before the package file is touched, so a missing resource ends the run
// with no half-written package.
void Pack(const fs::path& input, const fs::path& output, const fs::path& indexFile) {
  const Bytes indexText = ReadOrThrow(indexFile);
  const auto index = FromJsonText<ZorContentData>(AsText(indexText));
  // The name is joined to the output folder below, where a slash, as in "../p", could lead
  // elsewhere.
  if (index.PackageName.empty() || index.PackageName.find('/') != std::string::npos) {
    throw std::runtime_error("package_name is not a file name: '" + index.PackageName + "'");
  }

  ZorPackageWriter writer(index.Compress ? ZORDataType::Compressed : ZORDataType::Uncompressed);
  // The counts come from the index as given; they are not checked here against the resources that
  // follow.
  for (const ZorContentCategory& category : index.Categories)
    writer.AddCategory(category.Category, category.Count);
  // The index goes in as the bytes that were read, not as JSON written anew from the parsed data.
  writer.AddResource(ZorContentName, indexText);
  for (const ZorContentResource& resource : index.Resources) {
    const std::string path = resource.RelativePath();
    // An index that lists itself is skipped here, since it was added above and would otherwise go
    // in twice.
    if (path != ZorContentFile) writer.AddResource(resource.Name, ReadOrThrow(input / path));
  }

  const fs::path package = output / (index.PackageName + ".zor");
  // Build finishes before ReplaceFile is called, so an exception from it leaves any earlier
  // package in place.
  if (const std::error_code error = ReplaceFile(package, writer.Build())) {
    throw std::system_error(error, package.string());
  }
}

}  // namespace
}  // namespace plumbay

int main(int argc, char** argv) {
  std::string input;
  std::string output;
  std::string indexFile;
  CLI::App options("Packs a folder into <package_name>.zor.", "zorpacker");
  options.add_option("-i", input, "The folder to pack")->required();
  options.add_option("-o", output, "The folder that gets the package")->required();
  options.add_option("-c", indexFile, "The content index, zor_content.json")->required();
  try {
    options.parse(argc, argv);
    plumbay::Pack(input, output, indexFile);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too, and exit gives 0 for it. Both streams are standard
    // output because the calling program shows only that.
    return options.exit(error, std::cout, std::cout);
  } catch (const std::exception& error) {
    std::cout << "zorpacker: " << error.what() << '\n';
    return 1;
  }
}
