// Fades or silences everything inside an object at once. Groups within groups add up.
#pragma once

#include "engine/ui/canvas/canvas_member.h"

namespace plumbay {

class CanvasGroup : public CanvasMember {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  static constexpr Role OwnRole = Role::Group;
  Role MemberRole() const final { return OwnRole; }

  // Whether no group round the object, or on it, forbids interaction.
  static bool AllowInteraction(const SceneObject& object);

  // An invisible group still takes the pointer.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  ValueTween<float> FadeTo(float alpha, float seconds);

  // Off, the buttons inside are disabled.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

  // Off, the pointer passes through.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // On, what is inside is faded as one picture, so that its parts do not show through each other where they
  // overlap. While the group is faded, that costs one more pass over the part of it that is drawn again.
  bool IsFlattened() const { return _isFlattened; }
  void SetFlattened(bool flattened);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshButtons() const;

  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksRaycasts = true;
  bool _isFlattened = false;
};

}  // namespace plumbay
