/*
 * Shows one month's cup picture, borrowed from the cups provider, and covers the wait with a
 * placeholder that holds a sliding loader or an offline icon. LoadCupSprite clears the last
 * picture, sets the loading look and sends a request, which ends in OnLoaded or OnFailed. After a
 * failure, a change in the awards catalogue, the connection or the content catalogue leads to
 * another try. The month wanted stays in _dateTime, and an answer for a different month is handed
 * back.
 */
#include "modules/dailychallenge/ui/daily_challenge_cup_image.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/scene/frame_time.h"
#include "modules/core/application/application_utils.h"
#include "modules/dailychallenge/awards/daily_challenge_cups_provider.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"

namespace plumbay {
namespace {

using namespace DailyChallengeConstants;

bool SameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

}  // namespace

void DailyChallengeCupImage::Describe(TypeBuilder<DailyChallengeCupImage>& type) {
  type.Base<Behaviour>()
      .OptionalField("resourceType", &DailyChallengeCupImage::_resourceType)
      .Field("image", &DailyChallengeCupImage::_image)
      .Field("cupPlaceholder", &DailyChallengeCupImage::_cupPlaceholder)
      .Field("cupPlaceholderLoader", &DailyChallengeCupImage::_cupPlaceholderLoader)
      .Field("offlineIcon", &DailyChallengeCupImage::_offlineIcon)
      .OptionalField("skipFadeAnimations", &DailyChallengeCupImage::_skipFadeAnimations);
}

void DailyChallengeCupImage::OnCreated() {
  _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
  _cupsProvider = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>();
  _actualReachbility = ApplicationUtils::IsInternetConnection();
}

void DailyChallengeCupImage::OnEnabled() {
  _clock.Set(true);
  if (_isSubscribed || !_cupsProvider) return;
  _cupsProvider->CatalogUpdated.Add(this, &DailyChallengeCupImage::OnCatalogUpdated);
  _isSubscribed = true;
}

// A disabled image keeps its sprite and its pending request, but hears no catalogue updates until
// it is enabled again.
void DailyChallengeCupImage::OnDisabled() {
  _clock.Set(false);
  if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.RemoveAll(this);
  _isSubscribed = false;
  StopAnimations();
}

void DailyChallengeCupImage::OnDestroyed() {
  // Set before the clean-up, so that an answer still on its way hands its sprite back instead of
  // touching the image.
  _destroyed = true;
  _placeholderToCupFade.Kill();
  if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.RemoveAll(this);
  _isSubscribed = false;
  Purge();
}

void DailyChallengeCupImage::OnUpdate() {
  const bool reachable = ApplicationUtils::IsInternetConnection();
  if (reachable != _actualReachbility) {
    _actualReachbility = reachable;
    UpdateInternetReachbilityUi(reachable, /*animated=*/true);
  }
  _stateChangeTimer += Time::Delta();
}

bool DailyChallengeCupImage::HasSprite() const { return _image && _image->GetSprite(); }

void DailyChallengeCupImage::OnCatalogUpdated(bool success) {
  // A default date means that no month has been asked for. Request is called directly, so the
  // placeholder already showing is not restarted.
  if (!_destroyed && success && !HasSprite() && _dateTime != DateTime()) Request();
}

void DailyChallengeCupImage::LoadCupSprite(DateTime month) {
  if (SameMonth(month, _dateTime) && HasSprite()) return;
  // Lets the new month past the guard in LoadCupSprite while an older request is still running;
  // OnLoaded sorts out that answer by its date.
  _loading = false;
  _dateTime = month;
  LoadCupSprite();
}

void DailyChallengeCupImage::LoadCupSprite() {
  if (_loading) return;
  // Purge clears _loading and may switch the image object off, so it has to run before the flag is
  // set and SetLoadingCupState turns the object on.
  Purge();
  _loading = true;
  SetLoadingCupState(true);
  Request();
}

void DailyChallengeCupImage::Request() {
  if (_destroyed || !_cupsProvider) return;
  const Ref<DailyChallengeCupImage> self(this);
  // An answer may come after the image is gone; its sprite then goes straight back.
  const Service<DailyChallengeCupsProvider> provider = _cupsProvider;
  _cupsProvider->LoadCupSprite(
      _dateTime,
      [self, provider](Ref<Sprite> sprite, DateTime date) {
        if (self && !self->_destroyed) {
          self->OnLoaded(std::move(sprite), date);
        } else if (sprite && provider) {
          provider->UnloadSprite(sprite);
        }
      },
      [self](bool isAwardIdKnown) {
        if (self && !self->_destroyed) self->OnFailed(isAwardIdKnown);
      },
      _resourceType);
}

void DailyChallengeCupImage::OnLoaded(Ref<Sprite> sprite, DateTime date) {
  _loading = false;
  // If March was asked for and then April, March's sprite goes back and April is requested again.
  // With _loading still true, LoadCupSprite would return at once.
  if (!SameMonth(date, _dateTime)) {
    if (sprite) _cupsProvider->UnloadSprite(sprite);
    LoadCupSprite();
    return;
  }
  // Named by its month, as the calendar's pictures are.
  if (sprite) sprite->SetName(Format("dc_sprite_{0:0000}_{1:00}", date.Year(), date.Month()));
  _image->SetSprite(sprite);
  SetLoadingCupState(false);
}

// A known award is tried again after the catalogue update and, when offline, also once the
// connection is back; an unknown one waits for new content. The running check and the flag keep
// repeated failures from piling up waits.
void DailyChallengeCupImage::OnFailed(bool isAwardIdKnown) {
  _loading = false;
  _cupsProvider->UpdateAwardsCatalog();
  if (isAwardIdKnown) {
    // With a connection the catalogue update brings the next request.
    if (!ApplicationUtils::IsInternetConnection() && !_waitingInternetConnectionToLoadCupRoutine.IsRunning())
      _waitingInternetConnectionToLoadCupRoutine = StartRoutine(WaitForInternet());
  } else if (!_isWaitingForContentUpdatedToLoadCup && _resourceManager) {
    // The content catalogue has no entry for the month yet.
    _resourceManager->OnContentUpdated.Add(this, [this] { LoadCupSprite(); });
    _isWaitingForContentUpdatedToLoadCup = true;
  }
}

Routine DailyChallengeCupImage::WaitForInternet() {
  while (!ApplicationUtils::IsInternetConnection()) co_await RealSeconds(WaitInternetDeltaSeconds);
  // Cleared first, because LoadCupSprite calls Purge, which would otherwise stop the routine that
  // is running this very line.
  _waitingInternetConnectionToLoadCupRoutine = {};
  LoadCupSprite();
}

void DailyChallengeCupImage::StopWaitingForContent() {
  if (_isWaitingForContentUpdatedToLoadCup && _resourceManager)
    _resourceManager->OnContentUpdated.RemoveAll(this);
  _isWaitingForContentUpdatedToLoadCup = false;
}

// Gives the sprite back and ends the waits and the fade. The month stays in _dateTime, and a
// request already sent is not cancelled, so its answer can still arrive.
void DailyChallengeCupImage::Purge() {
  ClearCupSprite();
  _waitingInternetConnectionToLoadCupRoutine.Stop();
  _waitingInternetConnectionToLoadCupRoutine = {};
  StopWaitingForContent();
  _loading = false;
  _placeholderToCupFade.Kill();
}

void DailyChallengeCupImage::ClearCupSprite() {
  if (!HasSprite() || !_resourceManager) return;
  const Ref<Sprite> sprite = _image->GetSprite();
  _image->SetSprite(nullptr);
  if (_cupsProvider) _cupsProvider->UnloadSprite(sprite);
  _image->Owner().SetActive(false);
}

void DailyChallengeCupImage::SetColor(Color color) { _image->SetColor(color); }

void DailyChallengeCupImage::SetCupObjectActive(bool active) { _image->Owner().SetActive(active); }

void DailyChallengeCupImage::SetLoadingCupState(bool loading) {
  if (_destroyed) return;
  _placeholderToCupFade.Kill();
  if (!_image->Owner().IsActiveSelf()) _image->Owner().SetActive(true);
  if (loading) {
    // The placeholder must be active before UpdateInternetReachbilityUi runs, since that method
    // leaves early when it is hidden.
    _cupPlaceholder->Owner().SetActive(true);
    _cupPlaceholder->SetAlpha(1);
    _image->SetEnabled(false);
    UpdateInternetReachbilityUi(_actualReachbility, /*animated=*/true);
  } else {
    // A picture that comes at once needs no fade.
    const float fade = _previousState && _stateChangeTimer < PlaceholderToCupTransitionDuration
                           ? 0
                           : PlaceholderToCupTransitionDuration;
    // This also cancels a waiting offline toast and the loader's runs, so neither reports a
    // failure once the picture is there.
    StopAnimations();
    _image->SetEnabled(true);
    if (_skipFadeAnimations) {
      _cupPlaceholder->SetAlpha(1);
      _image->SetAlpha(1);
      _cupPlaceholder->Owner().SetActive(false);
    } else {
      _image->SetAlpha(0);
      // The placeholder fades out first and the picture fades in after it, so a fade of 0.3
      // seconds would make the whole change take 0.6.
      _placeholderToCupFade = Tweens::NewSequence(this)
                                  .Append(_cupPlaceholder->FadeTo(0, fade))
                                  .Append(_image->FadeTo(1, fade))
                                  .OnComplete([placeholder = _cupPlaceholder] {
                                    if (placeholder) placeholder->Owner().SetActive(false);
                                  });
    }
  }
  _previousState = loading;
  // OnUpdate counts up from here, and the next call uses the count to tell a quick picture from a
  // slow one.
  _stateChangeTimer = 0;
  CupImageStateChanged(!loading, false);
}

void DailyChallengeCupImage::UpdateInternetReachbilityUi(bool reachable, bool animated) {
  StopAnimations();
  // With the placeholder hidden there is no wait to show, so a change of connection leaves the
  // picture alone.
  if (!_cupPlaceholder->Owner().IsActiveInHierarchy()) return;
  if (!reachable) {
    ShowOfflineLook(animated);
    // A connection that returns during this delay cancels the toast through StopAnimations.
    _offlineToastDelay =
        Tweens::NewSequence(this).AppendInterval(ToastRequestWithoutInternetShowDelay).AppendCallback([this] {
          ToastRequest(DailyChallengeToastType::offline);
        });
    return;
  }
  const float fade = animated ? PlaceholderShowDuration : 0;
  _cupPlaceholderLoader->Owner().SetActive(true);
  _cupPlaceholderLoader->SetAlpha(0);
  _changeStateSequence = Tweens::NewSequence(this)
                             .Append(_offlineIcon->FadeTo(0, fade))
                             .Append(_cupPlaceholderLoader->FadeTo(1, fade))
                             .AppendCallback([this, reachable] {
                               _offlineIcon->Owner().SetActive(false);
                               RectTransform& run = _cupPlaceholderLoader->Rectangle();
                               // The loader makes a fixed number of runs; were that 3 runs of 2
                               // seconds, the wait would end after 6. The offline look then takes
                               // over, but the request goes on and a late picture still replaces
                               // it.
                               run.SetAnchoredPosition({0, 0});
                               // The picture has not come within the loader's runs.
                               _loaderMovingTween =
                                   run.AnchoredMoveTo({PlaceholderMoveDistance, 0}, PlaceholderMoveDuration)
                                       .From({0, 0})
                                       .SetLoops(PlaceholderAnimationIterationCount)
                                       .OnComplete(Guarded(this, [this, reachable] {
                                         _cupPlaceholderLoader->Rectangle().SetAnchoredPosition({0, 0});
                                         ToastRequest(reachable ? DailyChallengeToastType::error
                                                                : DailyChallengeToastType::offline);
                                         ShowOfflineLook(/*animated=*/true);
                                       }));
                             });
  _cupPlaceholderLoader->Rectangle().SetAnchoredPosition({0, 0});
}

// Also used with a connection, when the loader has finished its runs without a picture. The two
// fades run together, and the loader is switched off after them.
void DailyChallengeCupImage::ShowOfflineLook(bool animated) {
  const float fade = animated ? PlaceholderShowDuration : 0;
  _offlineIcon->Owner().SetActive(true);
  _placeholderToCupFade.Kill();
  _changeStateSequence.Kill();
  _changeStateSequence = Tweens::NewSequence(this)
                             .Append(_cupPlaceholderLoader->FadeTo(0, fade))
                             .Join(_offlineIcon->FadeTo(1, fade))
                             .AppendCallback([loader = _cupPlaceholderLoader] {
                               if (loader) loader->Owner().SetActive(false);
                             });
}

void DailyChallengeCupImage::StopAnimations() {
  _placeholderToCupFade.Kill(Finish::Complete);
  _changeStateSequence.Kill(Finish::Complete);
  // The loader's run is started by the callback that ends _changeStateSequence. Finishing that
  // sequence may start it, so the run is killed afterwards, or it could go on and later ask for a
  // toast.
  _loaderMovingTween.Kill();
  _offlineToastDelay.Kill();
  _placeholderToCupFade = {};
  _changeStateSequence = {};
  _loaderMovingTween = {};
  _offlineToastDelay = {};
}

}  // namespace plumbay
