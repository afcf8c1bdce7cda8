// The content service's answers reach the module as any bytes at all: each input is read as the CDN list,
// the month catalogue and the server's month, as the backend reads them, and every catalogue entry is
// validated. A refusal is a JsonError, which the backend reports; anything else thrown is a fault.
#include "engine/base/json.h"
#include "engine/platform/native_bridge.h"
#include "modules/core/json/json_provider.h"
#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/json_input.h"
#include "tests/native_support/scripted_stand_in.h"

namespace plumbay {
namespace {}  // namespace

std::vector<Bytes> FuzzSeeds() {
  return {ToBytes(R"({"success": true, "content": {"cdn": ["http://a/", "http://b/"]}, "errors": []})"),
          ToBytes(R"([{"date": "3_2024", "dc_path": "dc/3_2024.zor", "updated_at": "v1", "award_id": 7},)"
                  R"( null, {"date": "13_2024", "updated_at": "a/b"}])"),
          ToBytes(R"({"month": 3, "year": 2024})")};
}

void FuzzOne(ByteSpan input) {
  // Refused entries are reported to analytics, which needs something to answer native calls.
  static const std::shared_ptr<ScriptedStandIn> native = [] {
    auto host = std::make_shared<ScriptedStandIn>();
    NativeBridge::SetHost(host);
    return host;
  }();
  // It keeps every call, and a run has millions of inputs.
  native->Forget();
  const std::string_view text = AsText(input);
  const auto json = std::make_shared<LibraryJsonProvider>();
  if (const auto cdn = ReadJsonOrNothing<std::optional<CdnResponse>>(text); cdn && *cdn && (*cdn)->content)
    (void)(*cdn)->content->cdn;
  if (const auto entries = ReadJsonOrNothing<std::vector<std::shared_ptr<DailyChallengeContent>>>(text)) {
    const DailyChallengeBackendApi api(DailyChallengeSettingsValues{}, json, nullptr, nullptr);
    std::vector<DailyChallengeContent> valid;
    for (const auto& entry : *entries) {
      if (api.ValidateContent(entry.get())) valid.push_back(*entry);
    }
    SortContents(valid);
  }
  if (const auto time = ReadJsonOrNothing<std::optional<ServerTime>>(text))
    DailyChallengeBackendApi::VerifyServerTimeValid(*time);
}

}  // namespace plumbay
