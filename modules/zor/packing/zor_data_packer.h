// Makes a package of a folder, for content production: it writes the folder's content index and runs the
// zorpacker program over it. Folders are listed in name order, so the same files give the same package.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace plumbay {

class IJsonProvider;

class ZORDataPacker {
 public:
  // With `skipContentFile` the index does not list itself, and so is left out when the package is unpacked.
  explicit ZORDataPacker(std::shared_ptr<const IJsonProvider> jsonProvider, bool skipContentFile = false)
      : _jsonProvider(std::move(jsonProvider)), _skipContentFile(skipContentFile) {}

  // On false, `message` says why. Errors of the file system are thrown.
  bool CreateZorDataContentFileData(const std::filesystem::path& dataPath, std::string& message) const;

  // `packerPath` is the folder that holds the program, and `outputPath` the folder that gets the package.
  bool PackData(const std::filesystem::path& packerPath, const std::filesystem::path& dataPath,
                const std::filesystem::path& outputPath, std::string& message) const;

 private:
  std::shared_ptr<const IJsonProvider> _jsonProvider;
  bool _skipContentFile;
};

}  // namespace plumbay
