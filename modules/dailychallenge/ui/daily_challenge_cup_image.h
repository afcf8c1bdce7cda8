// The cup picture of one month. The picture belongs to the awards module and may have to come over the
// network, so while it loads a placeholder shows a running loader, or an offline icon without a connection;
// a failed load waits for the connection or for new content and tries again. The owner hears when the
// picture shows or goes (to fade what surrounds it) and when a toast should explain a missing one.
// Every sprite taken from the cups provider goes back to it: the shown one when it is cleared, and one that
// arrives for another month or after the image is gone.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clock_follower.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "modules/awards/award_records.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

namespace plumbay {

class DailyChallengeCupsProvider;
class DailyChallengeResourceManager;
class Sprite;

class DailyChallengeCupImage : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCupImage>& type);

  static constexpr float WaitInternetDeltaSeconds = 1.0F;

  // Nothing when that month's cup is already shown.
  void LoadCupSprite(DateTime month);
  // The current month's again.
  void LoadCupSprite();
  void ClearCupSprite();
  void Unload() { Purge(); }
  void SetColor(Color color);
  void SetCupObjectActive(bool active);

  bool IsLoading() const { return _loading; }
  bool HasSprite() const;
  const Ref<Image>& CupImage() const { return _image; }

  Event<DailyChallengeToastType> ToastRequest;
  // (loaded, immediate)
  Event<bool, bool> CupImageStateChanged;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnUpdate() override;

  void Request();
  void OnLoaded(Ref<Sprite> sprite, DateTime date);
  void OnFailed(bool isAwardIdKnown);
  void OnCatalogUpdated(bool success);
  Routine WaitForInternet();
  void Purge();
  void StopWaitingForContent();
  void SetLoadingCupState(bool loading);
  void UpdateInternetReachbilityUi(bool reachable, bool animated);
  void ShowOfflineLook(bool animated);
  void StopAnimations();

  awards::AwardResourceType _resourceType = awards::AwardResourceType::Thumbnail;
  Ref<Image> _image, _cupPlaceholder, _cupPlaceholderLoader, _offlineIcon;
  bool _skipFadeAnimations = false;

  Service<DailyChallengeResourceManager> _resourceManager;
  Service<DailyChallengeCupsProvider> _cupsProvider;
  RoutineHandle _waitingInternetConnectionToLoadCupRoutine;
  // The placeholder's fades between its looks.
  Sequence _changeStateSequence;
  // Apart from the fades, and abandoned rather than completed when the state changes: no toast once the
  // network is back.
  Sequence _offlineToastDelay;
  Tween _loaderMovingTween;
  Sequence _placeholderToCupFade;
  DateTime _dateTime;
  float _stateChangeTimer = 0;
  bool _previousState = false;
  bool _isWaitingForContentUpdatedToLoadCup = false;
  bool _destroyed = false;
  bool _loading = false;
  bool _isSubscribed = false;
  bool _actualReachbility = true;
  ClockFollower _clock;  // While enabled, for the connection asked in its updates.
};

}  // namespace plumbay
