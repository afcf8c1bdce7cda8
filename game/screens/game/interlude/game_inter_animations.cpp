/*
 * Plays one interlude: it picks the next face in turn, pops the container in, lets the face
 * perform, shrinks the container away and reports back. Each stage starts the next from its
 * completion callback, so the order is SetupAnimation, PlayShow, the face's own Play, PlayHide and
 * Finish. Faces are created on first use and kept by template index, while the profile manager
 * holds the index played last.
 */
#include "game/screens/game/interlude/game_inter_animations.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/screens/game/interlude/face_animators.h"
#include "modules/core/context/project_context.h"
#include "modules/localization/components/localized_text_field.h"

namespace plumbay {
namespace {

constexpr std::string_view GameInterLocalizationKey = "game_screen_congratulation";
constexpr int GameInterLocalizationsCount = 14;
constexpr Vector3 StartScale{0.6f, 0.6f, 0.6f};
constexpr float Duration = 0.3f;

}  // namespace

void GameInterAnimations::Describe(TypeBuilder<GameInterAnimations>& type) {
  using Self = GameInterAnimations;
  type.Base<Behaviour>()
      .Field("container", &Self::_container)
      .Field("animationsTemplates", &Self::_animationsTemplates)
      .Field("animationsParent", &Self::_animationsParent)
      .Field("particles", &Self::_particles)
      .Field("title", &Self::_title);
}

void GameInterAnimations::Init() { _gameProfileManager = ProjectContext::GetInstance<GameProfileManager>(); }

void GameInterAnimations::Show(Action onFinished, const Started& onStarted) {
  _callback = std::move(onFinished);
  SetupAnimation();
  // The name exists only once SetupAnimation has chosen the face, so this cannot move up.
  if (onStarted) onStarted(_animation->Name());
  PlayShow();
}

int GameInterAnimations::AdvanceLastPlayedIdx() {
  // The stored index may be anything.
  const int last = _gameProfileManager->LastPlayedAnimationIndex();
  // With three templates, 0 leads to 1 and 1 to 2, while 2, -1 and 7 all lead back to 0.
  const int next = last >= 0 && last < std::ssize(_animationsTemplates) - 1 ? last + 1 : 0;
  _gameProfileManager->SetLastPlayedAnimationIndex(next);
  return next;
}

void GameInterAnimations::SetupAnimation() {
  for (const auto& [index, face] : _animations) face->Owner().SetActive(false);
  const int index = AdvanceLastPlayedIdx();
  if (!_animations.contains(index)) {
    _animations[index] = Instantiate(_animationsTemplates.at(index).Load(), _animationsParent);
  }
  _animation = _animations[index];
  _animation->Owner().SetActive(true);
  // Must come before the performance, because Finish puts the parts back from this record and the
  // same instance is reused on its next turn.
  _animation->SaveInitialState();

  const int praise = SharedRandom::Range(1, GameInterLocalizationsCount + 1);
  // The number is glued to the key, so 3 gives game_screen_congratulation3.
  _title->SetKeyProperty(Format("{0}{1}", GameInterLocalizationKey, praise));
}

void GameInterAnimations::PlayShow() {
  // Two sequences must not drive the same container at once.
  _showSequence.Kill();
  _container->Owner().SetActive(true);
  // Activation starts the burst afresh.
  _particles->SetActive(false);
  _particles->SetActive(true);
  _showSequence =
      Tweens::NewSequence(this)
          .Join(_container->FadeTo(1, Duration).From(0).SetEase(Ease::OutBack))
          .Join(Tweens::Scale(_container->Owner(), Vector3(1), Duration)
                    .From(StartScale)
                    .SetEase(Ease::OutBack))
          .OnComplete([this] { _animation->Play(Guarded(this, &GameInterAnimations::PlayHide)); });
}

void GameInterAnimations::PlayHide() {
  _showSequence =
      Tweens::NewSequence(this)
          .Join(Tweens::Scale(_container->Owner(), StartScale, Duration).SetEase(Ease::InOutQuart))
          .Join(_container->FadeTo(0, Duration).SetEase(Ease::InOutQuart))
          .OnComplete([this] { Finish(); });
}

void GameInterAnimations::Finish() {
  // Emptying the member first means a callback runs once per Show at most. It runs while the
  // container is still active, and the clean-up follows.
  if (const Action callback = std::exchange(_callback, nullptr)) callback();
  _container->Owner().SetActive(false);
  _animation->RestoreInitialState();
  _animation->Owner().SetActive(false);
  _particles->SetActive(false);
  Owner().SetActive(false);
}

}  // namespace plumbay
