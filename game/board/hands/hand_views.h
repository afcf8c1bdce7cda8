// The row of three stacks that a side plays from.
#pragma once

#include <array>

#include "game/board/stacks/tile_stack_view.h"
#include "game/rules/constants.h"
#include "game/rules/model/player_hand.h"

namespace plumbay {

// Something that the layout places on the ground.
class IMovableView {
 public:
  virtual ~IMovableView() = default;
  virtual SceneObject& ViewTransform() const = 0;
  virtual void MoveView(Vector3 point) = 0;
  // As the level's first placement puts it, before play has scaled any of its parts.
  virtual void MoveViewAsAtStart(Vector3 point) { MoveView(point); }
};

class HandView : public Component, public IMovableView {
 public:
  static void Describe(TypeBuilder<HandView>& type);

  // By slot; empty where the stack has been played.
  std::array<Ref<TileStackView>, Constants::Plumbay::TileStacksInHand> TileStacksViews;

  // The new stacks have finished arriving; a stack has been played.
  Event<> StacksAdded, StackRemoved;

  void Initialize(Ref<TileStackBuilder> builder, std::shared_ptr<PlayerHand> hand);
  const std::vector<TileStackData>& TileStacksData() const { return _playerHand->HandStacks; }
  bool IsEmpty() const;

  Tween GetDrawNewHandAnimation(std::vector<TileStackData> stacks);
  void RemoveTileStackFromHand(const TileStackView& stack);
  void PlayHideStacksAnimation();
  // How the bot carries a stack to the board.
  virtual Tween MoveStackToField(TileStackView& stack, Vector3 target) = 0;
  virtual Tween GetScalePlaceholdersAnimation() { return {}; }

  SceneObject& ViewTransform() const override { return Owner(); }
  // Stands the middle slot's near corner on the point.
  void MoveView(Vector3 point) override;
  void MoveViewAsAtStart(Vector3 point) override;

 protected:
  virtual void OnStackArriving(TileStackView& stack) = 0;

  std::vector<Ref<SceneObject>> _placeholders;

 private:
  void StandMiddleOn(Vector3 point, float middleScale);

  float _hideDirection = -1;  // Where the stacks go at the end: down or up.
  float _startScale = 1;      // The middle slot's, before the first stacks arrive.
  Ref<TileStackBuilder> _tileStackBuilder;
  std::shared_ptr<PlayerHand> _playerHand;
};

class PlayerHandView : public HandView {
 public:
  Event<TileStackView&> TileStackDraggingStarted, TileStackDragged, TileStackDraggingEnded;

  // Whether its stacks can be picked up.
  void SetInputEnabled(bool enabled);
  void BounceTileStack(TileStackView& stack, Action onDone);
  Tween MoveStackToField(TileStackView& stack, Vector3 target) override;

 private:
  void OnStackArriving(TileStackView& stack) override;

  bool _isEnabled = false;
};

// It is small and drawn together until its turn comes.
class BotHandView : public HandView {
 public:
  Tween MoveStackToField(TileStackView& stack, Vector3 target) override;
  Tween GetScalePlaceholdersAnimation() override;

 private:
  void OnCreated() override;
  void OnStackArriving(TileStackView& stack) override;
  void SetPlaceholdersScale(float scale);

  std::vector<Vector3> _homes;
};

}  // namespace plumbay
