// The bodies of the awards servers' requests and replies, and the stored "Catalog" file, which is a catalogue
// reply kept byte for byte. All are serializer containers of version 1, and the field names are the servers'.
// Accessors give an empty value for an absent one; the fields themselves keep absent apart from empty, as
// the bytes do.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modules/awards/strict_containers.h"

namespace plumbay::awards {

using Texts = std::optional<std::vector<std::string>>;
using TextMap = std::optional<std::map<std::string, std::string>>;

// The body that asks for the catalogue. Both lists are optional, so a list set to empty is a
// different value from one never set.
struct AwardsCatalogRequestModel {
  Texts ab;       // The player's A/B group names.
  Texts content;  // Always sent empty.
};

struct AwardsCatalogAwardMetaModel {
  uint32_t AwardId() const { return award_id; }
  uint32_t SetId() const { return set_id; }
  int16_t Weight() const { return weight; }
  const std::string& Type() const { return type; }
  // Not const, because reading an absent map creates it in the model. Code that holds a const
  // model has to look at the optional field itself.
  const std::map<std::string, std::string>& Localization();
  const std::map<std::string, std::string>& UiParams();

  uint32_t award_id = 0;
  uint32_t set_id = 0;  // 0 is no set.
  int16_t weight = 0;   // Of the awards of one set, only the heaviest is shown.
  std::string type;     // An AwardBackendType name.
  TextMap localization;
  TextMap uiParams;
};

// One award of the catalogue: where its pictures lie and how to check them, with what describes
// the award itself kept apart in `meta`.
struct AwardsCatalogResponseAwardModel {
  const std::string& Res() const { return res; }
  // Of the bundle of a picture kind (0 thumbnail, 1 full screen); 0 when not given.
  uint32_t GetCrc(std::size_t index) const;

  std::string res;  // The folder of the award's pictures below a content server.
  // Indexed by picture kind. The list may be absent or shorter than the kinds, so read it through
  // GetCrc, which covers both cases.
  std::optional<std::vector<uint32_t>> crc;
  uint8_t version = 0;  // Not read.
  // A pointer, so it can be null; test it before use.
  std::shared_ptr<AwardsCatalogAwardMetaModel> meta;
};

// The catalogue reply. An award's picture folder, `res`, is relative to the servers in `cdn`, so
// the two lists are of use only together.
struct AwardsCatalogResponseModel {
  const std::vector<std::string>& Cdn();
  // The list is never absent, but its entries are pointers, and a null one is not filtered out
  // here. The same holds for the other Awards() lists below.
  const std::vector<std::shared_ptr<AwardsCatalogResponseAwardModel>>& Content();

  Texts cdn;
  std::optional<std::vector<std::shared_ptr<AwardsCatalogResponseAwardModel>>> content;
};

struct UserAwardsResponseAwardModel {
  uint32_t id = 0;
  std::string type;
  uint64_t obtained_at = 0;  // Seconds, as the server keeps them.
};

// The player's awards together with the mark of that state. Keep the mark with the list it came
// with.
struct UserAwardsResponseModel {
  const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& Awards();

  std::optional<std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>> awards;
  int64_t timestamp = 0;  // The server's sync mark, sent back unchanged.
};

// Has no type, unlike an award in the server's reply, so the type has to come from elsewhere by
// id.
struct UserClaimedAwardModel {
  uint32_t id = 0;
  uint64_t obtained_at = 0;
};

struct UserClaimedAwardsModel {
  const std::vector<std::shared_ptr<UserClaimedAwardModel>>& Awards();

  std::optional<std::vector<std::shared_ptr<UserClaimedAwardModel>>> awards;
};

struct AwardsMigrationRequestModel {
  Texts legacy_awards_ids;
};

// One pair of ids, new and legacy. Since each entry carries the legacy id, it can be matched to
// the request without relying on the order of the reply.
struct AwardsMigrationResponseAwardModel {
  uint32_t award_id = 0;
  std::string legacy_award_id;
};

struct AwardsMigrationResponseModel {
  const std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>& Awards();

  std::optional<std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>> awards;
};

}  // namespace plumbay::awards

namespace plumbay::MirelSerializer {

// clang-format off
template <>
struct Table<awards::AwardsCatalogRequestModel> : RecordTable<awards::AwardsCatalogRequestModel, 1> {
  using M = awards::AwardsCatalogRequestModel;
  // Each Field ties a number in the data to a member. The numbers, not the order of members in the
  // struct, are the format: changing one breaks the exchange with the servers. Vectors name their
  // element type through Array.
  static constexpr std::tuple Fields{Field<Array<std::string>>(1, &M::ab), Field<Array<std::string>>(2, &M::content)};
};

template <>
struct Table<awards::AwardsCatalogAwardMetaModel> : RecordTable<awards::AwardsCatalogAwardMetaModel, 5> {
  using M = awards::AwardsCatalogAwardMetaModel;
  // The maps go without an explicit type, unlike the vectors in the other tables.
  static constexpr std::tuple Fields{Field(1, &M::award_id), Field(2, &M::set_id), Field(3, &M::weight),
                                     Field(4, &M::type), Field(5, &M::localization), Field(6, &M::uiParams)};
};

template <>
struct Table<awards::AwardsCatalogResponseAwardModel> : RecordTable<awards::AwardsCatalogResponseAwardModel, 4> {
  using M = awards::AwardsCatalogResponseAwardModel;
  // `version` stays listed although nothing uses it, so that its number 3 remains taken and `meta`
  // remains 4. A single nested record goes through SharedRecord, a list of them through
  // SharedRecords.
  static constexpr std::tuple Fields{Field(1, &M::res), Field<Array<std::uint32_t>>(2, &M::crc),
                                     Field(3, &M::version), awards::SharedRecord(4, &M::meta)};
};

template <>
struct Table<awards::AwardsCatalogResponseModel> : RecordTable<awards::AwardsCatalogResponseModel, 3> {
  using M = awards::AwardsCatalogResponseModel;
  // This table also describes the stored "Catalog" file, so a changed number would affect files
  // already on disk as well as replies.
  static constexpr std::tuple Fields{
      Field<Array<std::string>>(1, &M::cdn),
      awards::SharedRecords<Array<awards::AwardsCatalogResponseAwardModel>>(2, &M::content)};
};

template <>
struct Table<awards::UserAwardsResponseAwardModel> : RecordTable<awards::UserAwardsResponseAwardModel, 9> {
  using M = awards::UserAwardsResponseAwardModel;
  // `obtained_at` is field 3 here but field 2 in UserClaimedAwardModel, which has no type; the two
  // layouts cannot stand in for each other.
  static constexpr std::tuple Fields{Field(1, &M::id), Field(2, &M::type), Field(3, &M::obtained_at)};
};

template <>
struct Table<awards::UserAwardsResponseModel> : RecordTable<awards::UserAwardsResponseModel, 6> {
  using M = awards::UserAwardsResponseModel;
  // The mark is field 2 beside the list, not part of any award.
  static constexpr std::tuple Fields{
      awards::SharedRecords<Array<awards::UserAwardsResponseAwardModel>>(1, &M::awards),
      Field(2, &M::timestamp)};
};

template <>
struct Table<awards::UserClaimedAwardModel> : RecordTable<awards::UserClaimedAwardModel, 11> {
  using M = awards::UserClaimedAwardModel;
  static constexpr std::tuple Fields{Field(1, &M::id), Field(2, &M::obtained_at)};
};

template <>
struct Table<awards::UserClaimedAwardsModel> : RecordTable<awards::UserClaimedAwardsModel, 7> {
  using M = awards::UserClaimedAwardsModel;
  static constexpr std::tuple Fields{awards::SharedRecords<Array<awards::UserClaimedAwardModel>>(1, &M::awards)};
};

template <>
struct Table<awards::AwardsMigrationRequestModel> : RecordTable<awards::AwardsMigrationRequestModel, 12> {
  using M = awards::AwardsMigrationRequestModel;
  // The legacy ids are strings, while the ids that replace them are 32-bit numbers.
  static constexpr std::tuple Fields{Field<Array<std::string>>(1, &M::legacy_awards_ids)};
};

template <>
struct Table<awards::AwardsMigrationResponseAwardModel> : RecordTable<awards::AwardsMigrationResponseAwardModel, 13> {
  using M = awards::AwardsMigrationResponseAwardModel;
  static constexpr std::tuple Fields{Field(1, &M::award_id), Field(2, &M::legacy_award_id)};
};

template <>
struct Table<awards::AwardsMigrationResponseModel> : RecordTable<awards::AwardsMigrationResponseModel, 14> {
  using M = awards::AwardsMigrationResponseModel;
  static constexpr std::tuple Fields{
      awards::SharedRecords<Array<awards::AwardsMigrationResponseAwardModel>>(1, &M::awards)};
};
// clang-format on

}  // namespace plumbay::MirelSerializer

namespace plumbay::awards {

// Binds a top-level body to its container Id. These Ids are separate from the numbers given to
// RecordTable above: the catalogue reply is 2 here and 3 there. Each alias needs an Id of its own,
// and changing one changes the bytes written.
template <class Model, std::uint16_t Id>
using WireContainer = MirelSerializer::GeneratedContainer<Model, Id, MirelSerializer::Generation::V1>;
using AwardsCatalogRequestModelGeneratedContainer = WireContainer<AwardsCatalogRequestModel, 1>;
using AwardsCatalogResponseModelGeneratedContainer = WireContainer<AwardsCatalogResponseModel, 2>;
using UserAwardsResponseModelGeneratedContainer = WireContainer<UserAwardsResponseModel, 3>;
using UserClaimedAwardsModelGeneratedContainer = WireContainer<UserClaimedAwardsModel, 4>;
using AwardsMigrationRequestModelGeneratedContainer = WireContainer<AwardsMigrationRequestModel, 6>;
using AwardsMigrationResponseModelGeneratedContainer = WireContainer<AwardsMigrationResponseModel, 7>;

// Writing throws at the serializer's limits; reading never throws.
class AwardsSystemSerializer {
 public:
  // The container is chosen at compile time from the model's type, so callers never name one.
  template <class Model>
  static Bytes Serialize(const Model& model) {
    return ContainerOf<Model>::SerializeContainer(model);
  }

  // The type of the caller's pointer decides how the bytes are read; the bytes do not choose the
  // model. A false result is the only sign of failure, so it has to be checked.
  template <class Model>
  static bool TryDeserialize(ByteSpan bytes, std::shared_ptr<Model>& model) {
    return TryReadContainer<ContainerOf<Model>>(bytes, model);
  }

 private:
  // Declared without a body on purpose of lookup: a model with no specialisation below fails to
  // compile. Nested records such as AwardsCatalogAwardMetaModel have none, so they travel only
  // inside a body.
  template <class Model>
  struct Pick;
  template <class Model>
  using ContainerOf = typename Pick<Model>::Type;
};

// clang-format off
template <> struct AwardsSystemSerializer::Pick<AwardsCatalogRequestModel> { using Type = AwardsCatalogRequestModelGeneratedContainer; };
template <> struct AwardsSystemSerializer::Pick<AwardsCatalogResponseModel> { using Type = AwardsCatalogResponseModelGeneratedContainer; };
template <> struct AwardsSystemSerializer::Pick<UserAwardsResponseModel> { using Type = UserAwardsResponseModelGeneratedContainer; };
template <> struct AwardsSystemSerializer::Pick<UserClaimedAwardsModel> { using Type = UserClaimedAwardsModelGeneratedContainer; };
template <> struct AwardsSystemSerializer::Pick<AwardsMigrationRequestModel> { using Type = AwardsMigrationRequestModelGeneratedContainer; };
// A new body needs four things: its struct, a Table with the field numbers, a container alias with
// an unused Id, and a line here. The line must come before the first call that uses the model.
template <> struct AwardsSystemSerializer::Pick<AwardsMigrationResponseModel> { using Type = AwardsMigrationResponseModelGeneratedContainer; };
// clang-format on

}  // namespace plumbay::awards
