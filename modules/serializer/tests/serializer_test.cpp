/*
 * Checks the serializer from the outside: exact bytes of known records, round trips, descriptions
 * that differ from the reader's table, and the messages of failed reads and writes. Cases build
 * their bytes with a container or with HandMade, alter them where needed, and read them back.
 * ReadError and WriteError return the message and also check that the success flag agrees with the
 * state of the result.
 */
#include <gmock/gmock.h>

#include "engine/base/ordered_map.h"
#include "modules/serializer/serialization_facade.h"
#include "modules/serializer/tests/sample_records.h"

namespace plumbay {
namespace {

// Keeps its state to itself, in another form than it is stored in.
class Dial {
 public:
  int Degrees() const { return _quarters * 90; }
  // Integer division keeps whole quarters only: 270 is held as 3 and comes back as 270, while 100
  // would be held as 1 and come back as 90.
  void SetDegrees(int degrees) { _quarters = degrees / 90; }

  std::array<std::int8_t, 4> Marks{};
  // Only the first MarkCount marks count as content; the getter in the table leaves the others out
  // of the bytes.
  std::size_t MarkCount = 0;
  bool IsSettled = false;

 private:
  int _quarters = 0;
};

}  // namespace

struct Roster {
  OrderedMap<std::uint32_t, std::string> Names;
};

namespace outer::inner {
// Two namespaces deep, so that the name test can show that all qualifiers are dropped.
struct Gauge {
  std::int32_t Level = 0;
};
}  // namespace outer::inner

template <>
struct MirelSerializer::Table<outer::inner::Gauge> : MirelSerializer::RecordTable<outer::inner::Gauge, 1> {
  static constexpr std::tuple Fields{Field(1, &outer::inner::Gauge::Level)};
};

template <>
struct MirelSerializer::Table<Roster> : MirelSerializer::RecordTable<Roster, 4> {
  static constexpr std::tuple Fields{Field<Dictionary<std::uint32_t, std::string>>(1, &Roster::Names)};
};

template <>
struct MirelSerializer::Table<Dial> : MirelSerializer::RecordTable<Dial, 9> {
  // Neither field is a plain member access. The angle passes through the two methods, and the
  // marks are written from a view of 8-bit values as 16-bit items, then handed to the setter as a
  // vector.
  static constexpr std::tuple Fields{
      Property<std::int32_t>(1, &Dial::Degrees, &Dial::SetDegrees),
      Property<List<std::int16_t>>(
          2, [](const Dial& dial) { return std::span(dial.Marks).first(dial.MarkCount); },
          [](Dial& dial, const std::vector<std::int16_t>& marks) {
            // Appends from MarkCount on, which is 0 in a freshly made record. A fifth mark makes
            // at() throw, and that refuses the data instead of writing past the array.
            for (const auto mark : marks) dial.Marks.at(dial.MarkCount++) = static_cast<std::int8_t>(mark);
          }),
  };
  static void AfterRead(Dial& dial) { dial.IsSettled = true; }
};

namespace {

using namespace MirelSerializer;
using testing::HasSubstr;

// After the format byte come id 7, version 2, description at 19 with 6 bytes, content at 25 with 9
// bytes. The description says class 5 has two fields: 1 is a string (0xD0), 2 an int (0xCC). Then
// follow the root class id 5, "abc" with its count, and 0x2C + 256 = 300.
const Bytes ExampleBytes{1, 7, 0, 2, 0,    19, 0,    0, 0, 6, 0,   25,  0,   0,    0, 9, 0, 0,
                         0, 5, 2, 1, 0xD0, 2,  0xCC, 5, 3, 0, 'a', 'b', 'c', 0x2C, 1, 0, 0};
// The description takes 9 bytes, so the content pointer is 19 + 9 = 28. It says that field 1 of
// class 5 is a list (0xD2) of class 6, whose own field 1 is an int. The content is 10 bytes: a
// count of 2 and two 4-byte leaves.
const Bytes BranchBytes{1, 7, 0,    2, 0, 19, 0, 0,    0, 9, 0, 28, 0, 0, 0, 10, 0, 0, 0, 5,
                        1, 1, 0xD2, 6, 6, 1,  1, 0xCC, 5, 2, 0, 7,  0, 0, 0, 8,  0, 0, 0};

// Empty when the read succeeds.
template <class Container>
std::string ReadError(ByteSpan bytes) {
  // A pointer shows whether a record was produced at all; a plain record left at its defaults
  // could not be told from one that was read.
  std::shared_ptr<typename Container::Root> item;
  std::string error;
  const bool isRead = Container::DeserializeContainerSafe(bytes, item, error);
  EXPECT_EQ(isRead, item != nullptr);
  EXPECT_EQ(isRead, error.empty());
  return error;
}

template <class Container>
std::string WriteError(const auto& item) {
  // Starts with a byte in it, so the check below proves that a failed write empties the result.
  Bytes bytes{1};
  std::string error;
  const bool isWritten = Container::SerializeContainerSafe(item, bytes, error);
  EXPECT_EQ(isWritten, !bytes.empty());
  return error;
}

// Works on its own copy, so the shared byte constants stay as they are for other tests.
Bytes Changed(Bytes bytes, std::size_t offset, std::uint8_t value) {
  bytes.at(offset) = value;
  return bytes;
}

TEST(Serializer, WritesKnownContainersByteForByte) {
  EXPECT_EQ(ExampleContainer::SerializeContainer(ExampleRecord{"abc", 300}), ExampleBytes);
  const Branch branch{{std::make_shared<Leaf>(Leaf{7}), std::make_shared<Leaf>(Leaf{8})}};
  EXPECT_EQ(BranchContainer::SerializeContainer(branch), BranchBytes);
}

TEST(Serializer, EncodesEveryTypeLittleEndianWithItsId) {
  // HandMade leaves container id and version at 0, so the comparison sets the low bytes at offsets
  // 1 and 3 to 1, as EverythingContainer writes them.
  Everything record{true, 3, -2, 300, -2, 1, -2, 0x0102030405060708, -0.0f, "é"};
  record.Names = {{1, "a"}};
  record.Maybe = std::vector<std::uint16_t>{10, 20};
  // clang-format off
  const Bytes description{1, 18,
      1, 200,  2, 201,  3, 202,  4, 203,  5, 204,  6, 205,  7, 206,  8, 207,  9, 213,  10, 208,  11, 204,  12, 6,
      13, 209, 201,  14, 209, 208,  15, 209, 209, 6,  16, 211, 205, 208,  17, 210, 203,  100, 204,
      6, 1, 1, 204};
  // Tone takes four bytes although the enumeration has one, and 42 is the untouched default of the
  // nested leaf. An empty collection is just a zero count, while Pair writes a count of 2 and then
  // two empty strings. Negative zero shows only in the last byte of the float, 0x80.
  const Bytes content{
      1,  3,  0xFE, 0xFF,  0x2C, 1,  0xFE, 0xFF, 0xFF, 0xFF,  1, 0, 0, 0,
      0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  8, 7, 6, 5, 4, 3, 2, 1,  0, 0, 0, 0x80,  2, 0, 0xC3, 0xA9,
      0, 0, 0, 0,  42, 0, 0, 0,  0, 0,  2, 0, 0, 0, 0, 0,  0, 0,  1, 0, 1, 0, 0, 0, 1, 0, 'a',
      2, 0, 10, 0, 20, 0,  0, 0, 0, 0};
  // clang-format on
  EXPECT_EQ(EverythingContainer::SerializeContainer(record),
            Changed(Changed(HandMade(description, content), 1, 1), 3, 1));
}

TEST(Serializer, ReadsBackWhatItWrote) {
  const Bytes container = EverythingContainer::SerializeContainer(FullRecord());
  EXPECT_EQ(EverythingContainer::DeserializeContainer(container), FullRecord());

  // These bytes carry neither framing nor description, so they can only be read by the table that
  // wrote them.
  const Bytes bare = GeneratedClass<Everything>::SerializeClass(FullRecord());
  Reader reader(bare);
  EXPECT_EQ(GeneratedClass<Everything>::DeserializeClassUnsafe(reader), FullRecord());
}

TEST(Serializer, AnOrderedMapKeepsTheOrderOfItsEntriesBothWays) {
  using RosterContainer = GeneratedContainer<Roster, 5>;
  // The keys are out of order on purpose: a map that sorts would give 2, 5, 9.
  const Roster roster{{{9, "a"}, {2, "b"}, {5, "c"}}};  // Entries of 7 bytes: key, length, letter.
  const Bytes bytes = RosterContainer::SerializeContainer(roster);
  EXPECT_EQ(RosterContainer::DeserializeContainer(bytes).Names, roster.Names);
  Bytes repeated = bytes;
  // The three entries fill the last 21 bytes, so the keys turn from 9, 2, 5 into 5, 2, 5.
  std::copy_n(bytes.end() - 7, 4, repeated.end() - 21);  // The first key becomes the last one's.
  EXPECT_THROW(RosterContainer::DeserializeContainer(repeated), std::invalid_argument);
}

TEST(Serializer, StoresPropertiesAndTellsTheRecordWhenItIsRead) {
  Dial dial;
  dial.SetDegrees(270);
  dial.Marks = {4, -5, 6};
  dial.MarkCount = 2;
  using Container = GeneratedContainer<Dial, 1>;
  const Dial read = Container::DeserializeContainer(Container::SerializeContainer(dial));
  EXPECT_EQ(read.Degrees(), 270);
  // The 6 lay beyond MarkCount and was not stored, so the third place keeps its initial 0.
  EXPECT_THAT(read.Marks, testing::ElementsAre(4, -5, 0, 0));
  EXPECT_TRUE(read.IsSettled);
}

TEST(Serializer, EmptyValuesComeBackAbsentAndOnlyOneIsTrue) {
  EXPECT_FALSE(
      ExampleContainer::DeserializeContainer(ExampleContainer::SerializeContainer(ExampleRecord{""})).Title);
  // The flag is stored as the byte 2, and the list of field 17 has a count of 0.
  const auto read =
      EverythingContainer::DeserializeContainer(HandMade({1, 2, 1, 200, 17, 210, 203}, {2, 0, 0}));
  EXPECT_FALSE(read.Flag);
  EXPECT_FALSE(read.Maybe);
}

TEST(Serializer, SkipsUnknownFieldsAndKeepsDefaultsOfMissingOnes) {
  // Field 100 comes last in the bytes, so reading 99 requires each of the 17 fields before it to
  // be skipped by its exact width.
  const auto read =
      RemnantContainer::DeserializeContainer(EverythingContainer::SerializeContainer(FullRecord()));
  EXPECT_EQ(read.Last, 99);
  EXPECT_EQ(read.Added, 5);
}

TEST(Serializer, FollowsAnOddDescription) {
  // Each content ends in a 9 stored as an int, which reaches Last only if everything before it was
  // consumed correctly. For instance, the reserved ids 212 and 214 take 2 and 8 bytes, and 0xE8,
  // 0x03 is a count of 1000 classes without fields, which take none.
  const struct {
    const char* What;
    Bytes Description, Content;
  } cases[] = {
      {"reserved ids have widths",
       {1, 3, 1, 212, 2, 214, 100, 204},
       {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 9, 0, 0, 0}},
      {"undefined ids have none", {1, 3, 1, 215, 2, 255, 100, 204}, {9, 0, 0, 0}},
      {"the stored type of a known field is ignored", {1, 1, 100, 208}, {9, 0, 0, 0}},
      {"the last of a repeated index wins", {1, 2, 100, 204, 100, 204}, {8, 0, 0, 0, 9, 0, 0, 0}},
      {"the first of a repeated class wins", {1, 1, 100, 204, 1, 0}, {9, 0, 0, 0}},
      {"a long list of empty classes is fine", {1, 2, 1, 210, 2, 100, 204, 2, 0}, {0xE8, 0x03, 9, 0, 0, 0}},
  };
  for (const auto& [what, description, content] : cases) {
    EXPECT_EQ(RemnantContainer::DeserializeContainer(HandMade(description, content)).Last, 9) << what;
  }
}

TEST(Serializer, IgnoresHeaderIdsAndPointers) {
  Bytes bytes = ExampleBytes;
  // These are the low bytes of the container id, version, description pointer, content pointer and
  // content length. Offset 9, the description length, is left alone because the reader depends on
  // it.
  for (const std::size_t offset : {1, 3, 5, 11, 15}) bytes[offset] = 0xEE;
  const ExampleRecord read = ExampleContainer::DeserializeContainer(bytes);
  EXPECT_EQ(read.Title, "abc");
  EXPECT_EQ(read.Points, 300);
}

TEST(Serializer, RefusesEveryTruncation) {
  const auto expectRefused = []<class Container>(Container, const Bytes& bytes) {
    // Stops one short of the full size. In these containers the last bytes belong to a value that
    // the reader needs, so even a cut of one byte has to fail.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_NE(ReadError<Container>(ByteSpan(bytes).first(size)), "") << size;
    }
  };
  expectRefused(ExampleContainer(), ExampleBytes);
  expectRefused(BranchContainer(), BranchBytes);
  expectRefused(EverythingContainer(), EverythingContainer::SerializeContainer(FullRecord()));
  // Remnant skips nearly all of these bytes, so this covers cuts inside skipped values as well as
  // read ones.
  expectRefused(RemnantContainer(), EverythingContainer::SerializeContainer(FullRecord()));
}

TEST(Serializer, SaysWhyAReadFailed) {
  // Offset 0 is the format byte, and offset 25 in the next check is the root class id.
  EXPECT_EQ(ReadError<ExampleContainer>(Changed(ExampleBytes, 0, 2)),
            "[Serializer] Required version not equal to supported. required 2");
  EXPECT_EQ(ReadError<ExampleContainer>(Changed(ExampleBytes, 25, 6)),
            "ExampleRecordGeneratedContainer. DeserializeContent. wrong marker. has: 6, wait: 5");
  EXPECT_EQ(ReadError<RemnantContainer>(HandMade({}, {})),
            "[Serializer] Can't find deserialization description for type 'Remnant'");
  // Field 1 is of class 77, which the description does not define, so its width cannot be known
  // and it cannot be skipped.
  EXPECT_EQ(ReadError<RemnantContainer>(HandMade({1, 1, 1, 77}, {})),
            "MirelSerializer.SkipCustomTypeItemV2 Try skip unknown type with id: '77'");
  // Two entries, both with key 1 and an empty string.
  EXPECT_THAT(ReadError<EverythingContainer>(
                  HandMade({1, 1, 16, 211, 205, 208}, {2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})),
              HasSubstr("repeats a key"));
  // The bytes 0, 1, 0, 0 are 256, too large for the 8-bit Shade.
  EXPECT_THAT(ReadError<EverythingContainer>(HandMade({1, 1, 11, 204}, {0, 1, 0, 0})),
              HasSubstr("does not fit"));
  // Three empty strings for a std::array that holds two.
  EXPECT_THAT(ReadError<EverythingContainer>(HandMade({1, 1, 14, 209, 208}, {3, 0, 0, 0, 0, 0, 0, 0})),
              HasSubstr("does not fit"));
}

TEST(Serializer, NamesARecordAfterItsTypeWithoutNamespaces) {
  EXPECT_EQ(Table<Dial>::Name, "Dial");
  using GaugeContainer = GeneratedContainer<outer::inner::Gauge, 1>;
  EXPECT_EQ(ReadError<GaugeContainer>(HandMade({}, {})),
            "[Serializer] Can't find deserialization description for type 'Gauge'");
}

TEST(Serializer, SaysWhyAWriteFailed) {
  // Lengths are tried on both sides of the 16-bit limit: 65535 passes and 65536 fails. The
  // messages differ because Blob is stored as an array and Maybe as a list.
  EXPECT_EQ(WriteError<ExampleContainer>(ExampleRecord{std::string(65535, 'x')}), "");
  EXPECT_EQ(WriteError<ExampleContainer>(ExampleRecord{std::string(65536, 'x')}),
            "Try serialize too long string. length (bytes): 65536. limit: 65535");
  EXPECT_EQ(WriteError<EverythingContainer>(Everything{.Blob = Bytes(65535)}), "");
  EXPECT_EQ(WriteError<EverythingContainer>(Everything{.Blob = Bytes(65536)}),
            "Try serialize too long array. length: 65536. limit: 65535");
  EXPECT_EQ(WriteError<EverythingContainer>(Everything{.Maybe = std::vector<std::uint16_t>(65536)}),
            "Try serialize too long list. length: 65536. limit: 65535");
  // A list has no way to mark an absent item, so a null leaf fails the write.
  EXPECT_EQ(WriteError<BranchContainer>(Branch{{nullptr}}),
            "[Serializer] Try serialize null object of type 'Leaf'");
}

TEST(Serializer, RefusesHostileDescriptions) {
  // Becomes class 1 with a single field 1 whose type is 59,996 lists inside each other around an
  // int. The size still fits the 16-bit description length.
  Bytes listOfLists(60000, ListId);
  std::ranges::copy(Bytes{1, 1, 1}, listOfLists.begin());
  listOfLists.back() = IntId;
  EXPECT_THAT(ReadError<RemnantContainer>(HandMade(listOfLists, {0, 0})), HasSubstr("nested too deeply"));
  // Class 1 has itself as its only field, so skipping it would descend forever without using up a
  // byte.
  EXPECT_THAT(ReadError<RemnantContainer>(HandMade({1, 1, 1, 1}, {})), HasSubstr("nested too deeply"));

  Bytes doubling;  // Each class holds two of the next: 2^50 values in no bytes.
  for (std::uint8_t id = 1; id <= 50; ++id) {
    const auto next = static_cast<std::uint8_t>(id + 1);
    for (const std::uint8_t byte : Bytes{id, 2, 1, next, 2, next}) doubling.push_back(byte);
  }
  for (const std::uint8_t byte : Bytes{51, 0}) doubling.push_back(byte);
  EXPECT_THAT(ReadError<RemnantContainer>(HandMade(doubling, {})), HasSubstr("too many empty values"));
  EXPECT_THAT(ReadError<RemnantContainer>(GridOfEmptyClasses()), HasSubstr("too many empty values"));
  // The same description passed with 1000 items in FollowsAnOddDescription; here the count is
  // 65535.
  EXPECT_THAT(
      ReadError<RemnantContainer>(HandMade({1, 2, 1, 210, 2, 100, 204, 2, 0}, {0xFF, 0xFF, 9, 0, 0, 0})),
      HasSubstr("too many empty values"))
      << "a full list of empty classes in a few bytes";
  // Everything knows field 15, so here the limit has to act while rows are being read, whereas
  // Remnant only skips them.
  EXPECT_THAT(ReadError<EverythingContainer>(GridOfEmptyClasses()), HasSubstr("too many empty values"));
}

// The order of the containers sets the order of SupportedTypes.
struct SampleFacade : SerializationFacade<SampleFacade, BranchContainer, ExampleContainer> {};

TEST(SerializationFacade, PicksTheContainerByType) {
  EXPECT_THAT(SampleFacade::SupportedTypes, testing::ElementsAre("Branch", "ExampleRecord"));
  Bytes bytes;
  std::string error;
  // The container is picked by the stored type behind the pointer, so a shared_ptr works like the
  // record itself.
  std::shared_ptr<ExampleRecord> record;
  ASSERT_TRUE(SampleFacade::TryDeserializeGeneric(ExampleBytes, record, error));
  ASSERT_TRUE(SampleFacade::TrySerializeGeneric(record, bytes, error));
  EXPECT_EQ(bytes, ExampleBytes);

  // Leaf has a table but no container in this facade. TrySerialize would not compile for it, while
  // the generic form refuses at run time and clears the bytes left from the call before.
  EXPECT_FALSE(SampleFacade::TrySerializeGeneric(Leaf(), bytes, error));
  EXPECT_EQ(error, "Type 'Leaf' is not supported by 'SampleFacade' facade");
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace plumbay
