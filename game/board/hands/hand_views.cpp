/*
 * Keeps a side's three stacks on screen in step with its PlayerHand. A deal replaces the model's
 * stacks first and then builds a view for each slot from them; a played stack leaves both by its
 * IndexInHand. The base class handles dealing, removal and placement, while the subclasses decide
 * what an arriving stack needs and how it travels to the board. Initialize must run before a deal
 * or a placement.
 */
#include "game/board/hands/hand_views.h"

#include <algorithm>
#include <numbers>

#include "game/board/view/camera_controller.h"
#include "game/services/screens/design_curves.h"

namespace plumbay {

using namespace Constants::Animations;

void HandView::Describe(TypeBuilder<HandView>& type) {
  type.Base<Component>()
      .Field("placeholders", &HandView::_placeholders)
      .Field("hideDirection", &HandView::_hideDirection);
}

void HandView::Initialize(Ref<TileStackBuilder> builder, std::shared_ptr<PlayerHand> hand) {
  _tileStackBuilder = std::move(builder);
  _playerHand = std::move(hand);
  // Slot 1 is the middle one, so there must be at least two placeholders or at() throws. The scale
  // is read now because a bot's hand shrinks its placeholders when stacks arrive.
  _startScale = _placeholders.at(1)->LocalScale().x;
}

bool HandView::IsEmpty() const {
  return std::ranges::none_of(TileStacksViews,
                              [](const Ref<TileStackView>& stack) { return static_cast<bool>(stack); });
}

// Views still in the hand are destroyed, not kept. The arrivals are joined into one sequence, so
// StacksAdded is raised once, after the last of them.
Tween HandView::GetDrawNewHandAnimation(std::vector<TileStackData> stacks) {
  _playerHand->DrawNewHand(std::move(stacks));
  const Sequence arrival = Tweens::NewSequence(this);
  for (int slot = 0; slot < std::ssize(TileStacksViews); ++slot) {
    Ref<TileStackView>& stack = TileStacksViews[slot];
    if (stack) stack->Owner().Destroy();
    stack = _tileStackBuilder->CreateTileStack(TileStacksData().at(slot));
    // A slot for which the builder returns nothing stays null, which is what the null checks
    // elsewhere in this class rely on.
    if (!stack) continue;
    stack->Owner().SetParent(_placeholders.at(slot), Keep::Local);
    stack->IndexInHand = slot;
    stack->SetLayer(BoardLayer::Hand);
    OnStackArriving(*stack);
    arrival.Join(stack->GetSpawnAnimation(slot));
  }
  return arrival.OnComplete([this] { StacksAdded(); });
}

void HandView::RemoveTileStackFromHand(const TileStackView& stack) {
  stack.SetCollider(false);
  _playerHand->RemoveTileStack(stack.IndexInHand);
  TileStacksViews.at(stack.IndexInHand) = nullptr;
  // Raised last, so that listeners find the slot already empty in both the model and the views.
  StackRemoved();
}

void HandView::PlayHideStacksAnimation() {
  constexpr float StacksDisappearingDelay = 0.07f;
  int count = 0;
  for (const Ref<TileStackView>& stack : TileStacksViews) {
    // The count advances only for stacks that exist: with slots 0 and 2 filled, the delays are 0
    // and 0.07 seconds, without a gap for slot 1.
    if (stack) stack->StartHideWithMoveAnimation(count++ * StacksDisappearingDelay, _hideDirection);
  }
}

void HandView::MoveView(Vector3 point) { StandMiddleOn(point, _placeholders.at(1)->LocalScale().x); }

void HandView::MoveViewAsAtStart(Vector3 point) { StandMiddleOn(point, _startScale); }

void HandView::StandMiddleOn(Vector3 point, float middleScale) {
  // Adds the root's offset from the middle placeholder, so that it is the placeholder that meets
  // the point. Half the diagonal of a square with side middleScale is then added to z: about 0.71
  // for scale 1, 0.35 for 0.5.
  const Vector3 position = point + Owner().Position() - _placeholders.at(1)->Position();
  Owner().SetPosition({position.x, 0, position.z + middleScale * std::numbers::sqrt2_v<float> / 2});
}

void PlayerHandView::SetInputEnabled(bool enabled) {
  // Remembered because stacks dealt later take their collider state from it in OnStackArriving.
  _isEnabled = enabled;
  for (const Ref<TileStackView>& stack : TileStacksViews) {
    if (stack) stack->SetCollider(enabled);
  }
}

void PlayerHandView::BounceTileStack(TileStackView& stack, Action onDone) {
  stack.Owner().SetParent(_placeholders.at(stack.IndexInHand));
  stack.SetLayer(BoardLayer::Hand);
  stack.Bounce(std::move(onDone));
}

Tween PlayerHandView::MoveStackToField(TileStackView& stack, Vector3 target) {
  const Vector3 rise(0, 3, 0);
  // From (0, 0, 0) to (4, 0, 0) the path passes through (2, 3, 0), and it takes one second at any
  // distance.
  return Tweens::FollowPath(stack.Owner(), {(stack.Owner().Position() + target) / 2.0f + rise, target}, 1);
}

void PlayerHandView::OnStackArriving(TileStackView& stack) {
  stack.SetCollider(_isEnabled);
  stack.GetCollider().Pressed.Add(this, [this, &stack] { TileStackDraggingStarted(stack); });
  stack.GetCollider().Dragged.Add(this, [this, &stack] { TileStackDragged(stack); });
  stack.GetCollider().Released.Add(this, [this, &stack] { TileStackDraggingEnded(stack); });
}

void BotHandView::OnCreated() {
  // Recorded before any scaling, so that SetPlaceholdersScale always starts from the original
  // positions and its shifts do not add up.
  for (const Ref<SceneObject>& placeholder : _placeholders) _homes.push_back(placeholder->LocalPosition());
}

Tween BotHandView::MoveStackToField(TileStackView& stack, Vector3 target) {
  constexpr float MoveStackToFieldSpeed = 7;  // Cells a second.
  constexpr float PathRadius = 10;
  const Vector3 start = stack.Owner().Position(), way = target - start;
  const float length = glm::length(way), heading = std::atan2(way.x, way.z);
  // The height of an arc of radius 10 over a chord of this length. For 12 cells it is 10 -
  // sqrt(100 - 36) = 2, and the flight takes 12 / 7, about 1.7 seconds. Beyond 20 cells the max
  // keeps the root real and the bulge stays at 10.
  const float bulge = PathRadius - std::sqrt(std::max(PathRadius * PathRadius - length * length / 4, 0.0f));
  const Vector3 aside(std::copysign(bulge * std::cos(heading), way.x), 0,
                      std::abs(bulge * std::sin(heading)));
  return Tweens::FollowPath(stack.Owner(), {(start + target) / 2.0f - aside, target},
                            length / MoveStackToFieldSpeed)
      .SetEase(DesignConstants::CurveEaseOut);
}

Tween BotHandView::GetScalePlaceholdersAnimation() {
  return Tweens::Value(this, _placeholders.at(1)->LocalScale().x, StackScaleActivePlayer,
                       HighlightPlayerDuration, [this](float scale) { SetPlaceholdersScale(scale); });
}

void BotHandView::OnStackArriving(TileStackView& /*stack*/) {
  SetPlaceholdersScale(StackScaleInactivePlayer);
}

void BotHandView::SetPlaceholdersScale(float scale) {
  for (int slot = 0; slot < std::ssize(_placeholders); ++slot) {
    // At scale 0.8 slot 0 moves by (0.2, 0, -0.2), slot 2 by the opposite, and slot 1 stays. At
    // scale 1 they are back at their homes.
    const float inwards = static_cast<float>(1 - slot) * (1 - scale);
    _placeholders[slot]->SetLocalScale(Vector3(scale));
    _placeholders[slot]->SetLocalPosition(_homes[slot] + Vector3(inwards, 0, -inwards));
  }
}

}  // namespace plumbay
