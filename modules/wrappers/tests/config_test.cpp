#include <fmt/format.h>

#include "engine/base/type_table.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using ConfigTest = NativeServicesTest;
using AbTest = NativeServicesTest;

TEST_F(ConfigTest, ConvertsValuesAndReportsThoseItCannot) {
  const auto config = StartServices(R"({"n": 12, "text": "12", "real": 2.5, "on": "true", "word": "abc",
                                        "huge": 1e30, "language": {"Code": "pt"}})")
                          .Config;
  EXPECT_EQ(config->GetConfigValue("text", 0), 12);
  EXPECT_EQ(config->GetConfigValue("real", 0), 2);
  EXPECT_EQ(config->GetConfigValue("n", ""), "12");
  EXPECT_TRUE(config->GetConfigValue("on", false));
  EXPECT_TRUE(config->GetConfigValue("n", false));
  EXPECT_EQ(config->GetConfigValue("language", Language()).Code, "pt");
  EXPECT_EQ(config->TryGetValue<int>("N"), std::nullopt);
  EXPECT_THAT(Native().Events(), IsEmpty());

  for (const char* key : {"word", "huge", "language"}) {
    EXPECT_EQ(config->GetConfigValue(key, 7), 7);
    EXPECT_EQ(Native().Events().back().Parameter("object"), key);
    EXPECT_EQ(Native().Events().back().Parameter("reason"), "parse_error");
  }
}

TEST_F(ConfigTest, EveryLaterConfigurationReplacesAllValues) {
  const auto config = StartServices(R"({"n": 1})").Config;
  int updates = 0;
  const Connection counting = config->ConfigUpdated.Connect([&] { ++updates; });

  EXPECT_THROW(Native().Send("VConfigReceived", "[]"), JsonError);
  EXPECT_EQ(config->GetConfigValue("n", 0), 1);
  for (const char* text : {R"({"m": 2})", "", "[1]"}) {
    UpdateConfig(text);
    EXPECT_EQ(config->GetConfigValue("n", 0), 0);
  }
  EXPECT_EQ(updates, 3);
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              ElementsAre(R"({"module":"wrapper","source":"[config]","reason":"no_data",)"
                          R"("message":"empty config json from module","version":"2.0.0"})",
                          HasSubstr(R"("reason":"parse_error","object":"_configJson")")));
}

// As a console might send by mistake: 300,000 values, 3.9 MB.
TEST_F(ConfigTest, AConfigurationPastTheBoundIsRefusedWholeAndInWords) {
  const auto config = StartServices(R"({"n": 1})").Config;
  std::string huge = "{";
  for (int i = 0; i < 300'000; ++i) huge += fmt::format(R"({}"key_{:06}":{})", i == 0 ? "" : ",", i, i);
  huge += "}";
  ASSERT_GT(huge.size(), MaxConfigurationBytes);

  UpdateConfig(huge);
  EXPECT_EQ(config->GetConfigValue("n", 0), 0);
  EXPECT_EQ(config->GetConfigValue("key_000007", -1), -1);
  EXPECT_THAT(
      Native().EventParameters("game_handled_exception"),
      ElementsAre(HasSubstr(fmt::format(R"("reason":"invalid_value","object":"_configJson",)"
                                        R"("message":"the configuration holds {} bytes, more than the )"
                                        R"(1048576 allowed; none of its values is used")",
                                        huge.size()))));
}

TEST_F(AbTest, MergesUpdatesAndAnnouncesOnlyChanges) {
  const auto tests = StartServices().Ab;
  std::vector<std::vector<std::string>> announced;
  const Connection listening =
      tests->ActualGroupsUpdated.Connect([&](auto& groups) { announced.push_back(groups); });
  for (const char* update :
       {R"({"z":"z1","blank":"","a":"a1"})", R"({"a":"a1"})", R"({"z":"z2"})", R"({"a":"x","b":[]})"}) {
    Native().Send("VABTestUpdated", update);
  }
  EXPECT_THAT(announced, ElementsAre(ElementsAre("z1", "a1"), ElementsAre("z2", "a1")));
  EXPECT_EQ(tests->GetGroup("a"), "a1");
  EXPECT_EQ(tests->GetGroup("blank"), "");
  EXPECT_EQ(tests->GetGroup("b"), std::nullopt);
}

TEST_F(AbTest, AnUnreadableFirstUpdateIsReportedAndStillStartsTheService) {
  for (const char* update : {"not json", "null"}) {
    Restart();
    Native().Withhold("VABTestUpdated");
    const auto tests = CreateServices().Ab;
    RunFor(1);
    Native().Send("VABTestUpdated", update);
    EXPECT_TRUE(tests->IsInitialized());
    ASSERT_THAT(Native().Events(), SizeIs(1));
    EXPECT_EQ(Native().Events()[0].Parameter("message"), update);
  }
}

}  // namespace
}  // namespace plumbay
