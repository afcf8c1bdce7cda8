/*
 * Drives the debug panel that creates event awards by hand, with a running AwardsManager behind
 * it. The fixture starts the manager on an empty award list and an empty catalogue, writes the
 * panel's JSON into the test's folder and instantiates it as an asset. Tests then find objects by
 * name, type into fields and click buttons. What the form creates is read back from the manager's
 * stored events, not from the panel.
 */
#include "modules/awards/debug/awards_vdm.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/register_types.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/core/time/v_time.h"
#include "modules/localization/register_types.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The panel as a debug menu would hold it, made of the kit's form controls.
constexpr std::string_view Panel = R"({"components": {
    "RectTransform": {"size": [360, 640]}, "Canvas": {},
    "AwardsVdmWindow": {"showCreateEventButton": "#Open", "createEventAwardGo": "#Form"}},
  "children": [
    {"name": "Open", "components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}},
    {"name": "Form", "active": false, "components": {
       "RectTransform": {"anchor": "stretch"},
       "AwardsVdmCreateEventAward": {"back": "#Back", "create": "#Create", "timestamp": "#When", "id": "#Id",
         "localization": "#Key", "isPostcard": "#Postcard", "eventType": "#EventType",
         "frameType": "#FrameType"}},
     "children": [
       {"name": "Back", "components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}},
       {"name": "Create", "components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}},
       {"name": "Id", "template": "ui/kit/text_input"},
       {"name": "Key", "template": "ui/kit/text_input"},
       {"name": "Postcard", "template": "ui/kit/checkbox"},
       {"name": "EventType", "components": {"RectTransform": {},
          "AwardsVdmEnumDropdownEventType": {"dropdown": "#EventChoice"}},
        "children": [{"name": "EventChoice", "template": "ui/kit/dropdown"}]},
       {"name": "FrameType", "components": {"RectTransform": {},
          "AwardsVdmEnumDropdownFrameType": {"dropdown": "#FrameChoice"}},
        "children": [{"name": "FrameChoice", "template": "ui/kit/dropdown"}]},
       {"name": "When", "components": {"RectTransform": {},
          "AwardsVdmDateTime": {"yearField": "#Year", "monthField": "#Month", "dayField": "#Day",
            "hourField": "#Hour", "minuteField": "#Minute", "secondField": "#Second",
            "dateButton": "#Today", "timeButton": "#Now"}},
        "children": [
          {"name": "Year", "template": "ui/kit/text_input"}, {"name": "Month", "template": "ui/kit/text_input"},
          {"name": "Day", "template": "ui/kit/text_input"}, {"name": "Hour", "template": "ui/kit/text_input"},
          {"name": "Minute", "template": "ui/kit/text_input"},
          {"name": "Second", "template": "ui/kit/text_input"},
          {"name": "Today", "components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}},
          {"name": "Now", "components": {"RectTransform": {"size": 40}, "Image": {}, "Button": {}}}]}]}]})";

class VdmTest : public AwardsTest {
 protected:
  VdmTest() {
    StartServices();
    // The panel's JSON names its components as strings, so their types are registered before it is
    // loaded.
    RegisterUiTypes();
    RegisterLocalizationTypes();
    RegisterAwardsDebugTypes();
    _service.SetUserAwards({}, std::nullopt);
    _service.SetCatalogue(MakeCatalogue({}), "e");
    Init(*_manager, _service);
    EXPECT_TRUE(RunNetworkUntilQuiet());

    const std::filesystem::path folder = Folder() / "panel";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the folder is added and the asset is loaded by its file name without the extension.
    std::ofstream(folder / "awards_panel.json") << Panel;
    Assets::AddFolder(folder);
    _panel = Instantiate(Assets::Load<SceneObject>("awards_panel"));
    // Lets the new components go through their first frames before a test clicks anything.
    RunFrames();
  }

  void TearDown() override {
    _manager.reset();
    AwardsTest::TearDown();
  }

  // Each name occurs once in the panel's JSON. Mind the pairs: "EventType" and "FrameType" hold
  // the enum wrappers, while "EventChoice" and "FrameChoice" hold the dropdowns themselves.
  template <class T>
  Ref<T> Get(std::string_view name) const {
    return _panel->FindDescendant(name)->GetComponent<T>();
  }
  // Raises the button's event directly, with no pointer involved, so it also reaches a button
  // inside a closed form.
  void Click(std::string_view name) const {
    Get<Button>(name)->Clicked();
    RunFrames();
  }
  void Type(std::string_view field, std::string text) const {
    Get<TextInput>(field)->SetText(std::move(text));
  }
  // Empty when the typed numbers do not make a valid date.
  std::optional<DateTime> Entered() const { return Get<AwardsVdmDateTime>("When")->GetDateTime(); }
  // Requires EventModels to hold a list, even an empty one, since the optional is dereferenced
  // unchecked.
  const EventAwards& Stored() const { return *_manager->DataManager()->Data->EventModels; }

  LoopbackServer _server;
  AwardsService _service{_server};
  TestLocalization _localization{"en"};
  std::shared_ptr<AwardsManager> _manager = std::make_shared<AwardsManager>();
  Ref<SceneObject> _panel;
};

TEST_F(VdmTest, TheWindowsButtonOpensTheFormAndItsBackButtonClosesIt) {
  const Ref<SceneObject> form = _panel->FindDescendant("Form");
  Click("Open");
  EXPECT_TRUE(form->IsActiveSelf());
  EXPECT_THAT(Get<Dropdown>("EventChoice")->Options(),
              ElementsAre("None", "LiveOps", "Tournaments", "Stickerbooks"));
  EXPECT_THAT(Get<Dropdown>("FrameChoice")->Options(),
              ElementsAre("None", "Bronze", "Silver", "Gold", "Wooden"));
  // Values are positions in the option list, counted from zero: None, Bronze, Silver, then Gold at
  // 3.
  Get<Dropdown>("FrameChoice")->SetValue(3);
  EXPECT_EQ(Get<AwardsVdmEnumDropdownFrameType>("FrameType")->GetValue(), AwardFrameType::Gold);
  Click("Back");
  EXPECT_FALSE(form->IsActiveSelf());
  // A valid id, so that an empty store afterwards can only come from the closed form and not from
  // a refused number.
  Type("Id", "5");
  Click("Create");  // Unwired while the form is closed.
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(VdmTest, TheMomentTakesTheClockForWhatIsNotEntered) {
  Click("Open");
  Clock::SetVirtual(DateTime(2025, 7, 9, 10, 11, 12, DateTimeKind::Utc));
  // The clock is set in UTC and the form works in local time, so expectations use the parts of
  // this value instead of the literal 10, 11 and 12.
  const DateTime now = VTime::Now();
  // No field has been filled yet, so the whole moment comes from the clock.
  EXPECT_EQ(Entered(), now);
  Click("Today");
  EXPECT_EQ(Get<TextInput>("Month")->GetText(), std::to_string(now.Month()));
  // Overwrites only the year that the Today button filled in; month and day keep the clock's
  // values.
  Type("Year", "2024");
  Type("Hour", "six");  // Not a number: the hour now.
  EXPECT_EQ(Entered(), DateTime(2024, now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(),
                                DateTimeKind::Local));
  Click("Now");
  EXPECT_EQ(Get<TextInput>("Hour")->GetText(), std::to_string(now.Hour()));
  // Unlike the word in the hour field, a number outside 1 to 12 does not fall back to the clock:
  // there is no moment at all.
  for (const char* month : {"13", "0", "-1"}) {
    Type("Month", month);
    EXPECT_EQ(Entered(), std::nullopt) << month;
  }
}

TEST_F(VdmTest, CreateClaimsAnUnwatchedEventAwardFromTheForm) {
  Click("Open");
  // An id that is not a number creates nothing, and the form stays usable for the next attempt.
  Type("Id", "forty");
  Click("Create");
  EXPECT_THAT(Stored(), IsEmpty());

  Type("Id", "42");
  // The first pair is spelled out because it gives the list its element type, which cannot be
  // deduced from bare braces. All six fields are entered, so the clock plays no part in the
  // result.
  for (const auto& [field, value] : {std::pair{"Year", "2024"},
                                     {"Month", "3"},
                                     {"Day", "5"},
                                     {"Hour", "6"},
                                     {"Minute", "7"},
                                     {"Second", "8"}})
    Type(field, value);
  Click("Create");
  // Stops the test here if nothing was stored, as the next line reads the first element.
  ASSERT_EQ(Stored().size(), 1u);
  const auto& award = *Stored()[0];
  EXPECT_EQ(award.AwardId(), 42u);
  // The expected value is converted from the same local time by ClaimAwardModel, so the check
  // holds in whichever time zone the test runs.
  EXPECT_EQ(award.ReceivedTimestamp(),
            ClaimAwardModel(42, AwardType::Event, false, DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Local))
                .ReceivedTime());
  EXPECT_FALSE(award.IsWatched());
  EXPECT_FALSE(award.IsSyncRequired());  // Kept on this device.
}

}  // namespace
}  // namespace plumbay::awards
