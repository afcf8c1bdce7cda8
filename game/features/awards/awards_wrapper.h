// What the game's own screens know of the awards: whether there are any, and how many the player has not
// looked at yet. It is there whenever the awards were set up, with or without a manager, so that a badge
// need not ask which.
#pragma once

#include <memory>

#include "modules/awards/awards_manager.h"

namespace plumbay {

class AwardsWrapper : public virtual Tracked {
 public:
  bool IsAwardsFeatureEnabled() const { return _awardsManager != nullptr; }
  void SetAwardsManager(std::shared_ptr<awards::AwardsManager> manager) {
    _awardsManager = std::move(manager);
  }

  // Without a manager these do nothing.
  template <class Owner, class Method>
  void Subscribe(Owner* owner, Method onUnwatchedCountChanged) {
    if (_awardsManager) _awardsManager->UnwatchedCountChanged.Add(owner, onUnwatchedCountChanged);
  }
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method onUnwatchedCountChanged) {
    if (_awardsManager) _awardsManager->UnwatchedCountChanged.Remove(owner, onUnwatchedCountChanged);
  }

  int GetTotalUnwatched() const { return _awardsManager ? _awardsManager->GetTotalUnwatched() : 0; }

 private:
  std::shared_ptr<awards::AwardsManager> _awardsManager;
};

}  // namespace plumbay
