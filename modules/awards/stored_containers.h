// The bytes of "ModuleData" and of the exchange blob: serializer containers of version 1, whose container
// ids, class ids and field indices are fixed by files already on devices.
#pragma once

#include "modules/awards/award_records.h"
#include "modules/awards/strict_containers.h"

namespace plumbay::MirelSerializer {

template <>
struct Table<awards::AwardChallengeModel> {
  using Award = awards::AbstractAwardModel;
  static constexpr std::uint8_t ClassId = 20;
  static constexpr std::string_view Name = "AwardChallengeModel";
  static constexpr std::tuple Fields{
      Field(1, &Award::AwardIdField),
      Field(2, &Award::AwardTypeField),
      Field(3, &Award::AwardStateField),
      Field(4, &Award::ReceivedTimestampField),
      Field(5, &Award::IsWatchedField),
      Field(6, &Award::IsSyncRequiredField),
      Field(7, &awards::AwardChallengeModel::RequiredValue),
      Field(8, &awards::AwardChallengeModel::CurrentValue),
  };
};

template <>
struct Table<awards::AwardEventModel> {
  using Award = awards::AbstractAwardModel;
  static constexpr std::uint8_t ClassId = 21;
  static constexpr std::string_view Name = "AwardEventModel";
  static constexpr std::tuple Fields{
      Field(1, &Award::AwardIdField),    Field(2, &Award::AwardTypeField),
      Field(3, &Award::AwardStateField), Field(4, &Award::ReceivedTimestampField),
      Field(5, &Award::IsWatchedField),  Field(6, &Award::IsSyncRequiredField),
  };
};

template <>
struct Table<awards::AwardsDataModel> {
  using Model = awards::AwardsDataModel;
  static constexpr std::uint8_t ClassId = 1;
  static constexpr std::string_view Name = "AwardsDataModel";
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
struct Table<awards::AwardsSyncData> {
  static constexpr std::uint8_t ClassId = 2;
  static constexpr std::string_view Name = "AwardsSyncData";
  static constexpr std::tuple Fields{
      Field(1, &awards::AwardsSyncData::ChallengeAwardsDict),
      Field(2, &awards::AwardsSyncData::EventAwardsDict),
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
  static Bytes Serialize(const AwardsDataModel& data) {
    return AwardsDataModelGeneratedContainer::SerializeContainer(data);
  }
  static Bytes Serialize(const AwardsSyncData& data) {
    return AwardsSyncDataGeneratedContainer::SerializeContainer(data);
  }
  static bool TryDeserialize(ByteSpan bytes, std::shared_ptr<AwardsDataModel>& data) {
    return TryReadContainer<AwardsDataModelGeneratedContainer>(bytes, data);
  }
  static bool TryDeserialize(ByteSpan bytes, std::shared_ptr<AwardsSyncData>& data) {
    return TryReadContainer<AwardsSyncDataGeneratedContainer>(bytes, data);
  }
};

}  // namespace plumbay::awards
