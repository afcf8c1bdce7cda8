/*
 * Pins the rules for reading, checking, comparing and updating an event's configuration, and for
 * its sequence of levels. Entry parses one complete entry and lets a test change it before the
 * methods under test see it, so a differing result comes from that change alone. Tables of cases
 * carry most of the rules, each case with a name or its JSON for the failure message. The clock's
 * offset is the one piece of shared state, and the test that sets it also puts it back.
 */
#include "modules/liveops/config/live_ops_config.h"

#include <gmock/gmock.h>

#include "modules/liveops/config/live_ops_sequence.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Every member that an event needs, so that each case below changes one thing.
constexpr char ValidEntry[] = R"({
  "id": 5, "updated_at": "2024-02-01T00:00:00Z", "local_prefix": "spring", "analytics_id": "spring_map",
  "duration": 604800, "seasonal_type": "map", "custom_awards": {"id": 1, "awards": [{"external_id": 77, "value": 2}]},
  "resource_pack": {"id": 8, "updated_at": "a", "url": "r/8", "size": 10},
  "localization": {"id": 9, "updated_at": "a"}, "level_pack": {"id": 12, "updated_at": "a"},
  "conditions": {"start_date": "2024-03-01T07:00:00Z", "levels_need": "5"}
})";

// Parses the text anew on each call, so a change made for one case can't reach the next. The
// default argument is an empty std::function, which would throw if called, hence the check before
// the call.
LiveOpsEventConfig Entry(const std::function<void(LiveOpsEventConfig&)>& change = {}) {
  auto entry = FromJsonText<LiveOpsEventConfig>(ValidEntry);
  if (change) change(entry);
  return entry;
}

TEST(LiveOpsEventConfig, ReadsTheServersMembersKeepingTheOrderOfConditions) {
  const LiveOpsEventConfig entry = Entry();
  EXPECT_EQ(entry.id, 5);
  EXPECT_EQ(entry.seasonal_type, LiveOpsEventType::map);
  ASSERT_TRUE(entry.custom_awards);
  EXPECT_EQ(entry.custom_awards->awards.at(0).external_id, 77U);
  ASSERT_TRUE(entry.conditions);
  EXPECT_EQ(entry.conditions->at(0).first, "start_date");
  EXPECT_EQ(entry.conditions->at(1).first, "levels_need");
  EXPECT_FALSE(entry.banner_pack);
  // The kind can be given by name or by number: the full entry says map in words, while 1 here
  // reads as postcard.
  EXPECT_EQ(FromJsonText<LiveOpsEventConfig>(R"({"seasonal_type": 1})").seasonal_type,
            LiveOpsEventType::postcard);
  // A block of custom awards without its list holds none, and the entry stays usable.
  LiveOpsEventConfig noList =
      Entry([](auto& e) { e.custom_awards = FromJsonText<LiveOpsCustomAwardMeta>(R"({"id": 1})"); });
  EXPECT_TRUE(noList.custom_awards->awards.empty());
  std::optional<std::string> error;
  EXPECT_TRUE(noList.IsValid(error)) << error.value_or("");
}

TEST(LiveOpsEventConfig, ValidityNamesTheFirstOffendingMember) {
  using Conditions = LiveOpsConditionsObject;
  struct Case {
    const char* name;
    std::function<void(LiveOpsEventConfig&)> change;
    // The member name that IsValid must report, or nullopt if the entry must pass; the expected
    // return value is derived from it.
    std::optional<std::string> error;
  };
  // The minimum duration is inclusive: 3600 against 7200 fails, 3600 against 3600 passes. A bad
  // start date is reported under its own key, while a number or flag that can't be read is
  // reported as conditions. An empty number or flag counts as unset, but an empty start date is an
  // error.
  const std::vector<Case> cases = {
      {"complete entry without banner pack", {}, std::nullopt},
      {"no id", [](auto& e) { e.id = 0; }, "id"},
      {"shorter than its minimum", [](auto& e) { e.duration = 3600, e.duration_min = 7200; }, "duration"},
      {"as long as its minimum", [](auto& e) { e.duration = 3600, e.duration_min = 3600; }, std::nullopt},
      {"no duration", [](auto& e) { e.duration = 0; }, "duration"},
      {"unknown kind", [](auto& e) { e.seasonal_type = LiveOpsEventType{7}; }, "seasonal_type"},
      {"no analytics id", [](auto& e) { e.analytics_id.clear(); }, "analytics_id"},
      {"no prefix", [](auto& e) { e.local_prefix.clear(); }, "local_prefix"},
      {"no resources", [](auto& e) { e.resource_pack.reset(); }, "resource_pack"},
      {"no texts", [](auto& e) { e.localization.reset(); }, "localization"},
      {"no levels", [](auto& e) { e.level_pack.reset(); }, "level_pack"},
      {"no awards", [](auto& e) { e.custom_awards.reset(); }, "custom_awards"},
      {"no conditions", [](auto& e) { e.conditions.reset(); }, std::nullopt},
      {"empty start date", [](auto& e) { e.conditions = Conditions{{"start_date", ""}}; }, "start_date"},
      {"unreadable start date", [](auto& e) { e.conditions = Conditions{{"start_date", "soon"}}; },
       "start_date"},
      {"word for a number", [](auto& e) { e.conditions = Conditions{{"levels_need", "five"}}; },
       "conditions"},
      {"word for a flag", [](auto& e) { e.conditions = Conditions{{"after_completing_tutorial", "1"}}; },
       "conditions"},
      {"empty number is unset", [](auto& e) { e.conditions = Conditions{{"levels_need", ""}}; },
       std::nullopt},
      {"empty flag is unset", [](auto& e) { e.conditions = Conditions{{"after_completing_tutorial", ""}}; },
       std::nullopt},
      {"unknown key is ignored", [](auto& e) { e.conditions = Conditions{{"moon_phase", "full"}}; },
       std::nullopt},
  };
  for (const Case& test : cases) {
    LiveOpsEventConfig entry = Entry(test.change);
    std::optional<std::string> error;
    EXPECT_EQ(entry.IsValid(error), !test.error) << test.name;
    // Comparing the optionals also proves that a valid entry leaves the error unset.
    EXPECT_EQ(error, test.error) << test.name;
  }
}

TEST(LiveOpsEventConfig, StartDateNamesTheDevicesWallClockWhateverItsZone) {
  // The trailing Z is not taken as UTC: at offsets of -5, 0 and 9 hours the result stays 07:00
  // instead of moving with the zone.
  for (const int hours : {-5, 0, 9}) {
    Clock::SetUtcOffset(TimeSpan(hours, 0, 0));
    EXPECT_EQ(Entry().GetStartDate(), DateTime(2024, 3, 1, 7, 0, 0)) << hours;
  }
  // The offset is static state, so it goes back to zero before other tests run.
  Clock::SetUtcOffset(TimeSpan());
  EXPECT_FALSE(Entry([](auto& e) { e.conditions.reset(); }).GetStartDate());
}

TEST(LiveOpsEventConfig, ConditionTargetsSkipUnsetAndUnknownValues) {
  const LiveOpsEventConfig entry = Entry([](auto& e) {
    // Spaces around a number are ignored and so is the case of a flag: " 12 " gives 12 and TRUE
    // gives true. An empty number leaves its target at 0.
    e.conditions = LiveOpsConditionsObject{{"levels_need", " 12 "},
                                           {"sessions_since_install", ""},
                                           {"after_completing_tutorial", "TRUE"},
                                           {"moon", "3"},
                                           {"start_date", "2024-03-01T07:00:00Z"}};
  });
  const LiveopsEventConditionsMeta meta = entry.GetConditionsMeta();
  EXPECT_EQ(meta.levels_need, 12);
  EXPECT_EQ(meta.sessions_since_install, 0);
  EXPECT_TRUE(meta.after_completing_tutorial);
  EXPECT_EQ(meta.start_date, "2024-03-01T07:00:00Z");
  // The list keeps an item for each pair, unset and unknown ones included, in the order given.
  // Index 3 is therefore moon, whose type is None.
  EXPECT_EQ(entry.GetConditions().size(), 5U);
  EXPECT_EQ(entry.GetConditions()[3].ConditionType(), LiveOpsConditionType::None);
}

TEST(LiveOpsCondition, RealOnlyWhenItRestricts) {
  // A target of 0 levels or a false flag holds nobody back, so it isn't real. Keys are matched by
  // exact case, unlike flag values: Levels_need is not recognized.
  const std::vector<std::tuple<const char*, const char*, bool>> cases = {
      {"levels_need", "5", true}, {"levels_need", "0", false}, {"after_completing_tutorial", "FALSE", false},
      {"levels_need", "", false}, {"Levels_need", "5", false}, {"after_completing_tutorial", "true", true},
  };
  for (const auto& [key, value, real] : cases)
    EXPECT_EQ(LiveOpsCondition(key, value).IsReal(), real) << key << value;
}

TEST(LiveOpsEventConfig, PackIdsComeBannerResourceLevelsTexts) {
  const LiveOpsEventConfig entry =
      Entry([](auto& e) { e.banner_pack = LiveOpsConfigResource{{7, "a"}, "", 0}; });
  std::vector<std::string> names;
  for (const PackId& id : entry.GetPackIds()) names.push_back(id.FileName());
  // The JSON lists the texts before the levels, so this order is fixed by the method and not by
  // the text it was read from.
  EXPECT_THAT(names, ElementsAre("Banner/7", "ResourcePack/8", "LevelsPack/12.zor", "Localization/9"));
}

TEST(LiveOpsEventConfig, UpdateTakesOnlyPacksOfANewVersion) {
  LiveOpsEventConfig entry = Entry();
  // Each change probes one rule. The levels pack has a new version, so its url is taken; the
  // resource pack keeps version a, so its new url is dropped; the banner pack was absent and is
  // added. The entry's own updated_at is taken, but its duration is not.
  LiveOpsEventConfig newer = Entry([](auto& e) {
    e.updated_at = "2024-05-01T10:00:00Z";
    e.duration = 1;
    e.level_pack->updated_at = "b";
    e.level_pack->url = "l/12b";
    e.resource_pack->url = "ignored";
    e.banner_pack = LiveOpsConfigResource{{7, "a"}, "", 0};
  });
  entry.Update(&newer);
  EXPECT_EQ(entry.updated_at, "2024-05-01T10:00:00Z");
  EXPECT_EQ(entry.duration, 604800);
  EXPECT_EQ(entry.level_pack->url, "l/12b");
  EXPECT_EQ(entry.resource_pack->url, "r/8");
  EXPECT_TRUE(entry.banner_pack);
  // A null source is accepted and leaves the entry as it was.
  entry.Update(nullptr);
  EXPECT_EQ(entry.updated_at, "2024-05-01T10:00:00Z");
}

TEST(LiveOpsConfig, EqualWhenIdsAndVersionsAgreeInAnyOrder) {
  const auto read = [](const std::string& text) { return FromJsonText<LiveOpsConfig>(text); };
  const LiveOpsConfig two =
      read(R"({"content": [{"id": 1, "updated_at": "a"}, {"id": 2, "updated_at": "b"}]})");
  // A duration of 9 in the second case still compares equal, as only ids and versions count. The
  // packs take part too: a levels pack on one side only makes the difference.
  const struct {
    const char* json;
    bool equal;
  } cases[] = {
      {R"({"content": [{"id": 2, "updated_at": "b"}, {"id": 1, "updated_at": "a"}]})", true},
      {R"({"content": [{"id": 2, "updated_at": "b", "duration": 9}, {"id": 1, "updated_at": "a"}]})", true},
      {R"({"content": [{"id": 2, "updated_at": "c"}, {"id": 1, "updated_at": "a"}]})", false},
      {R"({"content": [{"id": 3, "updated_at": "b"}, {"id": 1, "updated_at": "a"}]})", false},
      {R"({"content": [{"id": 1, "updated_at": "a"}]})", false},
      {R"({"content": [{"id": 2, "updated_at": "b", "level_pack": {"id": 4}}, {"id": 1, "updated_at": "a"}]})",
       false},
      {R"({"content": null})", false},
  };
  for (const auto& test : cases) {
    const LiveOpsConfig other = read(test.json);
    EXPECT_EQ(LiveOpsConfig::Equals(&two, &other), test.equal) << test.json;
  }
  // A null pointer equals a configuration whose list is null, but not one that has entries.
  const LiveOpsConfig none = read(R"({"content": null})");
  EXPECT_TRUE(LiveOpsConfig::Equals(nullptr, &none));
  EXPECT_FALSE(LiveOpsConfig::Equals(nullptr, &two));
  // Reading a text without content must not look like a change from a freshly made object.
  const LiveOpsConfig fresh;
  const LiveOpsConfig empty = read("{}");
  EXPECT_TRUE(LiveOpsConfig::Equals(&fresh, &empty));
}

TEST(LiveOpsSequence, ReadsLevelsAndRewardsAndItsNamePerSegment) {
  const auto sequence = FromJsonText<LiveOpsSequence>(
      R"({"Levels": [{"S": 0, "D": 2, "Id": "a"}], "Rewards": [{"type": "hint", "level": 1, "value": 3}]})");
  EXPECT_THAT(*sequence.Levels, ElementsAre(LiveOpsSequenceLevel{0, 2, "a"}));
  EXPECT_THAT(*sequence.Rewards, ElementsAre(LiveOpsSequenceReward{"hint", 1, 3}));
  // Segment 0 uses the bare name, while segment 3 has its number appended.
  EXPECT_EQ(LiveOpsSequence::ResourceName(0), "LiveOpsSequence");
  EXPECT_EQ(LiveOpsSequence::ResourceName(3), "LiveOpsSequence_3");
}

TEST(LiveOpsSequence, ValidOnlyWithStagesInOrderAndUniqueIds) {
  // One reward is enough for the rewards check, so the cases vary only the levels, except the
  // last, which leaves the rewards out.
  const LiveOpsSequenceReward reward{"Hint", 1, 1};
  const auto make = [&](std::vector<LiveOpsSequenceLevel> levels) {
    return LiveOpsSequence{std::move(levels), std::vector{reward}};
  };
  // Stages start at 0, don't fall and rise by at most 1: 0, 0, 1, 1, 1 passes, while 0, 2 skips a
  // stage and 0, 1, 0 goes back. An id may neither be empty nor repeat.
  const struct {
    const char* name;
    LiveOpsSequence sequence;
    bool valid;
  } cases[] = {
      {"two stages", make({{0, 1, "a"}, {0, 1, "b"}, {1, 1, "c"}, {1, 1, "d"}, {1, 1, "e"}}), true},
      {"negative stage", make({{-1, 1, "a"}, {0, 1, "b"}}), false},
      {"not from 0", make({{1, 1, "a"}, {1, 1, "b"}}), false},
      {"going back", make({{0, 1, "a"}, {1, 1, "b"}, {0, 1, "c"}}), false},
      {"stage skipped", make({{0, 1, "a"}, {2, 1, "b"}}), false},
      {"same id twice", make({{0, 1, "a"}, {0, 1, "a"}}), false},
      {"empty id", make({{0, 1, ""}}), false},
      {"no levels", make({}), false},
      {"no rewards", LiveOpsSequence{std::vector<LiveOpsSequenceLevel>{{0, 1, "a"}}, std::nullopt}, false},
  };
  for (const auto& test : cases) EXPECT_EQ(ValidateSequenceData(&test.sequence), test.valid) << test.name;
  EXPECT_FALSE(ValidateSequenceData(nullptr));
}

}  // namespace
}  // namespace plumbay
