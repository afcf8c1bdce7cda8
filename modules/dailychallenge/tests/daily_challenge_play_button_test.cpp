/*
 * Checks how the play button creates, shows and hides the content that its settings assign to a
 * placement. An in-memory asset store supplies the button, the settings and the content template
 * as JSON. Tests call Init first, then look at the button's current instance and at the children
 * of its slot, which can differ after a second Init.
 */
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "modules/dailychallenge/register_types.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using Placement = DailyChallengePlayButton::Placement;

// A button with a place for the content, and settings with the sample content for the calendar only.
class DailyPlayButton : public EngineTest {
 protected:
  // The types are registered before anything is loaded, because the JSON refers to them by name.
  DailyPlayButton() {
    RegisterDailyChallengeTypes();
    _button = Instantiate(_store.Load<DailyChallengePlayButton>("button"));
    _settings = _store.Load<DailyChallengePlayButtonContentSettings>("settings");
  }

  std::vector<Ref<SceneObject>> Contents() const { return _button->Owner().Find("Slot")->Children(); }

  // The loader tells two files apart by name and answers with the icon for the remaining one. The
  // settings fill in a single template, which is why the other placements have no content.
  const AssetStore _store{{"button.json", "settings.json", "icon.json"}, [](const std::string& file) {
                            if (file == "button.json")
                              return ToBytes(R"({"components": {"RectTransform": {"size": [200, 60]},
                                "DailyChallengePlayButton": {"parent": "#Slot"}},
                                "children": [{"name": "Slot", "components": {"RectTransform": {}}}]})");
                            if (file == "settings.json")
                              return ToBytes(R"({"type": "DailyChallengePlayButtonContentSettings",
                                                 "playButtonTemplate": "icon"})");
                            return ToBytes(R"({"components": {"RectTransform": {"size": 24}, "LayoutElement":
                              {"minWidth": 24}, "DailyChallengePlayButtonTestContent":
                              {"root": "#", "layoutElement": "#"}}})");
                          }};
  Ref<DailyChallengePlayButton> _button;
  Ref<DailyChallengePlayButtonContentSettings> _settings;
};

TEST_F(DailyPlayButton, APlaceWithoutATemplateOrWithoutSettingsLeavesAPlainButton) {
  // Two causes must give the same result: settings without a template for the placement, and null
  // settings. All four combinations run on one button, so nothing may pile up in the slot.
  for (const Ref<DailyChallengePlayButtonContentSettings>& settings : {_settings, {}}) {
    for (const Placement placement : {Placement::Banner, Placement::LoseScreen}) {
      _button->Init(settings, placement);
      EXPECT_FALSE(_button->Instance());
      // Without an instance these calls have nothing to forward to and must still return normally.
      _button->Show();
      _button->Subscribe();
      _button->OnClick();
      _button->Hide();
    }
  }
  EXPECT_THAT(Contents(), testing::IsEmpty());
}

TEST_F(DailyPlayButton, TheContentIsMadeUnderItsPlaceAndShowsAndHidesWithTheButton) {
  _button->Init(_settings, Placement::Calendar);
  ASSERT_TRUE(_button->Instance());
  ASSERT_THAT(Contents(), testing::SizeIs(1));
  EXPECT_EQ(_button->Instance()->ContentLayoutElement()->MinWidth(), 24);
  _button->Hide();
  EXPECT_FALSE(_button->Instance()->Owner().IsActiveSelf());
  _button->Show();
  EXPECT_TRUE(_button->Instance()->Owner().IsActiveSelf());

  // A second start makes a second content and forgets the first, which stays.
  const Ref<DailyChallengePlayButtonAbstractContent> first = _button->Instance();
  _button->Init(_settings, Placement::Calendar);
  EXPECT_THAT(Contents(), testing::SizeIs(2));
  EXPECT_NE(_button->Instance(), first);
  _button->Hide();
  // The first content was last shown, and Hide reaches the current instance alone, so the first
  // one stays active.
  EXPECT_TRUE(first->Owner().IsActiveSelf());
}

TEST_F(DailyPlayButton, APlaceThatIsNoneOfTheThreeIsRefused) {
  // The cast yields a value outside the enumeration. It is refused when settings are present,
  // while null settings return before the placement is examined.
  EXPECT_THROW(_button->Init(_settings, static_cast<Placement>(3)), std::out_of_range);
  EXPECT_NO_THROW(_button->Init({}, static_cast<Placement>(3))) << "without settings nothing is looked at";
}

}  // namespace
}  // namespace plumbay
