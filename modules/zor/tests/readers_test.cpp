#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/unpack_limits.h"
#include "modules/zor/readers/single_resource_zor_package_parser.h"
#include "modules/zor/zor_package_parser.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

using HashValue::Hash;

// Where the numbers lie in a package without categories.
constexpr std::size_t DataTypeAt = 4;
constexpr std::size_t CategoriesCountAt = 5;
constexpr std::size_t ResourcesCountAt = 9;
constexpr std::size_t FirstOffsetAt = 17;
constexpr std::size_t FirstLengthAt = 21;
constexpr std::size_t SecondHashAt = 25;
constexpr std::size_t DataAt = 37;

Bytes Package(const std::vector<std::pair<std::string, std::string>>& resources,
              ZORDataType type = ZORDataType::Uncompressed) {
  ZorPackageWriter writer(type);
  for (const auto& [name, content] : resources) writer.AddResource(name, AsBytes(content));
  return writer.Build();
}

Bytes TwoResources(ZORDataType type = ZORDataType::Uncompressed) {
  return Package({{"a", "first"}, {"b", "second"}}, type);
}

Bytes With(Bytes bytes, std::size_t offset, auto number) {
  for (std::size_t i = 0; i < sizeof(number); ++i)
    bytes.at(offset + i) = static_cast<std::uint8_t>(number >> (8 * i));
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

template <class Parser>
std::optional<std::string> ReadWith(const Bytes& package, std::string_view name) {
  Parser parser;
  parser.Initialize(package);
  return parser.TryGetResourceString(name);
}

// What every kind of parser agrees on.
std::optional<std::string> Read(const Bytes& package, std::string_view name) {
  const std::optional<std::string> text = ReadWith<ZORPackageParser>(package, name);
  EXPECT_EQ(ReadWith<SimpleZorPackageParser>(package, name), text);
  EXPECT_EQ(ReadWith<QuickZorPackageParser>(package, name), text);
  EXPECT_EQ(ReadWith<CategorizedQuickZorPackageParser>(package, name), text);
  SingleResourceZorPackageParser single;
  single.Initialize(package, name);
  EXPECT_EQ(single.TryGetResourceString(), text);
  return text;
}

class ZorReaders : public testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }

  int _errors = 0;
  Log::Listener _listener{[this](const LogEntry&) { ++_errors; }};
  TempFolder _folder;
};

TEST(HashValue, GivesTheKnownHashes) {
  EXPECT_EQ(Hash(""), 0xBD49D10Du);
  EXPECT_EQ(Hash("abc"), 0x251E4793u);
  EXPECT_EQ(Hash("settings"), 0xEF3350A4u);
  EXPECT_EQ(Hash("abcdefghijklmnop"), 0xFA1ECF51u);
  EXPECT_EQ(Hash("\u0416"), 0x9A8159B8u);
  EXPECT_EQ(Hash("smartstacks"), 0x85AD8E7Fu);  // The longest tail.
}

TEST(ZorPackageWriter, LaysOutHeaderTablesAndData) {
  ZorPackageWriter writer(ZORDataType::Uncompressed);
  writer.AddCategory("", 2);
  writer.AddResource("abc", AsBytes("x"));
  writer.AddResource("settings", AsBytes("yz"));
  // clang-format off
  EXPECT_EQ(writer.Build(), (Bytes{0xE4, 7,  0xE8, 3,  1,  1, 0, 0, 0,  2, 0, 0, 0,
                                   0x0D, 0xD1, 0x49, 0xBD,  2, 0,
                                   0x93, 0x47, 0x1E, 0x25,  0, 0, 0, 0,  1, 0, 0, 0,
                                   0xA4, 0x50, 0x33, 0xEF,  1, 0, 0, 0,  2, 0, 0, 0,
                                   'x', 'y', 'z'}));
  // clang-format on
  EXPECT_THROW(writer.AddResource("abc", AsBytes("again")), std::invalid_argument);
  EXPECT_THROW(writer.AddCategory("big", 65536), std::invalid_argument);
}

TEST_F(ZorReaders, ReadTablesAndBodiesLongerThanOneRead) {
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += std::to_string(Hash(std::to_string(i)));
  for (const ZORDataType type : {ZORDataType::Uncompressed, ZORDataType::Compressed}) {
    ZorPackageWriter writer(type);
    writer.AddResource("noise", AsBytes(noise));
    for (int i = 0; i < 700; ++i) {
      writer.AddCategory(std::to_string(i), i);
      writer.AddResource(std::to_string(i), AsBytes(std::to_string(-i)));
    }
    writer.AddResource("flat", Bytes(100000, 'z'));
    const Bytes package = writer.Build();

    EXPECT_EQ(Read(package, "noise"), noise);
    EXPECT_EQ(Read(package, "flat"), std::string(100000, 'z'));
    for (const int i : {339, 340, 699}) EXPECT_EQ(Read(package, std::to_string(i)), std::to_string(-i));
    EXPECT_EQ(Read(package, "Noise"), std::nullopt);

    CategorizedQuickZorPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package));
    EXPECT_EQ(parser.CategoryCount(Hash("682")), 682);
    EXPECT_EQ(parser.CategoryCount(Hash("noise")), -1);
  }
}

TEST_F(ZorReaders, TakeTheFirstDuplicateAndUnknownTypesAsRaw) {
  EXPECT_EQ(Read(With(TwoResources(), SecondHashAt, Hash("a")), "a"), "first");
  EXPECT_EQ(Read(With(TwoResources(), DataTypeAt, std::uint8_t{3}), "b"), "second");
}

TEST_F(ZorReaders, RefuseBadHeadersAndTables) {
  const Bytes good = TwoResources();
  const struct {
    const char* What;
    Bytes Package;
    bool IsLogged;
  } cases[] = {
      {"empty", {}, false},
      {"a header alone", Cut(good, 13), false},
      {"ends with its tables", Cut(good, DataAt), false},
      {"wrong magic", With(good, 0, std::uint16_t{2021}), false},
      {"wrong version", With(good, 2, std::uint16_t{1001}), false},
      {"cut within a table", Cut(good, DataAt - 1), true},
      {"absurd categories", With(good, CategoriesCountAt, 0xFFFFFFFFu), true},
      {"absurd resources", With(good, ResourcesCountAt, 0xFFFFFFFFu), true},
      {"a table size that wraps in 32 bits", With(good, ResourcesCountAt, 0x40000001u), true},
  };
  for (const auto& [what, package, isLogged] : cases) {
    SCOPED_TRACE(what);
    _errors = 0;
    EXPECT_FALSE(QuickZorPackageParser().Initialize(package));
    EXPECT_FALSE(SingleResourceZorPackageParser().Initialize(package, "a"));
    EXPECT_EQ(_errors, 0);

    ZORPackageParser parser;
    ASSERT_TRUE(parser.Initialize(good));
    EXPECT_FALSE(parser.Initialize(package));
    EXPECT_FALSE(parser.ContainsHash(Hash("a")));
    EXPECT_EQ(_errors, isLogged ? 1 : 0);
  }
}

TEST_F(ZorReaders, OnlyTheMainParserAcceptsAPackageWithoutResources) {
  const Bytes empty = Package({});
  EXPECT_TRUE(ZORPackageParser().Initialize(empty));
  EXPECT_FALSE(ZORPackageParser().Initialize(Cut(empty, empty.size() - 1)));
  EXPECT_FALSE(SimpleZorPackageParser().Initialize(empty));
  EXPECT_FALSE(SingleResourceZorPackageParser().Initialize(empty, "a"));
}

TEST_F(ZorReaders, GiveNothingForAShortOrDamagedBody) {
  const Bytes raw = TwoResources();
  const Bytes packed = TwoResources(ZORDataType::Compressed);
  EXPECT_EQ(Read(Cut(raw, raw.size() - 1), "b"), std::nullopt);
  EXPECT_EQ(Read(Cut(packed, packed.size() - 12), "b"), std::nullopt);
  for (const Bytes& package : {raw, packed}) {
    EXPECT_EQ(Read(With(package, FirstLengthAt, 0xFFFFFFFFu), "a"), std::nullopt);
    EXPECT_EQ(Read(With(package, FirstOffsetAt, 0xFFFFFFFFu), "a"), std::nullopt);
    EXPECT_EQ(Read(With(package, FirstLengthAt, 3u), "a"), "fir");
  }
  EXPECT_EQ(Read(With(packed, FirstLengthAt, 6u), "a"), std::nullopt) << "must not run on into the next body";
  EXPECT_EQ(Read(With(packed, DataAt, 0u), "a"), std::nullopt);
  EXPECT_EQ(Read(With(packed, packed.size() - 8, 0u), "b"), std::nullopt) << "a wrong checksum";
}

// Spaces pack to almost nothing, so a body of a gigabyte comes in a package of a megabyte: its declared
// length is what bounds it.
TEST_F(ZorReaders, RefuseABodyThatDeclaresMoreThanAPackageMayHold) {
  const std::string most(UnpackLimits::PackageResource, ' ');
  for (const ZORDataType type : {ZORDataType::Compressed, ZORDataType::Uncompressed}) {
    const Bytes fits = Package({{"a", most}, {"b", "second"}}, type);
    EXPECT_EQ(Read(fits, "a"), most);
    EXPECT_TRUE(ZORPackageParser::IsWhole(fits));

    const Bytes past = Package({{"a", most + " "}, {"b", "second"}}, type);
    _errors = 0;
    EXPECT_EQ(Read(past, "a"), std::nullopt);
    EXPECT_EQ(_errors, 5) << "each parser says why";
    EXPECT_EQ(Read(past, "b"), "second");
    EXPECT_FALSE(ZORPackageParser::IsWhole(past));
  }
}

// A reader takes the bytes that a record declares, but a pack checked before it is kept reads whole only if
// each body also ends there: one that declares a few bytes and inflates to a gigabyte lies about its size.
TEST_F(ZorReaders, APackIsWholeOnlyIfEachBodyEndsWhereItsRecordSays) {
  const Bytes packed = TwoResources(ZORDataType::Compressed);
  const Bytes bomb =
      With(Package({{"a", std::string(2 * UnpackLimits::PackageResource, ' ')}, {"b", "second"}},
                   ZORDataType::Compressed),
           FirstLengthAt, 4u);
  const struct {
    const char* Case;
    Bytes Package;
    std::optional<std::string> A;
    bool IsWhole;
  } cases[] = {
      {"honest", packed, "first", true},
      {"raw", TwoResources(), "first", true},
      {"an empty body", Package({{"a", ""}}, ZORDataType::Compressed), "", true},
      {"a body that goes on", With(packed, FirstLengthAt, 3u), "fir", false},
      {"a bomb that declares little", bomb, "    ", false},
      {"a stream cut before its end", Cut(packed, packed.size() - 4), "first", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ReadWith<ZORPackageParser>(each.Package, "a"), each.A) << each.Case;
    EXPECT_EQ(ZORPackageParser::IsWhole(each.Package), each.IsWhole) << each.Case;
  }
}

TEST_F(ZorReaders, KeepAFileOpenUntilDisposed) {
  const Bytes package = With(TwoResources(ZORDataType::Compressed), FirstOffsetAt, 1u);
  ASSERT_FALSE(WriteFile(_folder / "p.zor", package));
  ZORPackageParser parser;
  ASSERT_TRUE(parser.Initialize(_folder / "p.zor"));
  std::filesystem::remove(_folder / "p.zor");
  EXPECT_EQ(parser.TryGetResourceString("b"), "second");
  EXPECT_EQ(parser.TryGetResourceString("a"), std::nullopt);
  EXPECT_EQ(parser.TryGetResourceString("b"), "second");
  parser.Dispose();
  EXPECT_FALSE(parser.ResourceBytes("b"));

  EXPECT_FALSE(parser.Initialize(_folder / "p.zor"));
  EXPECT_FALSE(parser.Initialize(_folder.Path()));
  EXPECT_EQ(_errors, 2);
}

TEST_F(ZorReaders, TheSingleParserAcceptsAnAbsentResourceButNotAnEmptyOne) {
  const Bytes package = Package({{"empty", ""}});
  EXPECT_TRUE(SingleResourceZorPackageParser().Initialize(package, "absent"));
  EXPECT_FALSE(SingleResourceZorPackageParser().Initialize(package, "empty"));
  EXPECT_EQ(ReadWith<ZORPackageParser>(package, "empty"), "");
}

TEST_F(ZorReaders, FindTheIndexUnderAnotherNameButNotPastADamagedOne) {
  const std::string index = R"({"package_name":"found","resources":[{"name":"a","path":"/a"}]})";
  ZORPackageParser parser;
  ASSERT_TRUE(parser.Initialize(Package({{"a", "\xFF"}, {"b", R"({"resources":[]})"}, {"c", index}})));
  EXPECT_EQ(parser.FindContent().value().PackageName, "found");
  EXPECT_EQ(_errors, 0);

  ASSERT_TRUE(parser.Initialize(Package({{"zor_content", "{"}, {"c", index}})));
  EXPECT_FALSE(parser.UnpackByContentFile(_folder / "out"));
  EXPECT_EQ(_errors, 1);
}

TEST_F(ZorReaders, UnpackingStopsAtAPathThatEscapesOrAResourceThatIsMissing) {
  for (const std::string entry :
       {R"("a","path":"/../evil")", R"("a","path":"/x/../../evil")", R"("a","path":"-evil")",
        R"("a","path":"//evil")", R"("gone","path":"/gone")"}) {
    const TempFolder folder;
    const std::string index = R"({"resources":[{"name":"a","path":"/ok"},{"name":)" + entry + "}]}";
    ZORPackageParser parser;
    ASSERT_TRUE(parser.Initialize(Package({{"zor_content", index}, {"a", "first"}})));
    EXPECT_THROW(parser.UnpackByContentFile(folder / "out"), std::runtime_error) << entry;
    const std::vector<std::filesystem::path> made(
        std::filesystem::recursive_directory_iterator(folder.Path()), {});
    EXPECT_THAT(made, testing::ElementsAre(folder / "out", folder / "out/ok")) << entry;
  }
}

TEST_F(ZorReaders, UnpackByHashes) {
  ZORPackageParser parser;
  ASSERT_TRUE(parser.Initialize(Package({{"settings", "text"}})));
  parser.UnpackByHashes(_folder / "out");
  EXPECT_EQ(ReadTextFile(_folder / "out/4013117604"), "text");
}

}  // namespace
}  // namespace plumbay
