/*
 * Tries the hint buttons and the bars of lives on their own, with hints kept in memory and flags
 * for the network and for permission. The buttons reach the flags through callbacks, so a test can
 * flip them while a button is live. What is shown follows after some simulated time, which is why
 * a run or Settle stands before most checks.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/ui/graphics/image.h"
#include "game/screens/hints/hint_buttons.h"
#include "game/screens/lives/lives_bars.h"
#include "game/screens/register_types.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay {
namespace {

struct HintStore : IHintStorage {
  int HintsCount() const override { return Count; }
  // The count is stored before the event goes out, so a listener that asks for it gets the new
  // one. Writing Count directly raises no event.
  void SetHintsCount(int count) override { OnHintsCountChanged(Count = count); }
  bool IsFreeHints() const override { return true; }
  void SetIsFreeHints(bool isFree) override { OnIsFreeHintsChanged(isFree); }

  int Count = 0;
};

class HintsAndLivesTest : public PopupTest {
 protected:
  HintsAndLivesTest() {
    RegisterGameScreensTypes();
    StartWindows("ui/ready_made_windows");
  }

  template <class T>
  Ref<T> Place(const std::string& name) {
    return Instantiate(Assets::Load<T>("screens/" + name), &_windows->Owner());
  }

  template <class T>
  Ref<T> PlaceButton(const std::string& name) {
    const Ref<T> button = Place<T>("hints/" + name);
    button->Init({_services->Ads, _hints, [this] { return _canUse; }, [this] { return _isOnline; }});
    button->HintRequested.Add(button.Get(), [this] { ++_requests; });
    Settle();
    return button;
  }

  static std::string CounterAfter(double seconds) {
    RunFor(seconds);
    // The offline sign goes before any number.
    return IsVisible("Offline") ? "offline" : TextOf("Count");
  }

  // For each slot, whether that child of it is on.
  static std::string Showing(const Ref<Component>& bar, std::string_view child) {
    std::string marks;
    for (const Ref<SceneObject>& slot : bar->Owner().Children())
      marks += slot->Find(child)->IsActiveSelf() ? 'x' : '-';
    return marks;
  }

  std::shared_ptr<HintStore> _hints = std::make_shared<HintStore>();
  bool _isOnline = true, _canUse = true;
  int _requests = 0;
};

TEST_F(HintsAndLivesTest, TheCounterFollowsTheNetworkTheAdvertsAndTheStore) {
  _isOnline = false;
  const auto button = PlaceButton<HintButtonSimple>("simple");
  EXPECT_EQ(CounterAfter(2), "offline");
  Screenshot("hint_offline");
  _isOnline = true;
  // The button notices the network's return by itself within 1.1 s. With no hint in store and no
  // advert to watch it shows 0, and a tap asks for nothing.
  EXPECT_EQ(CounterAfter(1.1), "0");
  TapOn("hint");
  EXPECT_EQ(_requests, 0);

  // Switching the button off and on must not stop it from following the adverts and the store.
  button->Owner().SetActive(false);
  button->Owner().SetActive(true);
  Native().SetAdverts(AdvertOutcome::Watched);
  EXPECT_EQ(CounterAfter(1.3), "Ad");
  Screenshot("hint_advert");

  // Two changes at once are shown in turn: 3 is still there after 0.15 s, and 2 after 0.25 s.
  _hints->SetHintsCount(3);
  _hints->SetHintsCount(2);
  EXPECT_EQ(CounterAfter(0.15), "3");
  Screenshot("hint_rolling");
  EXPECT_EQ(CounterAfter(0.1), "2");
  EXPECT_EQ(RectOf(*Visible("Count")).AnchoredPosition().y, 0);
}

TEST_F(HintsAndLivesTest, OnlyAWatchedAdvertEarnsAHintWhichTheSimpleButtonAsksForAtOnce) {
  Native().SetAdverts(AdvertOutcome::ClosedEarly);
  const auto button = PlaceButton<HintButtonSimple>("simple");
  TapOn("hint");
  Native().SetAdverts(AdvertOutcome::NotReady);
  EXPECT_EQ(CounterAfter(1), "0");
  EXPECT_EQ(_requests, 0);

  Native().SetAdverts(AdvertOutcome::Watched);
  RunFor(1.1);
  TapOn("hint");
  // The second tap must not earn another hint or request.
  TapOn("hint");
  EXPECT_EQ(CounterAfter(2), "1");
  EXPECT_EQ(_requests, 1);
  button->HintUseCallback(true);
  // The store is already at 0 after the first answer and must not go below it.
  button->HintUseCallback(true);
  EXPECT_EQ(_hints->Count, 0);
}

TEST_F(HintsAndLivesTest, TheSelectableButtonStaysSelectedUntilItIsAnsweredOrClickedAgain) {
  _hints->Count = 2;
  const auto button = PlaceButton<HintButtonSelectable>("selectable");
  int closings = 0;
  const Connection closed = button->HintClosed.Connect([&] { ++closings; });
  _canUse = false;
  TapOn("hint");
  EXPECT_EQ(_requests, 0);

  _canUse = true;
  TapOn("hint");
  Settle();
  Screenshot("hint_selected");
  EXPECT_TRUE(IsVisible("Tooltip"));
  RunFor(3);
  EXPECT_FALSE(IsVisible("Tooltip"));
  // A second click drops the selection and costs no hint.
  TapOn("hint");
  EXPECT_FALSE(IsVisible("Circle"));
  EXPECT_EQ(CounterAfter(0.5), "2");

  TapOn("hint");
  Settle();
  TapOn("close_tooltip");
  Settle();
  EXPECT_TRUE(IsVisible("Circle") && !IsVisible("Tooltip"));
  button->HintUseCallback(true);
  EXPECT_EQ(CounterAfter(0.5), "1");
  // The click that dropped the selection and the answered hint each close once; closing the
  // tooltip does not count.
  EXPECT_EQ(closings, 2);
}

TEST_F(HintsAndLivesTest, CrossesTurnRedAfterOneSpin) {
  const auto bar = Place<LivesBarCrosses>("lives/crosses");
  bar->SetCount(2);
  RunFor(0.2);
  // The same count again in mid-spin must not start the spin over: the crosses are red 0.35 s
  // after the first call.
  bar->SetCount(2);
  EXPECT_EQ(Showing(bar, "Red"), "---");
  RunFor(0.15);
  EXPECT_EQ(Showing(bar, "Red"), "xx-");
  EXPECT_FALSE(Tweens::IsTweening(*bar->Owner().FindDescendant("Gray")));
  Screenshot("lives_crosses");

  // A count above the three slots is accepted here, while the hearts throw for it. The bar ends at
  // the later count of 1.
  bar->SetCount(5);
  bar->SetCount(1);
  Settle();
  EXPECT_EQ(Showing(bar, "Red"), "x--");
}

TEST_F(HintsAndLivesTest, HeartsChangeOneAfterAnotherAndEndAtTheLatestCount) {
  const auto bar = Place<LivesBarHearts>("lives/hearts");
  EXPECT_THAT([&] { bar->SetCount(4); },
              testing::ThrowsMessage<std::out_of_range>("New count must be in range [0, 3]"));
  bar->SetCount(3);
  RunFor(0.15);
  // The hearts fill from the left, and the third is still waiting its turn.
  EXPECT_EQ(Showing(bar, "Full"), "xx-");
  Screenshot("lives_hearts_filling");
  Settle();
  bar->SetCount(1);
  RunFor(0.05);
  // Going down starts at the right, so the third heart empties before the second.
  EXPECT_EQ(Showing(bar, "Empty"), "--x");
  Settle();

  bar->SetCount(3);
  // This overtakes the change to 3 made just before, and no half-finished heart may be left over.
  bar->SetCount(2);
  Settle();
  EXPECT_EQ(Showing(bar, "Full"), "xx-");
  EXPECT_EQ(Showing(bar, "Empty"), "--x");
  Screenshot("lives_hearts");
}

}  // namespace
}  // namespace plumbay
