// The resource service's answers, and the CDN list kept from one of them, as the module reads them: each
// input is read as a coord answer, a kept CDN list and a content listing. A refusal is a JsonError, which the
// callers report; anything else thrown is a fault, and what is accepted writes out and reads back alike.
#include <cstdlib>

#include "engine/base/json.h"
#include "modules/core/json/json_provider.h"
#include "modules/ulvas/service/protocol.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/json_input.h"

namespace plumbay {
namespace {

using namespace ulvas;

template <class T>
void ReadBack(const IJsonProvider& json, std::string_view text) {
  const std::optional<T> first = ReadJsonOrNothing<T>(text);
  if (!first) return;
  const std::string written = json.ToJson(*first);
  const std::optional<T> second = ReadJsonOrNothing<T>(written);
  if (!second || json.ToJson(*second) != written) std::abort();
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  return {ToBytes(R"({"errors": [], "success": true, "content": {"cdn": ["http://a/", "http://b/"]}})"),
          ToBytes(R"([{"resource_id": "r", "etag": "e1", "url": "r/1.zip", "expiration_time": 60},)"
                  R"( {"resource_id": "r"}])")};
}

void FuzzOne(ByteSpan input) {
  const std::string_view text = AsText(input);
  const LibraryJsonProvider json;
  ReadBack<CoordResponseModel>(json, text);
  ReadBack<CoordContentResponseModel>(json, text);
  ReadBack<std::optional<std::vector<ResourceResponseModel>>>(json, text);
}

}  // namespace plumbay
