/*
 * Feeds arbitrary bytes to the readers of the awards containers, two stored kinds through
 * AwardsDataModelsSerializer and four wire kinds through AwardsSystemSerializer. FuzzOne tries the
 * same input as each of the six. A refused read is a good outcome, but a record that is accepted
 * must be writable again, and RoundTrip aborts when it is not. FuzzSeeds gives the fuzzer one
 * valid container of each kind to start from.
 */
#include <cstdlib>

#include "modules/awards/stored_containers.h"
#include "modules/awards/wire_models.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/native_support/scripted_stand_in.h"

namespace plumbay {
namespace {

using namespace awards;

// Each list has one entry, so that the seed covers the nested models as well as the record around
// them.
AwardsDataModel StoredSeed() {
  AwardsDataModel data;
  data.VersionStr = "2.0.4";
  data.ChallengeModels.emplace({std::make_shared<AwardChallengeModel>()});
  data.EventModels.emplace({std::make_shared<AwardEventModel>()});
  return data;
}

AwardsCatalogResponseModel CatalogueSeed() {
  auto meta = std::make_shared<AwardsCatalogAwardMetaModel>();
  meta->award_id = 3;
  meta->type = "dc";
  meta->uiParams = std::map<std::string, std::string>{{"dc_month", "03"}};
  auto entry = std::make_shared<AwardsCatalogResponseAwardModel>();
  entry->res = "awards/3";
  entry->crc = std::vector<uint32_t>{1, 2};
  entry->meta = meta;
  AwardsCatalogResponseModel catalogue;
  catalogue.cdn = std::vector<std::string>{"http://cdn"};
  catalogue.content.emplace({entry});
  return catalogue;
}

// Reads the bytes as one container and, when they are accepted, writes the record again.
template <class Read, class Write>
void RoundTrip(ByteSpan input, Read read, Write write) {
  // A null record means that the bytes were refused, and there is nothing to write.
  if (auto record = read(input)) {
    try {
      write(*record);
    } catch (const std::exception&) {
      // Only the serializer's length limits may refuse a record that was read; none fits in a fuzz input.
      std::abort();
    }
  }
}

// The outcome is passed on as the pointer alone; RoundTrip takes a null one for a refusal.
template <class Model>
std::shared_ptr<Model> ReadWire(ByteSpan input) {
  std::shared_ptr<Model> model;
  AwardsSystemSerializer::TryDeserialize(input, model);
  return model;
}

template <class Model>
std::shared_ptr<Model> ReadStored(ByteSpan input) {
  std::shared_ptr<Model> model;
  AwardsDataModelsSerializer::TryDeserialize(input, model);
  return model;
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  AwardsSyncData sync;
  sync.ChallengeAwardsDict = AwardsSyncData::Times{{1, 2}, {0, 3}};
  UserAwardsResponseModel user;
  user.awards.emplace(
      {std::make_shared<UserAwardsResponseAwardModel>(UserAwardsResponseAwardModel{5, "dc", 9})});
  AwardsMigrationResponseModel migrated;
  migrated.awards.emplace(
      {std::make_shared<AwardsMigrationResponseAwardModel>(AwardsMigrationResponseAwardModel{4, "0323"})});
  UserClaimedAwardsModel claimed;
  claimed.awards.emplace({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{7, 300})});
  return {AwardsDataModelsSerializer::Serialize(StoredSeed()), AwardsDataModelsSerializer::Serialize(sync),
          AwardsSystemSerializer::Serialize(CatalogueSeed()),  AwardsSystemSerializer::Serialize(user),
          AwardsSystemSerializer::Serialize(migrated),         AwardsSystemSerializer::Serialize(claimed)};
}

void FuzzOne(ByteSpan input) {
  // Refused reads are reported to analytics, which needs something to answer native calls.
  static const std::shared_ptr<ScriptedStandIn> native = [] {
    // Runs on the first input only; the static keeps the host for the rest of the run.
    auto host = std::make_shared<ScriptedStandIn>();
    NativeBridge::SetHost(host);
    return host;
  }();
  // It keeps every call, and a run has millions of inputs.
  native->Forget();
  // Generic lambdas, so that one writer for each serializer fits the different record types passed
  // with it.
  const auto stored = [](const auto& record) { AwardsDataModelsSerializer::Serialize(record); };
  const auto wire = [](const auto& record) { AwardsSystemSerializer::Serialize(record); };
  RoundTrip(input, ReadStored<AwardsDataModel>, stored);
  RoundTrip(input, ReadStored<AwardsSyncData>, stored);
  RoundTrip(input, ReadWire<AwardsCatalogResponseModel>, wire);
  RoundTrip(input, ReadWire<UserAwardsResponseModel>, wire);
  RoundTrip(input, ReadWire<UserClaimedAwardsModel>, wire);
  RoundTrip(input, ReadWire<AwardsMigrationResponseModel>, wire);
}

}  // namespace plumbay
