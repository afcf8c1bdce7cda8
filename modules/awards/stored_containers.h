// The bytes of "ModuleData" and of the exchange blob: serializer containers of version 1, whose container
// ids, class ids and field indices are fixed by files already on devices.
#pragma once

#include "modules/awards/award_records.h"
#include "modules/awards/strict_containers.h"

namespace plumbay::MirelSerializer {

// The six values that every stored award has, at the same indices in both kinds.
inline constexpr std::tuple AwardFields{
    Field(1, &awards::AbstractAwardModel::AwardIdField),
    Field(2, &awards::AbstractAwardModel::AwardTypeField),
    Field(3, &awards::AbstractAwardModel::AwardStateField),
    Field(4, &awards::AbstractAwardModel::ReceivedTimestampField),
    Field(5, &awards::AbstractAwardModel::IsWatchedField),
    Field(6, &awards::AbstractAwardModel::IsSyncRequiredField),
};

// Indices 7 and 8 continue after the six shared ones. A field added to AwardFields under either
// number would collide with these, so a new shared field needs an index free in both award kinds.
template <>
struct Table<awards::AwardChallengeModel> : RecordTable<awards::AwardChallengeModel, 20> {
  static constexpr std::tuple Fields =
      std::tuple_cat(AwardFields, std::tuple{
                                      Field(7, &awards::AwardChallengeModel::RequiredValue),
                                      Field(8, &awards::AwardChallengeModel::CurrentValue),
                                  });
};

// An event award stores nothing beyond the shared six, but keeps its own class id, 21 against 20
// for a challenge.
template <>
struct Table<awards::AwardEventModel> : RecordTable<awards::AwardEventModel, 21> {
  static constexpr std::tuple Fields = AwardFields;
};

template <>
struct Table<awards::AwardsDataModel> : RecordTable<awards::AwardsDataModel, 1> {
  using Model = awards::AwardsDataModel;
  // Indices count within one class, so they may repeat those of the award tables. The two lists go
  // through SharedRecords: a single empty item throws and fails the whole read, instead of leaving
  // a list with a hole in it.
  static constexpr std::tuple Fields{
      Field(1, &Model::VersionStr),
      Field(2, &Model::OptionsField),
      Field(3, &Model::IsChallengesMigrated),
      Field(4, &Model::IsEventsMigrated),
      Field(5, &Model::IsDataMigratedFromLegacy),
      Field(6, &Model::IsDataMigratedToAwardsApi),
      Field(7, &Model::TotalUnwatched),
      awards::SharedRecords<List<awards::AwardChallengeModel>>(8, &Model::ChallengeModels),
      awards::SharedRecords<List<awards::AwardEventModel>>(9, &Model::EventModels),
  };
};

template <>
struct Table<awards::AwardsSyncData> : RecordTable<awards::AwardsSyncData, 2> {
  // The stored type is spelled out because the widths are part of the format: 32-bit keys and
  // 64-bit values. The entries are plain numbers, not shared records, so they need no check for
  // empty items.
  static constexpr std::tuple Fields{
      Field<Dictionary<std::uint32_t, std::uint64_t>>(1, &awards::AwardsSyncData::ChallengeAwardsDict),
      Field<Dictionary<std::uint32_t, std::uint64_t>>(2, &awards::AwardsSyncData::EventAwardsDict),
  };
};

}  // namespace plumbay::MirelSerializer

namespace plumbay::awards {

using AwardsDataModelGeneratedContainer =
    MirelSerializer::GeneratedContainer<AwardsDataModel, 10, MirelSerializer::Generation::V1>;
using AwardsSyncDataGeneratedContainer =
    MirelSerializer::GeneratedContainer<AwardsSyncData, 11, MirelSerializer::Generation::V1>;

// Writing may throw at the serializer's limits; reading never throws.
struct AwardsDataModelsSerializer {
  // The record's type picks the overload and with it the container id: 10 for the module's data,
  // 11 for the sync data.
  static Bytes Serialize(const AwardsDataModel& data) {
    return AwardsDataModelGeneratedContainer::SerializeContainer(data);
  }
  static Bytes Serialize(const AwardsSyncData& data) {
    return AwardsSyncDataGeneratedContainer::SerializeContainer(data);
  }
  // On failure data is set to null, whatever it held before. A caller that wants to keep its
  // current record must read into a separate pointer and swap it in after true.
  static bool TryDeserialize(ByteSpan bytes, std::shared_ptr<AwardsDataModel>& data) {
    return TryReadContainer<AwardsDataModelGeneratedContainer>(bytes, data);
  }
  static bool TryDeserialize(ByteSpan bytes, std::shared_ptr<AwardsSyncData>& data) {
    return TryReadContainer<AwardsSyncDataGeneratedContainer>(bytes, data);
  }
};

}  // namespace plumbay::awards
