// Tells the player once per showing of the awards screen that a picture could not be had, for the award
// kinds of the tabs shown or prepared: offline, or a network or server problem. The toast stays five seconds
// or until tapped; a failure before the screen takes input is shown as soon as it does.
#pragma once

#include <vector>

#include "engine/scene/routine_scope.h"
#include "modules/awards/award_records.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay::awards {

class AwardsManager;

class AwardsToastController {
 public:
  static constexpr double ShowSeconds = 5;

  AwardsToastController(Ref<AwardsManager> manager, Ref<ToastController> toastController);

  void SetAwardType(AwardType type) { _awardTypes = {type}; }
  void AddAwardType(AwardType type);
  void RemoveAwardType(AwardType type) { std::erase(_awardTypes, type); }
  const std::vector<AwardType>& AwardTypes() const { return _awardTypes; }

  void OnShowScreen();
  void Subscribe();
  void Unsubscribe();
  void OnHideScreen(bool animated);
  void OnUnloadScreen() const;

 private:
  void ConfigureBaseSettings();
  void OnAwardLoadFail(AwardType type, uint32_t awardId);
  void ShowToastInternal();
  void OnToastClick();

  Ref<AwardsManager> _awardManager;
  Ref<ToastController> _toastController;
  std::vector<AwardType> _awardTypes;
  RoutineScope _timer;
  bool _isSubscribed = false;
  bool _isRequested = false;
  ToastControllerSettings _toastSettings;
  Connection _failures;
};

}  // namespace plumbay::awards
