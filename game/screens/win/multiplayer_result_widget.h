// Both final scores of a level against the bot, with a badge for the winner.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/rules/players.h"

namespace plumbay {

class CanvasGroup;
class ILocalizationController;
class Text;

class PlayerResultWidget : public Behaviour {
 public:
  static void Describe(TypeBuilder<PlayerResultWidget>& type);

  // Switches the badge's whole object, so anything placed under it appears and disappears with it.
  void SetWinnerBadge(bool isEnabled) { _winnerBadge->SetActive(isEnabled); }
  void SetScore(std::string text);

 private:
  // Describe binds both references by name; they must be set before SetScore or SetWinnerBadge is
  // called.
  Ref<Text> _scoreText;
  Ref<SceneObject> _winnerBadge;
};

class MultiplayerResultWidget : public Behaviour {
 public:
  static void Describe(TypeBuilder<MultiplayerResultWidget>& type);

  // Returned by reference, so the group must be bound before the first call.
  CanvasGroup& Group() const { return *_canvasGroup; }
  void SetData(const IScoresManager& scores, WinnerType winner, const ILocalizationController& localization);

 private:
  Ref<PlayerResultWidget> _playerResultWidget, _opponentResultWidget;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace plumbay
