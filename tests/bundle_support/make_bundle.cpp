#include "tests/bundle_support/make_bundle.h"

#include <stdexcept>

#include "tools/pack_builder/bundle_writer.h"

namespace plumbay {

Bytes MakeBundle(const std::map<std::string, std::string>& files) { return WriteBundle(files); }

Bytes BuiltPack(std::string_view name) {
  const std::filesystem::path file = std::filesystem::path(PLUMBAY_PACKS_DIR) / (std::string(name) + ".zip");
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("No built pack " + file.string());
  return std::move(*bytes);
}

}  // namespace plumbay
