/*
 * Pins down the edge cases of the small core helpers: ties, empty input, bounds, rounding, time
 * zones and exact text. Most tests call free functions with literal values and compare the
 * results. The date and tag tests also set state that lies outside the test, namely the clock's
 * offset and the declared log tags. Where a helper reports bad input, the captured log is compared
 * as well, so an extra message fails the test too.
 */
#include "modules/core/extensions/collection_ext.h"
#include "modules/core/extensions/color_ext.h"
#include "modules/core/extensions/enum_ext.h"
#include "modules/core/extensions/geometry_ext.h"
#include "modules/core/extensions/transform_ext.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/core/logging/loggers.h"
#include "modules/core/logging/v_log.h"
#include "modules/core/time/date_time_ext.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Helpers = EngineTest;

// Both is Left | Right, 1 | 2 = 3, which is what the flag tests build on. The names below are
// matched by position from 0, so a new value needs its name at the same place.
enum class Side { None = 0, Left = 1, Right = 2, Both = 3, Top = 4 };
constexpr auto NamesOf(Side) { return NamesInOrder<Side>("None", "Left", "Right", "Both", "Top"); }

TEST_F(Helpers, TheEarliestOfEqualKeysWins) {
  using Entry = std::pair<int, char>;
  const std::vector<Entry> entries{{3, 'a'}, {7, 'b'}, {7, 'c'}, {1, 'd'}, {1, 'e'}};
  EXPECT_EQ(MaxElement(entries, &Entry::first).second, 'b');
  EXPECT_EQ(MinElement(entries, &Entry::first).second, 'd');
  // The keys are 3, 7, 7, 1, 1, so the entries at 0, 1 and 3 are the first of their key.
  EXPECT_THAT(DistinctBy(entries, &Entry::first), ElementsAre(entries[0], entries[1], entries[3]));
  EXPECT_THROW(MaxElement(std::vector<Entry>(), &Entry::first), std::invalid_argument);
}

TEST_F(Helpers, ListsAreCutAndTakenFromWithinTheirBounds) {
  std::vector list{1, 2, 3, 4, 5};
  EXPECT_THAT(SplitList(list, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
  // Index 5 is one past the end of five items: the default comes back and the list stays whole for
  // the calls below.
  EXPECT_EQ(GetValueAndRemove(list, 5, -1), -1);
  EXPECT_EQ(GetLastAndRemove(list), 5);
  EXPECT_EQ(GetFirstAndRemove(list), 1);
  EXPECT_FALSE(AddOnce(list, 2));
  EXPECT_THAT(list, ElementsAre(2, 3, 4));
  // Only one item passes the filter, which makes the random choice predictable.
  EXPECT_EQ(RandomElement(list, [](int value) { return value == 3; }, -1), 3);
  EXPECT_EQ(RandomElement(std::vector<int>(), -1), -1);

  std::vector<std::shared_ptr<int>> pointers;
  EXPECT_FALSE(AddOnce(pointers, nullptr));
  std::map<int, std::vector<int>> lists{{1, {9, 9}}};
  // Takes out one of the two nines, not every match.
  EXPECT_TRUE(RemoveSafelyFromList(lists, 1, 9));
  EXPECT_THAT(lists[1], ElementsAre(9));
}

TEST_F(Helpers, FlagsMatchOnAnyBitAndParseByNameListOrNumber) {
  std::vector<Side> sides;
  // Right is binary 10 and shares a bit with Both (11), but none with Left (01), Top (100) or
  // None.
  DoForAllFlags(Side::Right, [&](Side side) { sides.push_back(side); });
  EXPECT_THAT(sides, ElementsAre(Side::Right, Side::Both));
  // Only the two lowest bits of 1011 are looked at, and both are set.
  EXPECT_EQ(CountBits(int64_t{0b1011}, 2), 2);
  // Looking at 33 bits of a 32-bit 1 gives 2: past the width the same bit is counted again.
  EXPECT_EQ(CountBits(1, 33), 2);

  EXPECT_EQ(ParseToEnum<Side>("Left, Right"), Side::Both);
  EXPECT_EQ(ParseToEnum<Side>("4"), Side::Top);
  // ParseToEnum is strict about case, while TryParseToEnum accepts the same word.
  EXPECT_THROW(ParseToEnum<Side>("left"), std::invalid_argument);
  EXPECT_EQ(TryParseToEnum<Side>("left"), Side::Left);
  EXPECT_FALSE(TryParseToEnum<Side>(""));
}

TEST_F(Helpers, DatesBecomeNumbersAndBadNumbersTheDefault) {
  const DateTime time(2024, 2, 29, 23, 5, 9), fallback(2000, 1, 1);
  // With local time two hours ahead, a mix-up of local and universal time shows as a shift of two
  // hours in the results below.
  Clock::SetUtcOffset(TimeSpan(2, 0, 0));
  EXPECT_EQ(ToSecondsPrecision(time.AddMilliseconds(999)), 20240229230509);
  EXPECT_EQ(FromSecondsPrecision(20240229230509), time);
  EXPECT_EQ(ToFileTimeUtcString({1601, 1, 1, 0, 0, 1}), "10000000");
  // The writer takes 23:05:09 as local and stores 21:05:09 universal, which this reader returns
  // unchanged.
  EXPECT_EQ(GetDateTimeFromFileUtc(ToFileTimeString(time)), time.AddHours(-2));
  // The other way round: 23:05:09 is stored as universal and read back as local, 01:05:09 on 1
  // March.
  EXPECT_EQ(FromFileTimeString(ToFileTimeUtcString(time)), time.AddHours(2));
  EXPECT_THROW(ToFileTimeUtcString({1600, 1, 1}), std::out_of_range);
  EXPECT_EQ(FromUnixTimestamp(86400), DateTime(1970, 1, 2));
  // One second before 1970 is -1, whose 32 bits are all set. That equals the ceiling the year 3000
  // is cut to, so the two cannot be told apart.
  EXPECT_EQ(ToUnixTimestamp({1969, 12, 31, 23, 59, 59}), UINT32_MAX);
  EXPECT_EQ(ToUnixTimestamp({3000, 1, 1}), UINT32_MAX);

  for (const char* text : {"", "abc", "-5"}) EXPECT_EQ(FromFileTimeString(text, fallback), fallback);
  EXPECT_EQ(FromSecondsPrecision(20241301000000, fallback), fallback);
  // Text that is no number falls back silently; only -5, a number out of range, and the month 13
  // leave a line.
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("DateTime parsing error! Value: -5 Error: "),
                                     StartsWith("[GE] Can't create DateTime from 20241301000000: ")));
}

TEST_F(Helpers, ColoursAndSizesBecomeRichText) {
  // 0.5 * 255 = 127.5 is rounded up to 128, hex 80. Channels outside 0 to 1 are clamped, so 2
  // gives FF and -1 gives 00 in the next check.
  EXPECT_EQ(ColorExt::ToStringHexRGBA({0.5f, 0, 1, 1}), "#8000FFFF");
  EXPECT_EQ(ToStringColorize("abc", {2, -1, 0.5f, 1}), "<color=#FF0080FF>abc</color>");
  EXPECT_EQ(ToStringSized(3, 12), "<size=12>3</size>");
}

TEST_F(Helpers, ABoxStopsJustShortOfAnother) {
  const Bounds wall{{2, 0, 0}, {3, 1, 1}}, box{{0, 0, 9}, {1, 1, 10}};
  EXPECT_FALSE(IntersectsXY(wall, box));
  // Moved by 1, the box ends at x = 2, exactly where the wall begins: touching counts as meeting.
  // The z ranges lie apart and do not matter.
  EXPECT_TRUE(IntersectsXY(wall, box, {1, 0, 0}));
  EXPECT_TRUE(ContainsXY(wall, {3, 1, 50}));
  // The gap is 1, and the result stays slightly below it so that the box does not touch the wall.
  EXPECT_FLOAT_EQ(AllowableDistanceXY(wall, box, {2, 0, 0}, {1, 0}).x, 0.9915f);
  EXPECT_FLOAT_EQ(AllowableDistanceXY(box, wall, {-2, 0, 0}, {-1, 0}).x, -0.9915f);
  // A move of 0.5 does not reach the wall, and the answer is then zero, not the move itself.
  EXPECT_EQ(AllowableDistanceXY(wall, box, {0.5f, 0, 0}, {1, 0}), Vector3(0));
  // The tolerance is exclusive: a difference equal to it is already unequal.
  EXPECT_FALSE(EqualsXYZ({0, 0, 0}, {0, 0, 0.5f}, 0.5f));
}

TEST_F(Helpers, PositionsAreSetInTheWorldAndScalesLocally) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetLocalScale(Vector3(2));
  const auto child = SceneObject::Create("Child", parent);
  TransformExt::AddPositionY(*child, 4);
  TransformExt::FlipZ(*child);
  // 4 units in the world are 2 under a parent scaled by 2, while the flip only changes the sign of
  // the child's own scale.
  EXPECT_EQ(child->LocalPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(child->LocalScale(), Vector3(1, 1, -1));
}

TEST_F(Helpers, FailuresPrintAsOneUnescapedLine) {
  StorageFallbackData storage;
  storage.AvailableSpace = 5;
  storage.RequiredStorageSpace = 7;
  ServerFallbackData server;
  server.Url = "u";
  server.ServerCode = 404;
  server.Message = "a\"b";
  EXPECT_EQ(NetworkFallbackData().ToString(), R"({"Code": 10002})");
  EXPECT_EQ(storage.ToString(), R"({"Code": 10001,"Available":5,"Required":7})");
  // The quote inside the message is written as it is, so this line is for reading and need not
  // parse as JSON.
  EXPECT_EQ(server.ToString(), R"({"Code": 10005,"Message":"a"b","ServerCode":404,"Url":"u"})");
  EXPECT_EQ(ExceptionFallbackData(std::make_exception_ptr(std::runtime_error("why"))).ToString(),
            R"({"Code": 10003,"Message":"why"})");
}

TEST_F(Helpers, EachKindOfMessageGoesToItsOwnBuffer) {
  StringBuilderLog log;
  log.Log("log", LogType::Log);
  log.Log("assert", LogType::Assert);
  log.Log("warning", LogType::Warning);
  log.Log("error", LogType::Error);
  log.Log("exception", LogType::Exception);
  // The kinds come out in a fixed order. Assert stands before warning although it was logged
  // first, so this is not simply newest first.
  EXPECT_EQ(log.GetLog(), "exception\nerror\nassert\nwarning\nlog\n");
  EXPECT_THROW(log.GetLog(LogType{5}), std::out_of_range);
}

TEST_F(Helpers, TagsAreListedOnceAndSwitchesAreKept) {
  VLog::DeclareTags({"ads", "Top"});
  VLog::DeclareTags<Side>();
  std::vector<std::string> tags{"stale"};
  VLog::UpdateLogTags(tags);
  // Top was declared twice and appears once, the old content is replaced, and the order ignores
  // case: in byte order "Both" would precede "ads".
  EXPECT_THAT(tags, ElementsAre("ads", "Both", "Left", "None", "Right", "Top"));

  VLog::SetLog("ads", false);
  VLog::SetLog("ads", true);
  VLog::Save();
  EXPECT_TRUE(VLog::GetCurrent().IsLogEnabled("ads"));
  // Setting the same tag twice overwrites its switch and adds no second entry.
  EXPECT_EQ(VLog::GetCurrent().Serialized().size(), 1u);
}

}  // namespace
}  // namespace plumbay
