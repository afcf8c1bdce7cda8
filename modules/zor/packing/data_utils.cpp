/*
 * Takes paths apart as plain text, apart from a folder's own name, which needs the path made
 * absolute and normal first.
 */
#include "modules/zor/packing/data_utils.h"

namespace plumbay::DataUtils {

std::string GetDirectoryName(const std::filesystem::path& directory) {
  // Adding an empty part turns "/p/pack" and "/p/pack/." alike into "/p/pack/" once normal, and
  // the parent of that ends in "pack".
  return (std::filesystem::absolute(directory) / "").lexically_normal().parent_path().filename();
}

std::pair<std::string, std::string> SeparatePath(std::string_view path) {
  if (path.size() < 2) return {};
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::string ToAssetsPath(std::string_view path) {
  const std::size_t start = path.find("Assets/");
  return std::string(start == std::string_view::npos ? path : path.substr(start));
}

}  // namespace plumbay::DataUtils
