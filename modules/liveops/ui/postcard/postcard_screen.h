// The event screen of a postcard event: one square card per stage in a horizontal pager, with page dots and
// a play button below. The stage in play shows its levels; a finished one its postcard; later ones are
// locked. When a stage has just been finished the screen first plays the card's win, with particles and the
// trophy sound, then shows the reward and slides on to the next card; input stays off meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/liveops/ui/themes/live_ops_themed_gradients.h"

namespace plumbay {

class Button;
class Image;
class LiveOpsPaginator;
class LiveOpsStageBasedEvent;
class ParticleMaker;
class PostcardLevelView;
class PostcardsViewer;
class RawImage;
class RectTransform;
class SafeAreaContent;
class UIGradient;
struct LiveOpsRewardItem_v3;
struct PlayRequestData;

class PostcardPlayButton : public Behaviour {
 public:
  static void Describe(TypeBuilder<PostcardPlayButton>& type);

  void Subscribe();
  void Unsubscribe();
  void SetPlayIndex(int index) { _playIndex = index; }
  // Play on the card in play; otherwise which way that card lies.
  void SetCurrentIndex(int currentIndex);
  void SetWon();
  LiveOpsMultiTextButtonThreeStates::State CurrentState() const;
  const Ref<Button>& GetButton() const { return _button; }

  Event<> OnClick;

 private:
  Ref<Button> _button;
  Ref<LiveOpsMultiTextButtonThreeStates> _localizedButton;
  int _playIndex = 0;
  Connection _click;
};

// Where the cards, dots and button go, from the screen's height: fixed bands, and what is left shared out
// above, between and below by weights.
class LiveOpsPostcardScreenDynamicConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPostcardScreenDynamicConfigurator>& type);

  void Configure();
  float CardSize() const { return _cardSize; }

 private:
  void ConfigurePhone(float height);
  void ConfigureTablet(float height);

  Ref<RectTransform> _root;
  Ref<RectTransform> _timerRoot;
  Ref<RectTransform> _cardsRoot;
  Ref<RectTransform> _paginatorRoot;
  Ref<RectTransform> _buttonRoot;
  // Height over width of the longest tablet that the tablet's bands are made for.
  static constexpr float LongestTabletAspect = 16.0F / 9;
  // Canvas units, and weights of the free height.
  float _phoneConstTopOffset = 100;
  float _phoneConstCardHeader = 36;
  float _phoneConstPaginator = 20;
  float _phoneConstButton = 50;
  float _phoneDynamicTopSpacePercent = 1;
  float _phoneDynamicMiddleSpaceMax = 24;
  float _phoneDynamicBottomSpacePercent = 1.5F;
  float _phoneConstCardXOffset = 20;
  // How much higher than the card's header band a level of its top row lifts its preview.
  float _phoneConstPreviewReach = 64;
  float _tabletConstTopOffset = 44;
  float _tabletConstTimer = 48;
  float _tabletConstCardHeader = 36;
  float _tabletConstPaginator = 20;
  float _tabletConstButton = 50;
  float _tabletConstTimerOffset = 24;
  float _tabletConstPaginatorSpace = 40;
  float _tabletDynamicTopSpacePercent = 1;
  float _tabletDynamicMiddleSpacePercent = 1;
  float _tabletDynamicBottomSpacePercent = 2;
  float _tabletCardPercent = 0.5F;
  float _tabletLCardPercent = 0.55F;
  float _tabletLConstTimerOffset = 16;
  float _tabletLConstPaginatorSpace = 16;
  float _tabletLDynamicTopSpacePercent = 1;
  float _tabletLDynamicMiddleSpacePercent = 1;
  float _tabletLDynamicBottomSpacePercent = 2;

  bool _isLandscape = false;
  float _cardSize = 0;
};

// Card sizes per kind of device, offered to screens laid out by hand; the screen itself lays out by the
// configurator.
class PostcardScreenSettings : public Asset {
 public:
  struct DeviceSetting {
    bool IsTablet = false;
    MirelScreenOrientation Orientation = MirelScreenOrientation::Everything;
    int PostcardSize = 314;
    int ButtonsPositionPercent = 10;

    static void Describe(TypeBuilder<DeviceSetting>& type);
  };

  static void Describe(TypeBuilder<PostcardScreenSettings>& type);

  // The first entry for the kind of device that covers every asked orientation; none without one.
  const DeviceSetting* GetSettings(bool isTablet, MirelScreenOrientation orientation) const;

 private:
  std::vector<DeviceSetting> _settings;
};

// A flat picture when the theme asks for one, else two gradients in the event's colours.
class LiveOpsPostcardGradient : public LiveOpsThemedGradientBase {
 public:
  static void Describe(TypeBuilder<LiveOpsPostcardGradient>& type);

  void Apply() override;

 private:
  Ref<Image> _solidBg;
  Ref<UIGradient> _gradientTop;
  Ref<UIGradient> _gradientBottom;
  std::string _solidStateKey = "lo_in_postcard_bg_solid";
  std::string _solidSpriteKey = "lo_postcard_bg";
};

class PostcardScreenVc : public LiveOpsEventScreenBase {
 public:
  static void Describe(TypeBuilder<PostcardScreenVc>& type);
  PostcardScreenVc();
  ~PostcardScreenVc() override;

  void Open(const EventScreenSettings& settings) override;
  const LiveOpsLevel* CurrentLevel() const override;

  const Ref<PostcardLevelView>& SelectedLevelView() const { return _selectedLevelView; }
  void SetSelectedLevelView(const Ref<PostcardLevelView>& view);
  const Ref<PostcardsViewer>& CardsViewer() const { return _cardsViewer; }
  const Ref<PostcardPlayButton>& PlayButton() const { return _playButton; }
  const Ref<ParticleMaker>& Particles() const { return _particleMakerInstance; }
  const Ref<LiveOpsPostcardScreenDynamicConfigurator>& Configurator() const { return _dynamicConfigurator; }

 protected:
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnDestroyed() override;
  void OnInfoButtonPressed() override;
  void OnPreviewClick() override;
  void OnBackButton() override;

  virtual void OnSelectCurrent();
  virtual void OnDeselectCurrent();
  virtual void OnSelectNothing();
  virtual void OnLevelClick(PostcardLevelView& view);

 private:
  void OnShow();
  LiveOpsStageBasedEvent* Postcards() const;
  bool TryShowRewardPopup(bool& moveByReward);
  void OpenRewardPopup(const std::vector<LiveOpsRewardItem_v3>& rewards, Action onClose);
  void ShowRewardAnimation(int cardIndex, Action callback);
  void PlayParticles();
  void TryRun();
  void OnStageMissClick();
  void OnPlayButtonClick();
  void OnPaginatorClick(bool isForwardMove);
  void OnMove(int targetSlideIndex, bool withAnimation);
  void OnSafeAreaApplied();
  void OnFinishTimer();
  void Relayout();

  Ref<SafeAreaContent> _safeAreaContent;
  Ref<LiveOpsPostcardScreenDynamicConfigurator> _dynamicConfigurator;
  Ref<PostcardsViewer> _cardsViewer;
  Ref<LiveOpsPaginator> _paginator;
  Ref<PostcardPlayButton> _playButton;
  Ref<ParticleMaker> _particleMakerTemplate;
  Ref<RawImage> _rawImage;

  std::shared_ptr<LiveOpsEvent> _gameEvent;
  Ref<ParticleMaker> _particleMakerInstance;
  bool _wasVisible = false;
  std::unique_ptr<PlayRequestData> _playRequestData;
  Ref<PostcardLevelView> _selectedLevelView;
  std::vector<Connection> _screenSubscriptions;
  Connection _safeAreaApplied;
};

}  // namespace plumbay
