/*
 * Makes bundles and finds packs for tests: given files go through the pack builder's own writer,
 * and a built pack is read from PLUMBAY_PACKS_DIR, as `.zip` or else `.zor`.
 */
#include "tests/bundle_support/make_bundle.h"

#include <stdexcept>

#include "tools/pack_builder/bundle_writer.h"

namespace plumbay {

Bytes MakeBundle(const std::map<std::string, std::string>& files) { return WriteBundle(files); }

Bytes BuiltPack(std::string_view name) {
  const std::filesystem::path folder(PLUMBAY_PACKS_DIR);
  std::filesystem::path file = folder / (std::string(name) + ".zip");
  // A levels pack is a package rather than a bundle.
  if (!std::filesystem::exists(file)) file = folder / (std::string(name) + ".zor");
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("No built pack " + file.string());
  // Without the move, returning `*bytes` would copy the whole pack.
  return std::move(*bytes);
}

}  // namespace plumbay
