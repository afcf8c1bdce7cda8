/*
 * Shows a stack as a column of tiles with a counter on top, and builds such stacks from data out
 * of pooled tiles. TileStackBuilder turns each group into tiles and hands them to Init; the end of
 * the spawn animation then lifts the NotInitialized reason, which lets the counter appear. The set
 * of hide reasons drives the counter: the first one in starts a fade-out, and the last one out
 * refreshes the text and starts a fade-in. Fades and motions have one slot each, where a new tween
 * replaces the old.
 */
#include "game/board/stacks/tile_stack_view.h"

#include "engine/text/text_3d.h"
#include "game/board/stacks/tile_catalogues.h"
#include "game/rules/constants.h"
#include "game/services/screens/design_curves.h"

namespace plumbay {
namespace {

using namespace Constants::Animations;
using Constants::Plumbay::TileHeight;
using enum StackCounterHideReason;

constexpr float CounterOffsetY = 0.01f;
constexpr float CounterYaw = -45;
constexpr float SmallScale = 0.5f;  // As it appears, and as it goes.

// Tiles are placed by their middles: index 0 sits half a tile height above the base, index 2 two
// and a half.
Vector3 PlaceOfTile(std::size_t index) { return {0, (static_cast<float>(index) + 0.5f) * TileHeight, 0}; }

}  // namespace

void TileStackView::Describe(TypeBuilder<TileStackView>& type) {
  type.Base<Component>()
      .Field("collider", &TileStackView::_collider)
      .Field("topTileCounterContainer", &TileStackView::_topTileCounterContainer)
      .Field("topTilesCounter", &TileStackView::_topTilesCounter)
      .Field("tileColors", &TileStackView::_tileColors);
}

void TileStackView::Init(std::vector<Ref<TileView>> tiles, TileStackData data) {
  _data = std::make_shared<TileStackData>(std::move(data));
  for (const Ref<TileView>& tile : tiles) {
    // AddTile only returns the place, so that a caller may animate the tile towards it. Here the
    // tile is put there at once.
    tile->Owner().SetLocalPosition(AddTile(tile));
    tile->Owner().SetLocalRotation(NoRotation);
    tile->Owner().SetLocalScale(Vector3(1));
  }
}

void TileStackView::SetLayer(int layer) const {
  for (const Ref<TileView>& tile : Tiles) tile->Owner().SetLayer(layer);
  _topTilesCounter->Owner().SetLayer(layer);
}

Vector3 TileStackView::AddTile(const Ref<TileView>& tile) {
  tile->Owner().SetParent(&Owner());
  // Either stack may still be growing or bouncing.
  tile->Owner().SetLocalScale(Vector3(1));
  Tiles.push_back(tile);
  return PlaceOfTile(Tiles.size() - 1);
}

void TileStackView::AddHideReason(StackCounterHideReason reason) {
  // The fade-out is itself a reason to hide until it ends. If TilesAnimation is added and removed
  // again in mid-fade, CounterFadeOutAnimation is still in the set, and its removal at the end of
  // the fade brings the counter back.
  if (_hideReasons.empty()) {
    _hideReasons.insert(CounterFadeOutAnimation);
    FadeCounter(0, [this] { RemoveHideReason(CounterFadeOutAnimation); });
  }
  _hideReasons.insert(reason);
}

void TileStackView::RemoveHideReason(StackCounterHideReason reason) {
  // Removing a reason that was not there must not start another fade-in, even when the set is
  // empty.
  if (_hideReasons.erase(reason) == 0 || !_hideReasons.empty()) return;
  UpdateTopTilesCounter();
  FadeCounter(1, nullptr);
}

void TileStackView::ShowCounterNow() const {
  // The reasons and any running fade are left as they are, so this does not change when the
  // counter shows later.
  UpdateTopTilesCounter();
  _topTilesCounter->SetAlpha(1);
}

void TileStackView::FadeCounter(float alpha, Action onDone) {
  _fade.Kill();
  _fade = Tweens::Property(*_topTilesCounter, &Text3D::Alpha, &Text3D::SetAlpha, alpha,
                           StackTopTilesCounterFadeTime)
              .BindTo(*this)
              .OnComplete(std::move(onDone));
}

void TileStackView::UpdateTopTilesCounter() const {
  _topTilesCounter->SetText(_data->IsEmpty() ? "" : std::to_string(_data->TopTilesAmountStraight()));
  if (_data->IsEmpty()) return;
  // The present alpha is kept, so that a change of colour does not disturb a fade.
  _topTilesCounter->SetColor(
      _tileColors->GetColor(_data->TopTileTypeStraight()).WithAlpha(_topTilesCounter->Alpha()));
  // The height comes from the data and not from Tiles. With five tiles in the data the counter
  // stands 0.01 above five tile heights, wherever the tiles themselves are.
  _topTileCounterContainer->SetLocalPosition(
      {0, _data->TotalTilesAmountStraight() * TileHeight + CounterOffsetY, 0});
  UpdateTopTileCounterRotation();
}

void TileStackView::UpdateTopTileCounterRotation() const {
  _topTileCounterContainer->SetEulerAngles({0, CounterYaw, 0});
}

Tween TileStackView::GetSpawnAnimation(int index) {
  // Stacks appear one after another: index 0 at once, index 2 after two intervals.
  const Sequence spawn = Tweens::NewSequence(this).AppendInterval(index * StackSpawnInterval);
  spawn.Append(Tweens::Scale(Owner(), Vector3(1), StackSpawnDuration)
                   .From(Vector3(SmallScale))
                   .SetEase(DesignConstants::StackSpawnBounce));
  // Joined to the scaling, the tiles fade in as the stack grows and not during the wait before it.
  for (const Ref<TileView>& tile : Tiles) spawn.Join(tile->GetSpawnAnimation());
  return spawn.AppendCallback([this] { RemoveHideReason(NotInitialized); });
}

void TileStackView::Bounce(Action onDone) {
  const auto squash = [this](float width, float height, float seconds) {
    return Tweens::Scale(Owner(), {width, height, width}, seconds);
  };
  // The stack first returns to its parent's origin, then goes wide and flat, narrow and tall, and
  // back to normal. Width applies to both x and z.
  SetMotion(
      Tweens::NewSequence(this)
          .Append(Tweens::MoveLocal(Owner(), Vector3(0), StackBounceBackTime).SetEase(Ease::InOutQuad))
          .Append(squash(StackBounceScaleWidthMax, StackBounceScaleHeightMin, StackBounceWidthNormToMaxTime)
                      .SetEase(Ease::InOutQuad))
          .Append(squash(StackBounceScaleWidthMin, StackBounceScaleHeightMax, StackBounceWidthMaxToMinTime)
                      .SetEase(Ease::InOutQuad))
          .Append(squash(1, 1, StackBounceWidthMinToNormTime))
          .OnComplete(std::move(onDone)));
}

void TileStackView::SetMotion(const Tween& motion) { std::exchange(_motion, motion).Kill(); }

void TileStackView::StartHideWithMoveAnimation(float delay, float direction) {
  constexpr float Duration = 0.3f;
  AddHideReason(GameEnded);
  for (const Ref<TileView>& tile : Tiles) tile->PlayTileFadeOutAnimation(delay, Duration);
  Tweens::MoveLocalAlong(Owner(), 1, direction, Duration).SetDelay(delay);
}

void TileStackView::StartHideWithScaleAnimation(float delay) {
  constexpr float Duration = 0.2f;
  AddHideReason(GameEnded);
  // The tiles fade in the second half of the shrinking: with a delay of 1 second the stack shrinks
  // from 1.0 to 1.2 and the tiles fade from 1.1 to 1.2.
  for (const Ref<TileView>& tile : Tiles) tile->PlayTileFadeOutAnimation(delay + Duration / 2, Duration / 2);
  Tweens::Scale(Owner(), Vector3(SmallScale), Duration).SetDelay(delay);
}

void TileStackBuilder::Describe(TypeBuilder<TileStackBuilder>& type) {
  type.Base<Component>()
      .Field("stackPrefab", &TileStackBuilder::_stackPrefab)
      .Field("tilePrefab", &TileStackBuilder::_tilePrefab)
      .Field("tileMeshes", &TileStackBuilder::_tileMeshesScriptable);
}

Ref<TileStackView> TileStackBuilder::CreateTileStack(const TileStackData& data) {
  if (data.IsEmpty()) return nullptr;
  std::vector<Ref<TileView>> tiles;
  // The order of the groups becomes the order of the tiles, bottom first. Groups of 3 and 2 give
  // five tiles, with the pair on top.
  for (const TilesGroup& group : data.Tiles) {
    for (int i = 0; i < group.Amount; ++i) tiles.push_back(GetTile(group.Type()));
  }
  const Ref<TileStackView> stack = Instantiate(_stackPrefab);
  stack->Init(std::move(tiles), data);
  return stack;
}

Ref<TileView> TileStackBuilder::GetTile(TileType type) {
  // Each type has its own pool because a tile gets its mesh only once, when it is made.
  std::vector<Ref<TileView>>& pool = _tilesPool[type];
  for (const Ref<TileView>& tile : pool) {
    if (!tile || tile->Owner().IsActiveSelf()) continue;
    // An inactive tile counts as free, so it is activated before it is returned; otherwise the
    // next request for the same stack would get it again.
    tile->Owner().SetActive(true);
    return tile;
  }
  const Ref<TileView> tile = pool.emplace_back(Instantiate(_tilePrefab));
  tile->Init(_tileMeshesScriptable->GetMesh(type));
  // A cleared tile moves back under the builder and out of its old stack. The subscription is made
  // once per tile, and reuse adds no second one.
  tile->TileDestroyed.Add(this, [this](TileView& freed) { freed.Owner().SetParent(&Owner()); });
  return tile;
}

}  // namespace plumbay
