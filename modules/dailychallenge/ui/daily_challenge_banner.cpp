/*
 * Runs the daily challenge banner: it shows today's progress and, when tapped, opens the calendar
 * for a finished day, starts the level, or first waits for the month's pack to download. The
 * abstract banner holds the services, subscriptions and tap logic; DailyChallengeBannerController
 * draws the state and lays out the button through the hooks. Initialize has to come before
 * Subscribe and Show, which use the services it fetches. Show and a date change set the month key,
 * against which the cache and the download events are checked.
 */
#include "modules/dailychallenge/ui/daily_challenge_banner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/type_table.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_popups.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::LoadingState;

// The state last reported to analytics, kept outside the banners so that a new banner object does
// not report it again. A session of -1 means that nothing has been reported yet;
// HandleSessionChanged puts it back to force a new report.
struct SharedBannerState {
  int CheckedSessionId = -1;
  bool PackExistedOnShow = false;
};

SharedBannerState& Shared() { return Global<SharedBannerState>(); }

// The room the button leaves on either side of the banner.
constexpr float ButtonAreaMargin = 16;

}  // namespace

int& DailyChallengeAbstractBanner::CheckedBannerSessionId() { return Shared().CheckedSessionId; }
bool& DailyChallengeAbstractBanner::IsPackageExistOnShow() { return Shared().PackExistedOnShow; }

void DailyChallengeAbstractBanner::Describe(TypeBuilder<DailyChallengeAbstractBanner>& type) {
  type.Base<Behaviour>().Field("button", &DailyChallengeAbstractBanner::_button);
}

// The flag is set at the end of the base OnInitialize and not here, so an override that left out
// the base call would be run again by each Initialize.
void DailyChallengeAbstractBanner::Initialize() {
  if (_isInitialized) return;
  OnInitialize();
}

// Some of these services are optional: the localization, sounds, app and data controllers are
// tested before use. The cache manager, settings and app state sender are used without a test, so
// the context must hold them by now.
void DailyChallengeAbstractBanner::OnInitialize() {
  _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _dataController = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  _appStateSender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
  _localization = DailyChallengeContext::GetInstance<ILocalizationController>();
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
  _cacheManager = DailyChallengeContext::GetInstance<DailyChallengeCacheManager>();
  _settings = DailyChallengeContext::GetInstance<DailyChallengeSettingsValues>();
  _appController = DailyChallengeContext::GetInstance<IMirelAppController>();
  _isInitialized = true;
}

void DailyChallengeAbstractBanner::Subscribe(Action closeProjectUi, Ref<IWindowsManager> windowsManager) {
  _closeProjectUi = std::move(closeProjectUi);
  _rootWindowsManager = std::move(windowsManager);
  // Drops earlier handlers first, so that subscribing twice does not make one tap count twice.
  // OnUnsubscribe therefore also runs when nothing was subscribed, and has to bear that.
  Unsubscribe();
  if (_appController)
    _appController->SessionStateChanged.Add(this, &DailyChallengeAbstractBanner::HandleSessionChanged);
  _controller->OnDateChanged.Add(this, &DailyChallengeAbstractBanner::OnDateChanged);
  _button->Clicked.Add(this, &DailyChallengeAbstractBanner::BannerClick);
  OnSubscribe();
}

// Leaves the language and download handlers alone: the first follow Show and Hide, the second last
// as long as the wait for a pack. The null checks let it run before Initialize.
void DailyChallengeAbstractBanner::Unsubscribe() {
  if (_appController) _appController->SessionStateChanged.RemoveAll(this);
  if (_controller) _controller->OnDateChanged.RemoveAll(this);
  if (_button) _button->Clicked.RemoveAll(this);
  OnUnsubscribe();
}

void DailyChallengeAbstractBanner::Show() {
  _showed = true;
  // Has to be set before CheckBannerState, which looks the pack up under this key.
  _actualKey = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
  CheckBannerState();
  UpdateView();
  // Show can be called again without a Hide between; the flag keeps the handler from being added
  // twice.
  if (!_subscribedOnLanguageChange && _localization) {
    _localization->OnLanguageChange.Add(this, &DailyChallengeAbstractBanner::OnLanguageChanged);
    _subscribedOnLanguageChange = true;
  }
  OnShow();
}

void DailyChallengeAbstractBanner::Hide() {
  _showed = false;
  UnsubscribeFromLanguage();
  OnHide();
}

void DailyChallengeAbstractBanner::UnsubscribeFromLanguage() {
  if (_subscribedOnLanguageChange && _localization) _localization->OnLanguageChange.RemoveAll(this);
  _subscribedOnLanguageChange = false;
}

// Without a data controller the day counts as not started.
float DailyChallengeAbstractBanner::TodaysProgress() const {
  return _dataController ? _dataController->GetProgressForDay(DailyChallengeTimeManager::Today()) : 0.0F;
}

// Falls back to the key itself when there is no localization. Arabic text comes back already
// reshaped, so callers must not pass it through ArabicSupport again.
std::string DailyChallengeAbstractBanner::Localized(const std::string& key) const {
  if (!_localization) return key;
  std::string text = _localization->GetValueByKey(key);
  if (_localization->IsArabic()) text = ArabicSupport::Fix(text, false, _localization->UseHindu());
  return text;
}

// Once per session and pack state, so that a menu shown again and again reports once.
void DailyChallengeAbstractBanner::CheckBannerState() {
  const bool exists = _cacheManager->IsPackExist(_actualKey);
  const int session = _appStateSender->SessionNumber();
  // Both values have to match. A pack that arrives during the session changes `exists`, so the
  // next check reports again, now as ready and no longer as loading.
  if (session == CheckedBannerSessionId() && exists == IsPackageExistOnShow()) return;
  // The local setting is asked first and hides whether the month's pack is cached.
  DailyChallengeAnalytics::DailyChallengeBanner(_settings->UseLocalZor ? LoadingState::local
                                                : exists               ? LoadingState::ready
                                                                       : LoadingState::loading);
  CheckedBannerSessionId() = session;
  IsPackageExistOnShow() = exists;
}

void DailyChallengeAbstractBanner::HandleSessionChanged(MirelSessionState state) {
  if (state != MirelSessionState::started) return;
  // Makes the next check report whatever the session number is. A hidden banner leaves that check
  // to its next Show.
  CheckedBannerSessionId() = -1;
  if (_showed) CheckBannerState();
}

void DailyChallengeAbstractBanner::BannerClick() {
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::Click);
  const float progress = TodaysProgress();
  // Progress is a float, so a finished day is recognised within Epsilon of 1 and not by equality.
  // StateFor uses the same test, which keeps the tap in step with what the banner shows.
  if (std::abs(1.0F - progress) < DailyChallengeConstants::Epsilon) {
    OnBannerClickInvoke(true);
    _controller->OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement::banner,
                              /*resetSelectedMonth=*/true);
    if (_closeProjectUi) _closeProjectUi();
    return;
  }
  OnBannerClickInvoke(false);
  if (_settings->UseLocalZor || _cacheManager->IsPackExist(_actualKey)) {
    RequestLevelStart();
  } else if (ApplicationUtils::IsInternetConnection()) {
    // The handlers are in place and the loading screen is up before the download starts, so an
    // event raised inside DownloadContent is neither missed nor left with a screen it cannot
    // close.
    SubscribeForContentDownload();
    _appStateSender->ShowLoadingScreen(Guarded(this, [this] { OnLoadingScreenClosed(); }));
    _showingLoadingScreen = true;
    _resourceManager->DownloadContent();
  } else {
    // Offline there is nothing to wait for, so the error is passed on at once, without a loading
    // screen.
    const DailyChallengeMirelPopupData popup = DailyChallengeMirelPopupDataProvider::GetNoInternetPopupData();
    _appStateSender->RequestLevelStartError(DailyChallengeTimeManager::Today(), popup, NetworkFallbackData(),
                                            _rootWindowsManager);
    DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
  }
}

// Listeners hear true when the tap leads to the calendar and false when it goes for the level, in
// both cases before that step is taken.
void DailyChallengeAbstractBanner::OnBannerClickInvoke(bool openCalendar) {
  if (OnBannerClick.HasHandlers()) OnBannerClick(openCalendar);
}

void DailyChallengeAbstractBanner::RequestLevelStart() {
  const DateTime today = DailyChallengeTimeManager::Today();
  // Stored before the request goes out, so that code run by the request already finds the date. It
  // is the same value that is passed on, not a second reading of the clock.
  _controller->LastRequestedLevelDate = today;
  _appStateSender->RequestLevelStart(
      today, TodaysProgress(), DailyChallengeAnalytics::PlayClickSource::banner, _settings->UseLocalZor);
}

void DailyChallengeAbstractBanner::SubscribeForContentDownload() {
  // A second tap during a download would otherwise double the handlers and start the level twice.
  UnsubscribeFromContentDownload();
  _resourceManager->OnZorDownloaded.Add(this, &DailyChallengeAbstractBanner::OnZorDownloaded);
  _resourceManager->OnDownloadError.Add(this, &DailyChallengeAbstractBanner::ResourceManagerOnDownloadError);
  _resourceManager->OnContentUpdated.Add(this, &DailyChallengeAbstractBanner::OnContentUpdated);
  _subscribedOnContentDownload = true;
}

// Runs on each way a wait can end, and also when none was begun, so it must work with no handlers
// in place.
void DailyChallengeAbstractBanner::UnsubscribeFromContentDownload() {
  if (!_resourceManager) return;
  _resourceManager->OnZorDownloaded.RemoveAll(this);
  _resourceManager->OnDownloadError.RemoveAll(this);
  _resourceManager->OnContentUpdated.RemoveAll(this);
  _subscribedOnContentDownload = false;
}

void DailyChallengeAbstractBanner::CloseLoadingScreen() {
  if (!_showingLoadingScreen) return;
  // Must stay ahead of the call. The other way round, a callback run by CloseLoadingScreen would
  // find the flag set, take the close for a cancel and unsubscribe the banner from taps.
  _showingLoadingScreen = false;
  _appStateSender->CloseLoadingScreen();
}

void DailyChallengeAbstractBanner::OnZorDownloaded(const std::string& key) {
  // Packs of other months can come in on the same event; the wait goes on until today's month
  // arrives.
  if (key != _actualKey) return;
  CloseLoadingScreen();
  // Done before the level is requested, so that another event for the same pack cannot request it
  // again.
  UnsubscribeFromContentDownload();
  RequestLevelStart();
}

void DailyChallengeAbstractBanner::ResourceManagerOnDownloadError(const DailyChallengeMirelPopupData& popup,
                                                                  const IFallbackData& fallback) {
  const auto* package = dynamic_cast<const PackageFallbackData*>(&fallback);
  // A failure that names another month's pack does not concern this wait. A failure of another
  // kind names no pack, leaves `package` null and ends the wait.
  if (package && package->Id != _actualKey) return;
  UnsubscribeFromContentDownload();
  CloseLoadingScreen();
  _appStateSender->RequestLevelStartError(DailyChallengeTimeManager::Today(), popup, fallback,
                                          _rootWindowsManager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

// While the catalogue lists today's month its pack is on its way; without the entry it will not come.
void DailyChallengeAbstractBanner::OnContentUpdated() {
  // An update that still lists the month changes nothing here: the handlers stay and the loading
  // screen remains up.
  if (_resourceManager->ContentExists(_actualKey)) return;
  UnsubscribeFromContentDownload();
  CloseLoadingScreen();
  const DailyChallengeMirelPopupData popup = _resourceManager->DefineErrorPopupData();
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
  _appStateSender->RequestLevelStartError(DailyChallengeTimeManager::Today(), popup,
                                          PackageFallbackData(nullptr, ""), _rootWindowsManager);
}

// Only a close by the host or the player: the banner's own closes clear the flag first, and the banner stays
// usable after a failed download.
void DailyChallengeAbstractBanner::OnLoadingScreenClosed() {
  // Reads and clears the flag in one step, so a repeated callback does nothing.
  if (!std::exchange(_showingLoadingScreen, false)) return;
  UnsubscribeFromContentDownload();
  // From here on taps no longer reach the banner until Subscribe is called again.
  Unsubscribe();
}

// A running wait is dropped even when the new day falls in the same month and the key stays the
// same; it takes another tap to start the new day's level.
void DailyChallengeAbstractBanner::OnDateChanged() {
  _actualKey = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
  CloseLoadingScreen();
  UnsubscribeFromContentDownload();
  UpdateView();
}

// The services can outlive the banner, and a banner destroyed without Hide or in the middle of a
// download would leave its handlers in them.
void DailyChallengeAbstractBanner::OnDestroyed() {
  UnsubscribeFromLanguage();
  UnsubscribeFromContentDownload();
  Behaviour::OnDestroyed();
}

// The two optional fields may be absent from the scene: an empty list of graphics gives the loop
// in UpdateView nothing to do, and the play button extension is tested before each use.
void DailyChallengeBannerController::Describe(TypeBuilder<DailyChallengeBannerController>& type) {
  type.Base<DailyChallengeAbstractBanner>()
      .Field("contentParent", &DailyChallengeBannerController::_contentParent)
      .Field("contentSize", &DailyChallengeBannerController::_contentSize)
      .Field("dateText", &DailyChallengeBannerController::_dateText)
      .Field("buttonText", &DailyChallengeBannerController::_buttonText)
      .Field("buttonImage", &DailyChallengeBannerController::_buttonImage)
      .Field("completedDayBackground", &DailyChallengeBannerController::_completedDayBackground)
      .Field("imageStar", &DailyChallengeBannerController::_imageStar)
      .Field("progressImageRoot", &DailyChallengeBannerController::_progressImageRoot)
      .Field("progressImage", &DailyChallengeBannerController::_progressImage)
      .Field("progressCircleDynamic", &DailyChallengeBannerController::_progressCircleDynamic)
      .OptionalField("progressBarGraphics", &DailyChallengeBannerController::_progressBarGraphics)
      .OptionalField("playButtonExtension", &DailyChallengeBannerController::_playButtonExtension);
}

// Zero is compared exactly, so the smallest progress already counts as begun: 0 gives Play, 1
// gives Completed, and a value between them that is further than Epsilon from 1 gives Continue.
DailyChallengeBannerController::State DailyChallengeBannerController::StateFor(float progress) {
  if (std::abs(1.0F - progress) < DailyChallengeConstants::Epsilon) return State::Completed;
  return progress == 0 ? State::Play : State::Continue;
}

void DailyChallengeBannerController::OnInitialize() {
  DailyChallengeAbstractBanner::OnInitialize();
  if (_playButtonExtension) _playButtonExtension->Init(DailyChallengePlayButton::Placement::Banner);
  // A theme without these colours leaves the values that the fields already hold.
  _buttonTextDefault = ThemeManager::GetColorStatic(ButtonTextDefaultKey).value_or(_buttonTextDefault);
  _buttonTextCompleted = ThemeManager::GetColorStatic(ButtonTextCompletedKey).value_or(_buttonTextCompleted);
}

// Show has already laid the button out once through UpdateView. The extension's Show can change
// whether its content is active, and ContentWidth depends on that, so the widths are worked out
// again.
void DailyChallengeBannerController::OnShow() {
  _contentParent->SetActive(true);
  if (_playButtonExtension) _playButtonExtension->Show();
  // Shown, the content takes its room.
  LayOutButton();
}

void DailyChallengeBannerController::OnHide() {
  if (_playButtonExtension) _playButtonExtension->Hide();
  _contentParent->SetActive(false);
}

void DailyChallengeBannerController::OnSubscribe() {
  if (_playButtonExtension) _playButtonExtension->Subscribe();
}

void DailyChallengeBannerController::OnUnsubscribe() {
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
}

void DailyChallengeBannerController::BannerClick() {
  // The base acts on the tap first; the extension hears of it when the calendar, level or download
  // has already been asked for.
  DailyChallengeAbstractBanner::BannerClick();
  if (_playButtonExtension) _playButtonExtension->OnClick();
}

// Zero means that no room is kept beside the label: there is no content, it is switched off, or it
// has no layout element. Otherwise the gap to the label is counted in with the content's minimum
// width.
float DailyChallengeBannerController::ContentWidth() const {
  const Ref<DailyChallengePlayButtonAbstractContent> content =
      _playButtonExtension ? _playButtonExtension->Instance() : nullptr;
  if (!content || !content->Owner().IsActiveSelf() || !content->ContentLayoutElement()) return 0;
  return content->ContentLayoutElement()->MinWidth() + ButtonTextAndContentOffset;
}

void DailyChallengeBannerController::UpdateView() {
  const float progress = TodaysProgress();
  _state = StateFor(progress);
  const bool completed = _state == State::Completed;

  for (const Ref<Graphic>& graphic : _progressBarGraphics) graphic->SetEnabled(progress > 0);
  _completedDayBackground->SetActive(completed);
  _progressImageRoot->SetActive(!completed);
  if (!completed) {
    // The fill and the rotating part take the same capped value, so they stay together: a fill of
    // 0.25 turns the part by -90 degrees.
    const float fill = std::clamp(progress, 0.0F, MaxShownProgress);
    _progressImage->SetFillAmount(fill);
    _progressCircleDynamic->SetLocalEulerAngles({0, 0, fill * -360.0F});
  }
  _buttonImage->SetEnabled(!completed);
  _imageStar->SetColor(ThemeManager::GetColorStatic(completed ? DailyThemeColorKey::banner_star_unlocked
                                                              : DailyThemeColorKey::banner_star_locked)
                           .value_or(Color::White()));
  _buttonText->SetColor(completed ? _buttonTextCompleted : _buttonTextDefault);
  _buttonText->SetText(Localized(_state == State::Play       ? "dc_banner_play"
                                 : _state == State::Continue ? "dc_banner_continue"
                                                             : "dc_banner_completed"));

  // The month is padded to two digits in the key, so March looks up month_03_day; the text found
  // there is itself a format that takes the day.
  const DateTime today = DailyChallengeTimeManager::Today();
  const std::string day =
      _localization
          ? Format(_localization->GetValueByKey(Format("month_{0:00}_day", today.Month())), today.Day())
          : "";
  // Arabic reshaping has to follow the formatting so that the day's digits go through it too,
  // which is why Localized is not used for this text.
  _dateText->SetText(_localization && _localization->IsArabic()
                         ? ArabicSupport::Fix(day, false, _localization->UseHindu())
                         : day);
  LayOutButton();
}

// The label keeps its natural width while the button fits the banner; past that the label shrinks. The
// game's content, when it shows, sits right of the label; while the day is only begun it is hidden.
void DailyChallengeBannerController::LayOutButton() {
  const Ref<DailyChallengePlayButtonAbstractContent> content =
      _playButtonExtension ? _playButtonExtension->Instance() : nullptr;
  // Has to come before ContentWidth, which looks at whether the content is active. It hides the
  // content on a completed day too.
  if (content && _state != State::Play) content->Hide();
  const float c = _state == State::Continue ? 0 : ContentWidth();
  const float available = _contentSize->Size().x - ButtonAreaMargin;
  // The natural width is measured with automatic sizing off, so that shrinking left on by an
  // earlier layout does not affect it. The last line turns it on again only when the label gets
  // less than that width.
  _buttonText->SetAutoSize(false);
  const float natural = _buttonText->PreferredWidth();
  // Say c is 30, the offset 20 and the room 200: a natural width of 120 needs 170 and is kept,
  // while 180 needs 230 and is cut to 200 - 30 - 20 = 150.
  const float textWidth =
      c + natural + ButtonBackOffset > available ? available - c - ButtonBackOffset : natural;
  RectTransform& textRect = _buttonText->Rectangle();
  textRect.SetSizeDelta({textWidth, ButtonTextHeight});
  // Label and content are shifted so that the pair stays centred. With a label of 100, content of
  // 30 and a gap of 10, c is 40: the label's centre goes to -20 and it spans -70 to 30, while the
  // content's centre goes to 55 and it spans 40 to 70.
  textRect.SetAnchoredPosition({-c / 2, 0});
  // The limit is applied last, so on a narrow banner the available room wins over
  // MinimalButtonSize.
  const float buttonWidth = std::min(std::max(c + natural + ButtonBackOffset, MinimalButtonSize), available);
  if (content && _state != State::Continue && content->ContentRectTransform())
    content->ContentRectTransform()->SetAnchoredPosition({(ButtonTextAndContentOffset + textWidth) / 2, 0});
  _buttonImage->Rectangle().SetWidth(buttonWidth + ButtonBackOffset);
  _buttonText->SetAutoSize(textWidth < natural);
}

}  // namespace plumbay
