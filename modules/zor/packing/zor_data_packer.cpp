/*
 * Walks a folder into an index of categories and resources, writes it as JSON into that same
 * folder, and has an external program pack the two. Packing builds on indexing: the index is
 * written first, and the program is looked for after that. Wrong input comes back as false with a
 * message, while file system errors are thrown.
 */
#include "modules/zor/packing/zor_data_packer.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "modules/core/json/json_provider.h"
#include "modules/zor/packing/data_utils.h"
#include "modules/zor/packing/run_program.h"
#include "modules/zor/zor_content_data.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PackerFileName = "zorpacker";

std::vector<fs::directory_entry> ListByName(const fs::path& folder) {
  std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  return entries;
}

// Nothing for a name that begins with its only dot.
std::optional<ZorContentResource> ResourceFor(const fs::path& relativeFile) {
  // ".hidden" is left out, but ".a.txt" stays in, as its last dot is not at 0.
  if (relativeFile.filename().native().rfind('.') == 0) return std::nullopt;
  // "z.json.json" has the extension ".json" and becomes "z"; "a.txt/b.txt" becomes "a/b".
  const std::string extension = relativeFile.extension();
  const std::string path = relativeFile.generic_string();
  // The extension goes wherever it occurs, in folder names too. Existing packages are named that way.
  return ZorContentResource{.Name = extension.empty() ? path : Replace(path, extension, ""),
                            .Path = "/" + path};
}

// Lists a folder's files first and then goes down into its subfolders, so a parent's category and
// resources stand before those of its children.
void HandleDirectory(const fs::path& root, const fs::path& relativeFolder, ZorContentData& index) {
  const std::vector<fs::directory_entry> entries = ListByName(root / relativeFolder);
  ZorContentCategory category{.Category = relativeFolder.generic_string()};
  for (const fs::directory_entry& entry : entries) {
    const fs::path relativeFile = relativeFolder / entry.path().filename();
    // An index left by an earlier run is passed over, but at the root alone:
    // "sub/zor_content.json" is an ordinary resource.
    if (entry.is_directory() || relativeFile == ZorContentFile) continue;
    // Counted before the name is judged, so ".hidden" adds to the count without becoming a
    // resource.
    ++category.Count;
    if (auto resource = ResourceFor(relativeFile)) index.Resources.push_back(std::move(*resource));
  }
  index.Categories.push_back(std::move(category));
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_directory()) HandleDirectory(root, relativeFolder / entry.path().filename(), index);
  }
}

// Only the file's own name counts: in a folder named after the program, any file would match by its path.
std::optional<fs::path> GetPackerScriptPath(const fs::path& folder) {
  for (const fs::directory_entry& entry : ListByName(folder)) {
    if (!entry.is_directory() && Contains(entry.path().filename().native(), PackerFileName))
      return entry.path();
  }
  return std::nullopt;
}

bool Fail(std::string& message, std::string reason) {
  message = std::move(reason);
  return false;
}

}  // namespace

bool ZORDataPacker::CreateZorDataContentFileData(const fs::path& dataPath, std::string& message) const {
  message.clear();
  if (!fs::is_directory(dataPath)) return Fail(message, "Wrong ZorData Directory");

  ZorContentData index{.PackageName = DataUtils::GetDirectoryName(dataPath), .Compress = true};
  // Added here because the walk skips it. The file itself need not exist yet.
  if (!_skipContentFile) index.Resources.push_back(*ResourceFor(ZorContentFile));
  HandleDirectory(dataPath, "", index);

  const fs::path file = dataPath / ZorContentFile;
  if (const std::error_code error = WriteFile(file, AsBytes(_jsonProvider->ToJson(index)))) {
    throw std::system_error(error, file.string());
  }
  return true;
}

bool ZORDataPacker::PackData(const fs::path& packerPath, const fs::path& dataPath, const fs::path& outputPath,
                             std::string& message) const {
  // Also clears `message`. The index stays in the data folder even if a later check fails.
  if (!CreateZorDataContentFileData(dataPath, message)) return false;
  if (!fs::is_directory(packerPath)) return Fail(message, "Wrong ZorPacker Directory");
  const std::optional<fs::path> packer = GetPackerScriptPath(packerPath);
  if (!packer) return Fail(message, "Can't Find ZorPacker");
  if (outputPath.empty()) return Fail(message, "Output directory was not selected");

  const ProgramResult result =
      RunProgram(*packer, {"-i", dataPath, "-o", outputPath, "-c", dataPath / ZorContentFile});
  // What the program printed is the reason given when it fails.
  return result.Succeeded || Fail(message, result.Output);
}

}  // namespace plumbay
