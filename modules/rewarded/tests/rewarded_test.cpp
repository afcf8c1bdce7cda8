/*
 * Plays whole reward offers through a RewardedManager with real popup windows and chosen advert
 * outcomes, and checks what follows. A test edits the settings or picks an advert outcome, makes
 * an offer, taps where needed, and compares the steps its listener recorded with an expected list.
 * Those steps gather in one shared list that StepsAfter empties, so each comparison covers only
 * what happened since the last one. Several tests also check analytics events, button states,
 * layout or pixels.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/rewarded/buttons/special_button.h"
#include "modules/rewarded/content/popup_content.h"
#include "modules/rewarded/popup/rewarded_popup.h"
#include "modules/rewarded/register_types.h"
#include "modules/rewarded/rewarded_theme.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

// Lets the manager open and close an actual popup. Back is the same as close, whereas a cross
// click is only counted here, so the popup must be closed by another call. MaskTarget stays unset
// except in the bottom sheet test.
struct WindowsAdapter : IRewardedUiAdapter {
  void OpenPopup(const RewardedPopupVcSettings& settings) override {
    Windows->Open<RewardedPopupVc>(settings, true);
  }
  void PopupClose() override { Windows->Close<RewardedPopupVc>(); }
  void PopupBack() override { PopupClose(); }
  void PopupCrossClick() override { ++CrossClicks; }
  Ref<RectTransform> GetMaskTarget() override { return MaskTarget; }

  Ref<WindowsManager> Windows;
  Ref<RectTransform> MaskTarget;
  int CrossClicks = 0;
};

class RewardedTest : public PopupTest {
 protected:
  RewardedTest() {
    RegisterRewardedTypes();
    Assets::AddFolder("content");
    StartWindows("rewarded/catalogue");
    _ui->Windows = _windows;
    _settings = Assets::Load<RewardedManagerSettings>("settings/rewarded");
    // The manager gets the same settings object that Item hands out, so a test can edit an item
    // after this and the next offer follows the change.
    _manager.Init({_services->Ads, _services->Config, _ui}, _settings);
  }

  // The key must exist in the settings, since the search result is dereferenced without comparing
  // it with the end.
  RewardedItem& Item(std::string_view key) {
    return *std::ranges::find(_settings->RewardedItems, key, &RewardedItem::Key);
  }

  // Turns each callback into one string: the state name, then the count and flags if additional
  // data came, then the error message if there is one. A grant of 3 for a free key reads
  // "CompletedAd 3 free". The count is left out when there is no additional data, and the error
  // must be a MessageFallbackData or the cast throws.
  RewardCallback Listener() {
    return [this](RewardedState state, int count, const IFallbackData* error,
                  const RewardedAdditionalData* why) {
      std::string& step = _steps.emplace_back(NameOf(state));
      if (why)
        step += Format(" {0}{1}{2}", count, why->IsFreeKey ? " free" : "", why->IsFreeAfter ? " after" : "");
      if (error) step += " " + dynamic_cast<const MessageFallbackData&>(*error).Message;
    };
  }

  // A count of 0 leaves the amount to the manager: extra_cell then grants 1, while a count of 3
  // grants 3.
  void Offer(std::string_view key, int count = 0) {
    _manager.GetReward(key, count, Listener());
    Settle();
  }

  // A hint for which the direct attempt finds no advert.
  void OfferWithoutAdvert(int freeAfter) {
    // ShowPopup turns off only the question beforehand; a popup still opens once no advert is
    // found. No advert outcome is set here, so tests call this before they call SetAdverts.
    Item("game_hint").ShowPopup = false;
    Item("game_hint").FreeAfter = freeAfter;
    Offer("game_hint");
  }

  Steps StepsAfter(double seconds) {
    RunFor(seconds);
    // The list is handed over and left empty in one step. With 0 seconds this just collects what
    // Offer has already caused.
    return std::exchange(_steps, {});
  }

  static bool CanPress(std::string_view name) {
    return Visible(name)->GetComponent<Button>()->IsInteractable();
  }
  bool IsPopupOpen() const { return _windows->IsOpened<RewardedPopupVc>(); }
  std::vector<std::string> Statuses() const { return Native().EventParameters("rewarded_popup_status"); }

  std::shared_ptr<WindowsAdapter> _ui = std::make_shared<WindowsAdapter>();
  Ref<RewardedManagerSettings> _settings;
  RewardedManager _manager;
  Steps _steps;
};

TEST_F(RewardedTest, AnOfferWithoutAPopupFollowsItsAdvert) {
  // An advert that opens reports ShownAd and ClosedAd, with the grant between them only if it was
  // watched to the end. One that cannot open grants at once, marked "after", and never reports
  // ShownAd.
  const std::pair<AdvertOutcome, Steps> roads[] = {
      {AdvertOutcome::Watched, {"ShownAd", "CompletedAd 1", "ClosedAd", "FinallyDone"}},
      {AdvertOutcome::ClosedEarly, {"ShownAd", "ClosedAd", "FinallyDone"}},
      {AdvertOutcome::NotReady, {"CompletedAd 1 after", "FinallyDone"}},
      {AdvertOutcome::Refused, {"CompletedAd 1 after", "FinallyDone"}},
  };
  for (const auto& [outcome, steps] : roads) {
    Native().SetAdverts(outcome);
    // Dropping the earlier events leaves Statuses with exactly one entry for each outcome.
    Native().Forget();
    Offer("extra_cell");
    EXPECT_EQ(StepsAfter(1), steps);
    EXPECT_THAT(Statuses(), ElementsAre(Format(
                                R"({{"placement":"extra_cell","type":"no_popup","state":{0},"attempt":1}})",
                                outcome == AdvertOutcome::ClosedEarly ? 0 : 1)));
  }
}

TEST_F(RewardedTest, FreeKeysNeedNoAdvertAndUnknownOnesFail) {
  // An advert closed early grants nothing, so the reward below can come only from the free status.
  Native().SetAdverts(AdvertOutcome::ClosedEarly);
  _manager.SetFreeStatus("extra_cell", true);
  // Setting the status twice and clearing it once must end in "not free": it is a flag, not a
  // count.
  _manager.SetFreeStatus("extra_cell", true);
  Offer("extra_cell", 3);
  EXPECT_THAT(StepsAfter(0), ElementsAre("CompletedAd 3 free", "ClosedAd", "FinallyDone"));

  _manager.SetFreeStatus("extra_cell", false);
  Offer("extra_cell");
  EXPECT_THAT(StepsAfter(1), ElementsAre("ShownAd", "ClosedAd", "FinallyDone"));

  // Keys are case-sensitive, and an unknown one reports a single Error with no FinallyDone after
  // it.
  Offer("Extra_Cell");
  EXPECT_THAT(StepsAfter(0),
              ElementsAre(R"(Error [Rewarded] reward key "Extra_Cell" not exist in settings)"));
  EXPECT_THROW(RewardedManager().Init({}, _settings), std::logic_error);
}

TEST_F(RewardedTest, AnAbortedOfferClosesAndReportsNothingMore) {
  Native().SetAdverts(AdvertOutcome::Watched, 2);
  Offer("game_hint");
  TapOn("watch");
  EXPECT_THAT(StepsAfter(0.5), ElementsAre("PopupShown", "ShownAd"));
  // After half a second the advert is on screen but has not reported its end, so the abort lands
  // in the middle of it. The 3 seconds that follow give late callbacks time to show up, and none
  // may reach the listener.
  _manager.Abort();
  EXPECT_THAT(StepsAfter(3), IsEmpty());
  EXPECT_FALSE(IsVisible("Panel"));
}

TEST_F(RewardedTest, ThePopupStaysUntilAnAdvertIsWatchedToItsEnd) {
  Native().SetAdverts(AdvertOutcome::ClosedEarly);
  Offer("game_hint");
  TapOn("watch");
  RunFor(0.2);
  // Both buttons must be locked while the advert runs; the negated "or" fails if even one of them
  // can be pressed.
  EXPECT_FALSE(CanPress("watch") || CanPress("cancel"));
  // Neither ClosedPopup nor FinallyDone appears, because the offer is still open for a second
  // attempt.
  EXPECT_THAT(StepsAfter(1), ElementsAre("PopupShown", "ShownAd", "ClosedAd"));
  EXPECT_TRUE(CanPress("watch") && CanPress("cancel"));

  Native().SetAdverts(AdvertOutcome::Watched);
  TapOn("watch");
  EXPECT_THAT(StepsAfter(2),
              ElementsAre("ShownAd", "CompletedAd 1", "ClosedAd", "ClosedPopup", "FinallyDone"));
  // Two attempts are made within one popup, so there is one open event and one final status, which
  // carries attempt 2.
  EXPECT_THAT(
      Native().EventParameters("rewarded_popup_open"),
      ElementsAre(R"({"reason":"success","placement":"game_hint","is_ready":1,"type":"icon_based"})"));
  EXPECT_EQ(
      Native().EventParameters("rewarded_popup_action").back(),
      R"({"action":"action","attempt":2,"reason":"success","placement":"game_hint","is_ready":1,"type":"icon_based"})");
  EXPECT_THAT(Statuses(),
              ElementsAre(R"({"placement":"game_hint","type":"icon_based","state":1,"attempt":2})"));
}

TEST_F(RewardedTest, WithoutAnAdvertThePopupCountsDownAndThenGrantsOnce) {
  OfferWithoutAdvert(2);
  Screenshot("rewarded_no_ads");
  std::string shown;
  while (IsVisible("Seconds")) {
    // A text is added only when it differs from the end of what was gathered, so a digit that
    // stays for many frames counts once. The loop ends when the countdown disappears.
    if (!shown.ends_with(TextOf("Seconds"))) shown += TextOf("Seconds");
    RunFrames();
  }
  EXPECT_EQ(shown, "76543210");
  EXPECT_THAT(StepsAfter(1), ElementsAre("PopupShown", "CompletedAd 1 after", "ClosedPopup", "FinallyDone"));
  EXPECT_THAT(Statuses(), ElementsAre(R"({"placement":"game_hint","type":"no_ads","state":1,"attempt":1})"));
}

TEST_F(RewardedTest, AnOfferThatIsNeverFreeWaitsAgainAndTakesALateAdvert) {
  OfferWithoutAdvert(RewardedItem::NeverFree);
  EXPECT_THAT(StepsAfter(8), ElementsAre("PopupShown"));
  EXPECT_EQ(Visible("watch")->FindDescendant("Caption")->GetComponent<Text>()->GetText(), "Try again");
  TapOn("watch");
  // The advert turns up two seconds into the second wait and is shown without another tap.
  RunFor(2);
  Native().SetAdverts(AdvertOutcome::ClosedEarly);
  // This face gives no second chance after an advert.
  EXPECT_THAT(StepsAfter(3), ElementsAre("ShownAd", "ClosedAd", "ClosedPopup", "FinallyDone"));
}

TEST_F(RewardedTest, OfflineTheButtonWatchesForTheNetwork) {
  for (const bool triesAtOnce : {false, true}) {
    SetRemoteConfig(triesAtOnce ? R"({"immediate_cash_attempt": 1})" : "{}");
    Reachability::Override(false);
    OfferWithoutAdvert(2);
    // Although the item is free after 2, ten seconds offline bring no grant.
    EXPECT_THAT(StepsAfter(10), ElementsAre("PopupShown"));
    EXPECT_TRUE(IsVisible("Offline"));
    EXPECT_FALSE(CanPress("watch"));
    Screenshot("rewarded_offline");

    Reachability::Override(true);
    RunFor(1.1);
    // With immediate_cash_attempt set to 1, the popup starts trying as soon as the network
    // returns, so the spinner shows and the button stays locked. Otherwise the button becomes
    // pressable and waits for a tap. Neither way counts as a user action, so no action event is
    // sent.
    EXPECT_EQ(IsVisible("Spinner"), triesAtOnce);
    EXPECT_EQ(CanPress("watch"), !triesAtOnce);
    EXPECT_THAT(Native().Events("rewarded_popup_action"), IsEmpty());
    PressBackKey();
    EXPECT_THAT(StepsAfter(1), ElementsAre("ClosedPopup", "FinallyDone"));
  }
}

TEST_F(RewardedTest, EveryWayOfDecliningEndsTheOfferWithoutAReward) {
  int clicks = 0;
  const Connection sounds = _manager.SoundRequested.Connect([&](auto) { ++clicks; });
  const Steps declined = {"PopupShown", "ClosedPopup", "FinallyDone"};
  const Vector2 background(100, 2000);

  Offer("game_hint");
  Tap(background);
  EXPECT_EQ(StepsAfter(1), declined);
  // A background tap dismisses this popup without requesting a sound.
  EXPECT_EQ(clicks, 0);

  Offer("game_hint");
  TapOn("cancel");
  EXPECT_EQ(StepsAfter(1), declined);
  EXPECT_EQ(_ui->CrossClicks, 0);

  Offer("game_more_moves");
  // This popup ignores a background tap and has to be closed by its cross.
  Tap(background);
  EXPECT_TRUE(IsPopupOpen());
  TapOn("cross");
  EXPECT_EQ(StepsAfter(1), declined);
  EXPECT_EQ(_ui->CrossClicks, 1);
  // Four taps give two sounds and two action events, one of each for the cancel button and the
  // cross.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Native().Events("rewarded_popup_action").size(), 2);
}

TEST_F(RewardedTest, AnItemBringsItsOwnContentAndASpecialButton) {
  RewardedItem& item = Item("game_hint");
  item.IsCustomContent = true;
  item.CustomContent = Assets::Load<RewardedPopupContentBase>("counted_picture");
  item.SpecialButton = Assets::Load<RewardedSpecialButtonBase>("special_button");
  item.SpecialPrice = 50;
  item.SpecialCountReward = 4;
  item.IsTitleEnabled = false;
  _manager.GetReward("game_hint", Listener(), /*overrideSorting=*/true, 12);
  Settle();

  EXPECT_EQ(Visible("popup")->GetComponent<Canvas>()->SortingOrder(), 12);
  EXPECT_EQ(TextOf("special"), "Price: 50 for 4");
  EXPECT_EQ(RectOf(*Visible("Counter")).Width(), 38);
  // The expected height is 189 + 162 + 12 + 16 = 379.
  EXPECT_EQ(RectOf(*Visible("Panel")).Size(), Vector2(327, 189 + 3 * 54 + 2 * 6 + 16));
  TapOn("special");
  // The special button grants its own count of 4 without showing an advert, so ShownAd is absent
  // and the status has attempt 0, though ClosedAd is still reported.
  EXPECT_THAT(StepsAfter(1),
              ElementsAre("PopupShown", "CompletedAd 4", "ClosedAd", "ClosedPopup", "FinallyDone"));
  EXPECT_THAT(Statuses(), ElementsAre(R"({"placement":"game_hint","type":"custom","state":2,"attempt":0})"));
}

TEST_F(RewardedTest, ABottomSheetLeavesItsTargetUndimmedInEitherDirection) {
  _ui->MaskTarget = &RectOf(*SceneObject::Create("Target", &_windows->Owner()));
  _ui->MaskTarget->SetAnchors({});
  _ui->MaskTarget->SetSizeDelta({100, 60});
  _ui->MaskTarget->SetAnchoredPosition({70, 200});
  for (const char* language : {"en", "ar"}) {
    _localization.Controller->SetLanguage(language);
    Offer("game_more_moves");
    const Rect hole = BoundsOf("Target");
    const Color32 dimmed = PixelAt({20, 2300});
    EXPECT_THAT(PixelAt(hole.Min() + 9.0f), IsColor("#EEF4FB"));
    EXPECT_THAT(PixelAt(hole.Max() - 9.0f), IsColor("#EEF4FB"));
    // Points 9 beyond the middle of each side must match the dimmed background, while points 9
    // inside two corners must not be dimmed. For a hole 100 wide, the right-hand point lies 50 + 9
    // = 59 from the centre.
    for (const Vector2 side : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)})
      EXPECT_EQ(PixelAt(hole.Center() + side * (hole.Size() / 2.0f + 9.0f)), dimmed) << language;
    TapOn("cross");
    Settle();
  }
}

TEST_F(RewardedTest, EveryFaceKeepsItsContentAboveItsButtonInEveryLanguage) {
  for (const auto& key : NamesOf(RewardedThemeColorsKey{}))
    EXPECT_TRUE(ThemeManager::GetColorStatic(key.name));
  for (const std::string& language : _localization.Controller->GetLanguagesListUnique()) {
    _localization.Controller->SetLanguage(language);
    for (const bool hasOffer : {true, false}) {
      for (const char* key : {"game_hint", "game_more_moves"}) {
        // Without an offer first, the popup shows its no-advert face, which has a Disc where the
        // other has a Description.
        Item(key).ShowPopup = hasOffer;
        Offer(key);
        if (language == "en" || language == "ar")
          Screenshot(Format("rewarded_{0}_{1}_{2}", language, key, hasOffer ? "offer" : "no_ads"));
        // Here y grows upwards, so the lower edge of the content is compared with the upper edge
        // of the button.
        EXPECT_GT(BoundsOf(hasOffer ? "Description" : "Disc").y, BoundsOf("watch").Max().y);
        EXPECT_GT(BoundsOf("watch").y, BoundsOf("Panel").y);
        EXPECT_GT(BoundsOf("Panel").y, 0);
        // The popup is closed before the next pass, so each combination opens a new one.
        _manager.Abort();
        Settle();
      }
    }
  }
}

}  // namespace
}  // namespace plumbay
