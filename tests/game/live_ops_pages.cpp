/*
 * Measures the gap between an animated hand and the words by sampling the hand while the driver
 * waits, keeping its lowest visible edge.
 */
#include "tests/game/live_ops_pages.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"

namespace plumbay {

float HandClearanceOverTheWords(Driver& player) {
  // Longer than a loop of the sample packs' hands.
  constexpr double LoopSeconds = 3;
  const SceneObject& picture = Scene::FindComponent<LiveOpsTutorialPostcardStep1>()->Owner();
  const Ref<SceneObject> hand = picture.Find("Hand");
  const Ref<Text> words = picture.Parent()->Find("Text")->GetComponent<Text>();
  const Rect inked = words->TextBounds();
  const float wordsTop = std::max(ScreenSpace::FromLocal(words->Owner(), inked.Min()).y,
                                  ScreenSpace::FromLocal(words->Owner(), inked.Max()).y);
  const double loopEnds = Time::Now() + LoopSeconds;
  // Stays infinite, as does the result, if the hand is never visible during the wait.
  float handBottom = INFINITY;
  player.WaitFor("a loop of the hand", [&] {
    // Samples at zero alpha are skipped, since a faded-out hand covers nothing.
    if (hand->GetComponent<Graphic>()->Alpha() > 0)
      handBottom = std::min(handBottom, ScreenSpace::BoundsOf(*hand->GetComponent<RectTransform>()).y);
    return Time::Now() >= loopEnds;
  });
  // Screen y grows upwards: 420 - 400 leaves 20 clear, 390 - 400 gives -10.
  return handBottom - wordsTop;
}

}  // namespace plumbay
