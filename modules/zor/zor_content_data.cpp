#include "modules/zor/zor_content_data.h"

#include "engine/base/files.h"
#include "engine/base/type_table.h"

namespace plumbay {

void ZorContentCategory::Describe(TypeBuilder<ZorContentCategory>& type) {
  type.Field("category", &ZorContentCategory::Category).Field("count", &ZorContentCategory::Count);
}

void ZorContentResource::Describe(TypeBuilder<ZorContentResource>& type) {
  type.Field("name", &ZorContentResource::Name).Field("path", &ZorContentResource::Path);
}

std::string ZorContentResource::RelativePath() const {
  if (!Path.starts_with('/') || !StaysInsideFolder(Path.substr(1))) {
    throw std::runtime_error("The path of a resource leads out of its folder: " + Path);
  }
  return std::filesystem::path(Path.substr(1)).lexically_normal();
}

void ZorContentData::Describe(TypeBuilder<ZorContentData>& type) {
  type.Field("package_name", &ZorContentData::PackageName)
      .Field("compress", &ZorContentData::Compress)
      .Field("categories", &ZorContentData::Categories)
      .Field("resources", &ZorContentData::Resources);
}

}  // namespace plumbay
