/*
 * Animates a single tile as it fades in, flies between stacks, shrinks away or fades out. Flight
 * works out the position and turn for any share of the way, while the fades go through SetAlpha,
 * which also picks the material. Clearing and fading out both end in Release, which makes the tile
 * inactive, and so free for reuse, with its scale and alpha restored.
 */
#include "game/board/stacks/tile_view.h"

#include <numbers>

#include "game/rules/constants.h"
#include "game/services/screens/design_curves.h"

namespace plumbay {
namespace {

using namespace Constants::Animations;

// How far a flight rises above the higher of its ends.
constexpr float AdditionalTopPositionY = 1.2f;

class Flight {
 public:
  // The apex lies midway between the ends and 1.2 above the higher one: ends at heights 0 and 2
  // put it at 3.2.
  Flight(Vector3 from, Vector3 to)
      : _from(from),
        _apex((from.x + to.x) / 2, std::max(from.y, to.y) + AdditionalTopPositionY, (from.z + to.z) / 2),
        _to(to) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const Vector3 way = to - from;
    // The time is shared out by length, taking the flight for a half circle on two upright lines.
    const float radius = glm::length(Vector2(way.x, way.z)) / 2, upright = AdditionalTopPositionY - radius;
    const float shorterShare = (upright + radius * Pi / 2) / (radius * Pi + std::abs(way.y) + 2 * upright);
    // The longer leg gets more of the time. Over a distance of 2, a level flight gives each leg
    // half, while one that climbs by 2 gives the shorter leg about 0.32 and so the rise 0.68.
    _riseShare = way.y > 0 ? 1 - shorterShare : shorterShare;
    // Rounding to thousandths drops tiny offsets, and the sign leaves one of eight directions or
    // none. A purely vertical flight keeps the default axis, as a zero vector cannot be
    // normalized.
    const Vector3 heading = glm::sign(glm::round(Vector3(way.x, 0, way.z) * 1000.0f));
    if (heading != Vector3(0)) _axis = glm::normalize(glm::cross(heading, Vector3(0, 1, 0)));
  }

  void Place(SceneObject& tile, float share) const {
    const bool rising = share < _riseShare;
    const float t = rising ? share / _riseShare : InverseLerp(_riseShare, 1, share);
    const Vector3 &start = rising ? _from : _apex, &end = rising ? _apex : _to;
    Vector3 position = Lerp(start, end, t);
    // Height slows towards the apex and gathers speed after it, while x and z move evenly, which
    // bends the two straight legs into an arc.
    position.y = Lerp(start.y, end.y, Easing(rising ? Ease::OutQuad : Ease::InQuad)(t));
    tile.SetLocalPosition(position);
    // On edge at the apex it is swapped for its own reverse, so that it lands as it started.
    tile.SetLocalRotation(glm::angleAxis(glm::radians(rising ? -90 * t : 90 * (1 - t)), _axis));
  }

 private:
  Vector3 _from, _apex, _to;
  Vector3 _axis{0, 0, 1};
  float _riseShare;
};

}  // namespace

void TileView::Describe(TypeBuilder<TileView>& type) {
  type.Base<Component>()
      .Field("meshRenderer", &TileView::_meshRenderer)
      .Field("opaqueMaterial", &TileView::_opaqueMaterial)
      .Field("transparentMaterial", &TileView::_transparentMaterial);
}

Tween TileView::GetSpawnAnimation() {
  // Hidden at once, since the stack's spawn may wait its turn before the fade begins.
  SetAlpha(0);
  return Fade(0, 1, StackSpawnDuration).SetEase(DesignConstants::CurveDefault);
}

Tween TileView::GetDestroyAnimation(float timeToWait) {
  const Vector3 shrunk(TileDisappearingWidth, TileDisappearingHeight, TileDisappearingWidth);
  return Tweens::NewSequence(this)
      .AppendInterval(timeToWait)
      .Append(Tweens::Scale(Owner(), shrunk, TileDisappearingTime).SetEase(Ease::InOutQuad))
      .Join(Fade(1, 0, TileDisappearingTime).SetEase(Ease::InOutQuad))
      .AppendCallback([this] {
        // Listeners of TileDestroyed get a tile that is already inactive and back at full scale.
        Release();
        TileDestroyed(*this);
      });
}

Tween TileView::GetFlightAnimation(Vector3 target, float timeToWait) {
  // The start is read now, not after the delay, so the tile must already be under the parent in
  // whose space the target is given.
  const Flight flight(Owner().LocalPosition(), target);
  return Tweens::Value(this, 0.0f, 1, TilesFlyingTotalTime,
                       [this, flight](float share) { flight.Place(Owner(), share); })
      .SetEase(Ease::Linear)
      .SetDelay(timeToWait);
}

void TileView::PlayTileFadeOutAnimation(float delay, float duration) {
  Fade(1, 0, duration).SetDelay(delay).SetEase(DesignConstants::CurveDefault).OnComplete([this] {
    Release();
  });
}

void TileView::SetAlpha(float alpha) {
  // Full alpha means the opaque material itself; only the transparent one has its alpha set.
  const Ref<Material>& wanted = alpha < 1 ? _transparentMaterial : _opaqueMaterial;
  if (_meshRenderer->SharedMaterial() != wanted) _meshRenderer->SetMaterial(wanted);
  if (alpha < 1) _meshRenderer->OwnMaterial()->SetAlpha(alpha);
}

Tween TileView::Fade(float from, float to, float seconds) {
  return Tweens::Value(this, from, to, seconds, [this](float alpha) { SetAlpha(alpha); });
}

void TileView::Release() {
  Owner().SetActive(false);
  Owner().SetLocalScale(Vector3(1));
  SetAlpha(1);
}

}  // namespace plumbay
