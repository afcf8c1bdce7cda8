/*
 * Pins the bytes of the stored and wire containers and what their readers accept. A container is a
 * 19-byte header, a description of its classes, a marker byte and the content. Some tests compare
 * serialized models with literal bytes, so a change of layout shows up even when writer and reader
 * still agree with each other. Others build containers by hand with Framed, or damage good ones,
 * to reach input that the serializers do not produce. A refused read returns false and is reported
 * as a "game_handled_exception" event.
 */
#include "modules/awards/stored_containers.h"
#include "modules/awards/wire_models.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using Containers = NativeServicesTest;

// Takes ints so that number and character literals can be mixed without casts; each has to fit in
// a byte.
Bytes Hex(std::initializer_list<int> bytes) { return Bytes(bytes.begin(), bytes.end()); }

// A container written by hand: format byte, a header of which readers use only the description length, the
// descriptions, the marker and the content.
Bytes Framed(const Bytes& description, uint8_t marker, const Bytes& content) {
  Bytes bytes = Hex({1, 0, 0, 0, 0, 0, 0, 0, 0});
  // The description length lies at offsets 9 and 10, low byte first: 15 bytes of description give
  // 15, 0.
  bytes.push_back(static_cast<uint8_t>(description.size()));
  bytes.push_back(static_cast<uint8_t>(description.size() >> 8));
  // Zeros fill the header up to its 19 bytes, so the description starts at offset 19.
  bytes.resize(19, 0);
  bytes.insert(bytes.end(), description.begin(), description.end());
  bytes.push_back(marker);
  bytes.insert(bytes.end(), content.begin(), content.end());
  return bytes;
}

TEST_F(Containers, TheWorkedExamplesComeOutByteForByte) {
  // 34 bytes: 19 of header, 10 of description, the marker, and 4 zero bytes of content for the two
  // absent dictionaries.
  EXPECT_EQ(AwardsDataModelsSerializer::Serialize(AwardsSyncData{}),
            Hex({0x01, 0x0B, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x1D,
                 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x02, 0x01, 0xD3, 0xCD,
                 0xCF, 0x02, 0xD3, 0xCD, 0xCF, 0x02, 0x00, 0x00, 0x00, 0x00}));

  UserClaimedAwardsModel claimed;
  claimed.awards.emplace({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{7, 300})});
  // 45 bytes: 19 of header, 11 of description, the marker and 14 of content. The content is a
  // two-byte count of 1, the id 7 in four bytes and 300 in eight, low byte first, so 300 appears
  // as 2C 01.
  EXPECT_EQ(AwardsSystemSerializer::Serialize(claimed),
            Hex({0x01, 0x04, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x1E, 0x00, 0x00, 0x00,
                 0x0E, 0x00, 0x00, 0x00, 0x07, 0x01, 0x01, 0xD1, 0x0B, 0x0B, 0x02, 0x01, 0xCD, 0x02, 0xCF,
                 0x07, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(Containers, DescriptionsAndSizesAreThoseOnDevicesAndServers) {
  AwardsDataModel data;
  data.VersionStr = "2.0.4";
  const Bytes empty = AwardsDataModelsSerializer::Serialize(data);
  // 19 of header, 54 of description, 1 marker and 23 of content. The version is part of the
  // content, so a longer one would change the total.
  EXPECT_EQ(empty.size(), 97u);
  const Bytes stored(empty.begin() + 19, empty.begin() + 19 + 54);
  EXPECT_EQ(stored, Hex({0x01, 0x09, 0x01, 0xD0, 0x02, 0xCC, 0x03, 0xC8, 0x04, 0xC8, 0x05, 0xC8, 0x06, 0xC8,
                         0x07, 0xCC, 0x08, 0xD2, 0x14, 0x09, 0xD2, 0x15, 0x14, 0x08, 0x01, 0xCD, 0x02, 0xCC,
                         0x03, 0xCC, 0x04, 0xCF, 0x05, 0xC8, 0x06, 0xC8, 0x07, 0xCC, 0x08, 0xCC, 0x15, 0x06,
                         0x01, 0xCD, 0x02, 0xCC, 0x03, 0xCC, 0x04, 0xCF, 0x05, 0xC8, 0x06, 0xC8}));
  data.ChallengeModels.emplace({std::make_shared<AwardChallengeModel>()});
  data.EventModels.emplace({std::make_shared<AwardEventModel>(), std::make_shared<AwardEventModel>()});
  // 30 bytes for the challenge and 22 for each of the two events, 171 in all. The lists add
  // nothing beyond their records, as an absent list already takes up its count.
  EXPECT_EQ(AwardsDataModelsSerializer::Serialize(data).size(), 97u + 30 + 2 * 22);

  // The catalogue's description, the longest of the wire containers.
  const Bytes catalogue = AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{});
  EXPECT_EQ(Bytes(catalogue.begin() + 19, catalogue.begin() + 19 + 37),
            Hex({0x03, 0x02, 0x01, 0xD1, 0xD0, 0x02, 0xD1, 0x04, 0x04, 0x04, 0x01, 0xD0, 0x02,
                 0xD1, 0xCD, 0x03, 0xC9, 0x04, 0x05, 0x05, 0x06, 0x01, 0xCD, 0x02, 0xCD, 0x03,
                 0xCA, 0x04, 0xD0, 0x05, 0xD3, 0xD0, 0xD0, 0x06, 0xD3, 0xD0, 0xD0}));
  // The remaining wire containers are checked by description length only. Reading the low byte at
  // offset 9 is enough, since these lengths are far below 256.
  const struct {
    Bytes bytes;
    size_t descriptionLength;
  } others[] = {{AwardsSystemSerializer::Serialize(AwardsCatalogRequestModel{}), 8},
                {AwardsSystemSerializer::Serialize(UserAwardsResponseModel{}), 15},
                {AwardsSystemSerializer::Serialize(AwardsMigrationRequestModel{}), 5},
                {AwardsSystemSerializer::Serialize(AwardsMigrationResponseModel{}), 11}};
  for (const auto& other : others) EXPECT_EQ(other.bytes[9], other.descriptionLength);
}

TEST_F(Containers, RecordsComeBackAndEmptyOnesComeBackAbsent) {
  AwardsDataModel data;
  data.OptionsField = 3;
  data.TotalUnwatched = 2;
  auto award = std::make_shared<AwardChallengeModel>();
  award->AwardIdField = 7;
  award->SetState(AwardState::Accepted);
  // Larger than 32 bits can hold, so a timestamp cut short on the way would not compare equal.
  award->ReceivedTimestampField = 1'700'000'000'123;
  award->IsSyncRequiredField = true;
  award->RequiredValue = 31;
  award->CurrentValue = 30;
  data.ChallengeModels.emplace({award});
  // Present but empty. Only a count of zero is written for it, the same as for an absent list, so
  // it comes back absent.
  data.EventModels.emplace();

  std::shared_ptr<AwardsDataModel> read;
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(AwardsDataModelsSerializer::Serialize(data), read));
  EXPECT_EQ(read->OptionsField, 3);
  EXPECT_EQ(read->TotalUnwatched, 2);
  EXPECT_FALSE(read->EventModels);
  ASSERT_EQ(read->ChallengeModels->size(), 1u);
  const AwardChallengeModel& back = *read->ChallengeModels->at(0);
  EXPECT_EQ(back.AwardId(), 7u);
  EXPECT_EQ(back.State(), AwardState::Accepted);
  EXPECT_EQ(back.ReceivedTimestamp(), 1'700'000'000'123u);
  EXPECT_TRUE(back.IsSyncRequired());
  EXPECT_EQ(back.RequiredValue, 31);
  EXPECT_EQ(back.CurrentValue, 30);

  std::shared_ptr<AwardsSyncData> sync;
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(
      AwardsDataModelsSerializer::Serialize(AwardsSyncData{}), sync));
  EXPECT_FALSE(sync->ChallengeAwardsDict);
  EXPECT_FALSE(sync->EventAwardsDict);
}

TEST_F(Containers, UnknownFieldsAreSkippedAndMissingOnesKeepTheirDefaults) {
  // A newer server's award with an extra index 4 (a string), and an older one without obtained_at.
  const Bytes description = Hex({0x06, 0x02, 0x01, 0xD1, 0x09, 0x02, 0xCE,  //
                                 0x09, 0x03, 0x01, 0xCD, 0x02, 0xD0, 0x04, 0xD0});
  // One award, then the timestamp. The extra string takes three bytes, a two-byte length of 1 and
  // the 'x'. A reader that ignored the field without moving past those bytes would start the
  // timestamp at them and not get 42.
  const Bytes content = Hex({1,
                             0,
                             /*id*/ 5,
                             0,
                             0,
                             0,
                             /*type*/ 2,
                             0,
                             'd',
                             'c',
                             /*extra*/ 1,
                             0,
                             'x',
                             /*timestamp*/ 42,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0});
  std::shared_ptr<UserAwardsResponseModel> reply;
  ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(Framed(description, 6, content), reply));
  EXPECT_EQ(reply->timestamp, 42);
  ASSERT_EQ(reply->Awards().size(), 1u);
  EXPECT_EQ(reply->Awards()[0]->id, 5u);
  EXPECT_EQ(reply->Awards()[0]->type, "dc");
  // The description names no such field, so nothing is read for it and the default stays.
  EXPECT_EQ(reply->Awards()[0]->obtained_at, 0u);
}

TEST_F(Containers, ContentThatNeedsAnUndescribedClassFailsTheRead) {
  // In both cases the marker is the expected 6, so the framing is accepted and the failure comes
  // from the description: the first has no classes, the second lists one award but describes no
  // class for it.
  const struct {
    std::string name;
    Bytes bytes;
  } cases[] = {
      {"no root", Framed({}, 6, Hex({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
      {"no award class", Framed(Hex({0x06, 0x02, 0x01, 0xD1, 0x09, 0x02, 0xCE}), 6,
                                Hex({1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
  };
  for (const auto& c : cases) {
    // Starts out set, to show that a failed read clears the caller's pointer and does not leave an
    // old reply in it.
    std::shared_ptr<UserAwardsResponseModel> reply = std::make_shared<UserAwardsResponseModel>();
    EXPECT_FALSE(AwardsSystemSerializer::TryDeserialize(c.bytes, reply)) << c.name;
    EXPECT_FALSE(reply) << c.name;
  }
  // A catalogue entry whose meta class is left out.
  const Bytes catalogue = Framed(Hex({0x03, 0x02, 0x01, 0xD1, 0xD0, 0x02, 0xD1, 0x04,  //
                                      0x04, 0x04, 0x01, 0xD0, 0x02, 0xD1, 0xCD, 0x03, 0xC9, 0x04, 0x05}),
                                 3, Hex({0, 0, 1, 0, 1, 0, 'r', 0, 0, 1}));
  // The pointer starts empty here; the check is that a class missing two levels down also fails
  // the whole read.
  std::shared_ptr<AwardsCatalogResponseModel> read;
  EXPECT_FALSE(AwardsSystemSerializer::TryDeserialize(catalogue, read));
  // An empty list needs no class.
  std::shared_ptr<UserAwardsResponseModel> empty;
  // The same description as in the "no award class" case, but with a count of 0, so the missing
  // class is never needed and the timestamp 9 is read.
  EXPECT_TRUE(AwardsSystemSerializer::TryDeserialize(
      Framed(Hex({0x06, 0x02, 0x01, 0xD1, 0x09, 0x02, 0xCE}), 6, Hex({0, 0, 9, 0, 0, 0, 0, 0, 0, 0})),
      empty));
  EXPECT_EQ(empty->timestamp, 9);
  // One report for each refused read: the two cases and the catalogue. The empty list adds none.
  EXPECT_EQ(Native().Events("game_handled_exception").size(), 3u);
}

TEST_F(Containers, BrokenFramingIsReportedAndRefused) {
  AwardsDataModel data;
  Bytes good = AwardsDataModelsSerializer::Serialize(data);
  Bytes otherFormat = good;
  otherFormat[0] = 2;
  Bytes wrongMarker = good;
  // The marker follows the 19-byte header and the 54-byte description, at offset 73.
  wrongMarker[19 + 54] = 3;
  Bytes otherHeader = good;
  otherHeader[1] = 99;  // PayloadType is not checked.
  otherHeader[3] = 7;   // Nor PayloadVersion.
  std::shared_ptr<AwardsDataModel> read;
  EXPECT_FALSE(AwardsDataModelsSerializer::TryDeserialize(otherFormat, read));
  EXPECT_FALSE(AwardsDataModelsSerializer::TryDeserialize(wrongMarker, read));
  EXPECT_TRUE(AwardsDataModelsSerializer::TryDeserialize(otherHeader, read));
  // Cuts the container after each byte from the first to the last but one, so the end falls inside
  // the header, the description and the content in turn. None of these may be read as a shorter
  // valid container.
  for (size_t length = 1; length < good.size(); ++length) {
    EXPECT_FALSE(AwardsDataModelsSerializer::TryDeserialize(ByteSpan(good).first(length), read)) << length;
  }
  const auto messages = Native().Events("game_handled_exception");
  // Only a minimum is required, since the cut containers above may add reports of their own. The
  // first two stay in call order: the wrong format, then the wrong marker.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0].Parameter("object"),
            "[Serializer] Required version not equal to supported. required 2");
  EXPECT_EQ(messages[1].Parameter("object"),
            "AwardsDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 1");
}

TEST_F(Containers, AccessorsGiveEmptyValuesAndCrcsByIndex) {
  AwardsCatalogResponseAwardModel entry;
  // Zero stands both for an absent list and, further down, for an index past the end of a list
  // with one entry.
  EXPECT_EQ(entry.GetCrc(0), 0u);
  entry.crc = std::vector<uint32_t>{77};
  EXPECT_EQ(entry.GetCrc(0), 77u);
  EXPECT_EQ(entry.GetCrc(1), 0u);
  AwardsCatalogAwardMetaModel meta;
  // Asking for the parameters creates the missing map, so the accessor changes the model it is
  // called on.
  EXPECT_TRUE(meta.UiParams().empty());
  EXPECT_TRUE(meta.uiParams);  // Kept once asked for.
  AwardsCatalogRequestModel request;
  request.ab = std::vector<std::string>{"a"};
  // The request does carry a value in ab, which shows that the two zero bytes at the end belong to
  // the content field and not to an empty request.
  const Bytes bytes = AwardsSystemSerializer::Serialize(request);
  EXPECT_THAT(Bytes(bytes.end() - 2, bytes.end()), ElementsAre(0, 0));  // content, always empty.
}

}  // namespace
}  // namespace plumbay::awards
