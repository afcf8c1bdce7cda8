/*
 * Shows a count of mistakes or lives as a row of slots, each with one picture for either state.
 * The crosses keep no count of their own: whether a red cross is active and whether its gray one
 * is turning tell what is left to do. The hearts remember the count last asked for and animate
 * just the slots between it and the new one. In both bars the new state's object is switched on by
 * a tween callback, so a change that comes midway must first stop the running tween.
 */
#include "game/screens/lives/lives_bars.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/ui/graphics/image.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

using namespace DesignConstants;

constexpr int CrossCount = 3;
constexpr float SpinSeconds = 0.3f;

// The start angles are read once and each step sets start plus turn, so rounding does not add up
// and the cross ends a full turn later, looking as it did before.
Tween Spin(SceneObject& cross) {
  const Vector3 start = cross.LocalEulerAngles();
  const auto turn = [&cross, start](float degrees) {
    cross.SetLocalEulerAngles(start + Vector3(0, 0, degrees));
  };
  return Tweens::Value(&cross, 0.0f, -360, SpinSeconds, turn).SetEase(Ease::InQuad);
}

}  // namespace

void LivesBarCrosses::Describe(TypeBuilder<LivesBarCrosses>& type) {
  type.Base<LivesBarBase>().Field("grays", &LivesBarCrosses::_grays).Field("reds", &LivesBarCrosses::_reds);
}

void LivesBarCrosses::SetCount(int mistakes) {
  // Slots below `mistakes` turn red and the rest go back to gray: 2 reddens slots 0 and 1 and
  // clears slot 2. Both lists need at least three entries, or at() throws.
  for (int slot = 0; slot < CrossCount; ++slot) {
    SceneObject& gray = *_grays.at(slot);
    const Ref<SceneObject> red = _reds.at(slot);
    if (slot >= mistakes) {
      // A spin that is left to finish would turn the cross red again.
      Tweens::KillAllOf(gray, Finish::Complete);
      // Hidden after the spin is ended, so a red cross that the spin's completion switches on does
      // not stay.
      red->SetActive(false);
    } else if (!red->IsActiveSelf() && !Tweens::IsTweening(gray)) {
      // The test above skips a cross that is red or still turning, so repeating the same count
      // starts no second spin.
      Spin(gray).OnComplete([red] { red->SetActive(true); });
    }
  }
}

void LivesBarHearts::Describe(TypeBuilder<LivesBarHearts>& type) {
  type.Base<LivesBarBase>()
      .Field("itemsInactive", &LivesBarHearts::_itemsInactive)
      .Field("itemsActive", &LivesBarHearts::_itemsActive);
}

void LivesBarHearts::SetCount(int count) {
  if (count < 0 || count > SlotCount())
    throw std::out_of_range(Format("New count must be in range [0, {0}]", SlotCount()));
  // Must come before the loops, because Swap indexes _swaps, which Init sizes.
  if (!std::exchange(_isInitialized, true)) Init();

  // _current moves at once, ahead of the pictures. From 1 to 3, slot 1 starts after
  // HeartIncreaseDelay and slot 2 a further HeartDelayBetween later.
  for (float delay = HeartIncreaseDelay; _current < count; delay += HeartDelayBetween) {
    const int slot = _current++;
    Swap(slot, *_itemsInactive[slot], *_itemsActive[slot], delay, HeartIncreaseDuration);
  }
  // At most one of the two loops runs. From 3 to 1, slot 2 empties first and then slot 1.
  for (float delay = HeartDecreaseDelay; _current > count; delay += HeartDelayBetween) {
    const int slot = --_current;
    Swap(slot, *_itemsActive[slot], *_itemsInactive[slot], delay, HeartDecreaseDuration);
  }
}

// The shorter list decides, so a slot below this count is valid in both.
int LivesBarHearts::SlotCount() const {
  return static_cast<int>(std::min(_itemsInactive.size(), _itemsActive.size()));
}

// Starts from no lives, with the full hearts hidden. With 5 empty hearts and 3 full ones, empty
// hearts 3 and 4 are hidden too, as they have no partner.
void LivesBarHearts::Init() {
  _swaps.resize(SlotCount());
  for (const Ref<Image>& full : _itemsActive) full->Owner().SetActive(false);
  for (std::size_t slot = SlotCount(); slot < _itemsInactive.size(); ++slot)
    _itemsInactive[slot]->Owner().SetActive(false);
}

// The slot's earlier sequence is killed first, since it would drive the same two images the other
// way. The arriving heart grows from 0 while the leaving one shrinks, and the leaving one is
// switched off when the sequence completes.
void LivesBarHearts::Swap(int slot, Image& leaving, Image& arriving, float delay, float seconds) {
  _swaps[slot].Kill();
  _swaps[slot] =
      Tweens::NewSequence(this)
          .SetUnscaled()
          .InsertCallback(delay, [heart = Ref(&arriving.Owner())] { heart->SetActive(true); })
          .Insert(delay, Tweens::Scale(leaving.Owner(), Vector3(0), seconds).SetEase(CurveLivesBar))
          .Insert(delay, leaving.FadeTo(0, seconds).SetEase(CurveLivesBar))
          .Insert(delay,
                  Tweens::Value(&arriving, 0.0f, 1, seconds,
                                [&arriving](float scale) { arriving.Owner().SetLocalScale(Vector3(scale)); })
                      .SetEase(CurveLivesBar))
          .Insert(delay, arriving.FadeTo(1, seconds).SetEase(CurveLivesBar))
          .OnComplete([heart = Ref(&leaving.Owner())] { heart->SetActive(false); });
}

}  // namespace plumbay
