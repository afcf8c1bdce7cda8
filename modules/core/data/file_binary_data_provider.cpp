/*
 * Stores raw bytes in files below a base folder chosen by data type. Each operation first checks
 * that the key stays inside that folder, since keys are joined to the path as they are.
 */
#include "modules/core/data/file_binary_data_provider.h"

#include "engine/base/format.h"
#include "modules/core/application/application_utils.h"

namespace plumbay {
namespace {

std::filesystem::path BaseFolderOf(FileDataType dataType) {
  switch (dataType) {
    case FileDataType::GameSave:
      return ApplicationUtils::SaveDirectory();
    case FileDataType::GameContent:
      return ApplicationUtils::GameResources();
    case FileDataType::OpsSave:
      return ApplicationUtils::OpsSaveDirectory();
    case FileDataType::OpsContent:
      return ApplicationUtils::OpsResources();
  }
  throw std::invalid_argument(Format("There is no save path for type: {0}", static_cast<int>(dataType)));
}

}  // namespace

FileBinaryDataProvider::FileBinaryDataProvider(FileDataType dataType, const std::filesystem::path& subfolder)
    : _path(BaseFolderOf(dataType) / subfolder) {}

std::optional<Bytes> FileBinaryDataProvider::GetData(const std::string& key) const {
  return StaysInsideFolder(key) ? ReadDataFile(_path / key, "[data]").Content : std::nullopt;
}

bool FileBinaryDataProvider::SaveData(const std::string& key, ByteSpan data) {
  // ReplaceFile reports an error, so the negation makes success true. A key that leaves the folder
  // gives false before anything is written.
  return StaysInsideFolder(key) && !ReplaceFile(_path / key, data);
}

bool FileBinaryDataProvider::RemoveData(const std::string& key) {
  if (!StaysInsideFolder(key)) return false;
  return !RemoveEntry(_path / key);
}

std::filesystem::path FileBinaryDataProvider::GetSaveKey(const std::string& key) const {
  // A path has no value to spare for failure, so this throws where the other calls return false or
  // nothing.
  if (!StaysInsideFolder(key)) throw std::invalid_argument(Format("The key \"{0}\" leaves its folder", key));
  return _path / key;
}

}  // namespace plumbay
