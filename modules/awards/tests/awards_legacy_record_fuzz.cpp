// The JSON record of versions before 2.0.0, as the data manager reads it: anything may come out of an old
// store, and whatever is refused must be refused by an exception that the manager catches.
#include <cstdlib>

#include "engine/base/files.h"
#include "modules/awards/award_records.h"
#include "modules/core/json/json_provider.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() {
  const std::string record =
      R"({"VersionStr":"1.5.0","Options":3,"MedalsChallenges":[{"id":"0123","award_type":1,"state":4,)"
      R"("received_timestamp":20230115143000,"award_id":0,"RequiredValue":31,"CurrentValue":31,"Month":1,)"
      R"("Year":2023}],"MedalsEvents":[{"id":"spring","state":4,"FrameType":3}],"IsMigratedTo200":false})";
  return {ToBytes(record), ToBytes("{}"), ToBytes(R"({"MedalsEvents":null})")};
}

void FuzzOne(ByteSpan input) {
  static const LibraryJsonProvider json;
  try {
    const auto record = json.FromJson<awards::AwardsManagerData>(AsText(input));
    // What was read can be stored again.
    (void)json.FromJson<awards::AwardsManagerData>(json.ToJson(record));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): most inputs are refused.
    // The data manager catches any of these, and counts the record as absent.
  }
}

}  // namespace plumbay
