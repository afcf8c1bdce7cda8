// Each input is read as an answer of the tournament server, first and follow-up, and what is accepted is
// written and read back; and as each stored record of the module.
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "modules/tournaments/protocol/response_builder.h"
#include "modules/tournaments/storage/event_progress.h"
#include "modules/tournaments/storage/manager_data.h"
#include "modules/tournaments/storage/saved_games.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

// The first seed is a full answer with a null among its achievements; the second ends one
// tournament as "not.found" and brings another in the same answer.
std::vector<Bytes> FuzzSeeds() {
  return {
      ToBytes(
          R"({"username":"ann","application":{"has_max_score":true},"tournament":{"uuid":"t1","timezone":2,)"
          R"("info":{"name":"n","ulvas":"b","start_time":1,"end_time":2,"trophies":[{"award":"7",)"
          R"("type":"total_score","medal":"gold","max_place":1}]},"scores":[{"u":"a","p":true,"ms":1,)"
          R"("mt":2,"ts":3,"tt":4}],"achievements":[null,{"trophy":"x","award":"1","type":"max_score",)"
          R"("medal":"silver","claimed_at":1700000000}]}})"),
      ToBytes(R"({"tournament_result":{"uuid":"t1","status":"not.found"},"tournament":{"uuid":"t2"}})")};
}

namespace {

// What was written reads back alike.
void ReadStoredResults(const std::string& text) {
  try {
    const auto results = ReadSavedGameResults(text);
    // Results that were present must still be present after a round trip, and absent ones absent;
    // the contents are not compared.
    if (ReadSavedGameResults(WriteSavedGameResults(results)).has_value() != results.has_value()) std::abort();
  } catch (const JsonError&) {
    // JsonError is the expected refusal of bad text. Any other exception leaves the function and
    // stops the run.
    return;
  }
}

void ReadStoredProgress(const std::string& text) {
  try {
    ReadEventProgress(WriteEventProgress(ReadEventProgress(text)));
  } catch (const JsonError&) {
    return;
  }
}

}  // namespace

void FuzzOne(ByteSpan input) {
  const std::string text(AsText(input));
  const auto first = SingleResponseBuilder::BuildResponseData(text, nullptr);
  const BackendSingleResponse none;
  // A follow-up is read against the answer before it; when the input was refused as a first
  // answer, an empty response takes that place, so this path runs for each input.
  const auto later = SingleResponseBuilder::BuildResponseData(text, first ? first.get() : &none);
  for (const auto& accepted : {first, later}) {
    // An accepted answer is written out and read again with itself as the previous one.
    if (accepted) SingleResponseBuilder::BuildResponseData(WriteSingleResponse(*accepted), accepted.get());
  }
  ReadStoredResults(text);
  ReadStoredProgress(text);
  try {
    ReadLastRequestData(text);
  } catch (const JsonError&) {
    return;
  }
}

}  // namespace plumbay
