// A banner for a host screen, such as a main menu, that shows today's daily challenge: the date, a star, a
// progress circle and one button that plays, continues or, once the day is won, opens the calendar. A missing
// month pack is fetched first behind the game's loading screen. The abstract part holds the behaviour, so
// that a host with a look of its own needs only the view.
//
//   banner->Initialize();
//   banner->Subscribe([host] { host->Close(); }, windows);
//   banner->Show();   // with the host screen; Hide() and Unsubscribe() when it goes
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"

namespace plumbay {

class DailyChallengePlayButton;

class DailyChallengeCacheManager;
class DailyChallengeController;
class DailyChallengeDataController;
struct DailyChallengeMirelPopupData;
class DailyChallengeResourceManager;
class DailyChallengeSoundController;
struct DailyChallengeSettingsValues;
class IDailyChallengeAppStateSender;
class IFallbackData;
class ILocalizationController;
class IMirelAppController;
class IWindowsManager;
enum class MirelSessionState;

class DailyChallengeAbstractBanner : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeAbstractBanner>& type);

  // Whether the pack of today's month was on disk when the banner was last reported, and in which session;
  // shared by every banner of the process.
  static int& CheckedBannerSessionId();
  static bool& IsPackageExistOnShow();

  // Takes the module's services; once.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }
  void Subscribe(Action closeProjectUi, Ref<IWindowsManager> windowsManager);
  void Unsubscribe();
  void Show();
  void Hide();
  bool Showed() const { return _showed; }
  bool ShowingLoadingScreen() const { return _showingLoadingScreen; }
  const std::string& ActualKey() const { return _actualKey; }

  // With true when the click opens the calendar.
  using DailyChallengeBannerClick = Event<bool /*openCalendar*/>;
  DailyChallengeBannerClick OnBannerClick;

 protected:
  virtual Ref<SceneObject> ContentParent() const = 0;
  virtual void UpdateView() = 0;
  virtual void OnInitialize();
  virtual void OnSubscribe() {}
  virtual void OnUnsubscribe() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void BannerClick();
  // Raises OnBannerClick when anyone listens.
  void OnBannerClickInvoke(bool openCalendar);

  float TodaysProgress() const;
  std::string Localized(const std::string& key) const;
  void OnDestroyed() override;

  Ref<Button> _button;
  Service<DailyChallengeController> _controller;
  Service<DailyChallengeDataController> _dataController;
  Service<IDailyChallengeAppStateSender> _appStateSender;
  Service<ILocalizationController> _localization;
  Service<DailyChallengeSoundController> _sounds;
  Service<DailyChallengeResourceManager> _resourceManager;
  Service<DailyChallengeCacheManager> _cacheManager;
  Service<DailyChallengeSettingsValues> _settings;
  Service<IMirelAppController> _appController;

 private:
  void CheckBannerState();
  void OnLanguageChanged() { UpdateView(); }
  void OnLoadingScreenClosed();
  void OnDateChanged();
  void HandleSessionChanged(MirelSessionState state);
  void SubscribeForContentDownload();
  void UnsubscribeFromContentDownload();
  void OnZorDownloaded(const std::string& key);
  void RequestLevelStart();
  void ResourceManagerOnDownloadError(const DailyChallengeMirelPopupData& popup,
                                      const IFallbackData& fallback);
  void OnContentUpdated();
  void CloseLoadingScreen();
  void UnsubscribeFromLanguage();

  Action _closeProjectUi;
  Ref<IWindowsManager> _rootWindowsManager;
  std::string _actualKey;
  bool _isInitialized = false;
  bool _showed = false;
  bool _showingLoadingScreen = false;
  bool _subscribedOnLanguageChange = false;
  bool _subscribedOnContentDownload = false;
};

// The banner as the module draws it: the date over a star in its progress circle, and a button whose width
// follows its label within the room the banner has.
class DailyChallengeBannerController : public DailyChallengeAbstractBanner {
 public:
  static void Describe(TypeBuilder<DailyChallengeBannerController>& type);

  static constexpr float MinimalButtonSize = 72;
  static constexpr float ButtonBackOffset = 18.5F;
  static constexpr float ButtonTextHeight = 28;
  static constexpr float ContentOffset = 8;
  static constexpr float ButtonTextAndContentOffset = 8;
  // The largest fill the circle shows: a full one would read as a won day.
  static constexpr float MaxShownProgress = 0.95F;
  static constexpr DailyThemeColorKey ButtonTextDefaultKey = DailyThemeColorKey::text_banner_default;
  static constexpr DailyThemeColorKey ButtonTextCompletedKey =
      DailyThemeColorKey::dc_banner_button_text_completed;

  enum class State { Play, Continue, Completed };
  static State StateFor(float progress);

  State ShownState() const { return _state; }

 protected:
  Ref<SceneObject> ContentParent() const override { return _contentParent; }
  void UpdateView() override;
  void OnInitialize() override;
  void OnShow() override;
  void OnHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void BannerClick() override;

 private:
  void LayOutButton();
  // The room the game's content takes beside the label, with its gap; none while it is hidden.
  float ContentWidth() const;

  Ref<SceneObject> _contentParent;
  Ref<RectTransform> _contentSize;  // Its width is the room for the button.
  Ref<Text> _dateText, _buttonText;
  Ref<Image> _buttonImage, _imageStar, _progressImage;
  Ref<SceneObject> _completedDayBackground, _progressImageRoot, _progressCircleDynamic;
  std::vector<Ref<Graphic>> _progressBarGraphics;
  Ref<DailyChallengePlayButton> _playButtonExtension;
  Color _buttonTextDefault = Color::White();
  Color _buttonTextCompleted = Color::White();
  State _state = State::Play;
};

}  // namespace plumbay
