// The popup that explains an event in pages. The event's resource pack holds a few variants of the pages; one
// is in use, and an index beyond the last variant falls back to the first.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/easing.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/screens/event_screen_base.h"

namespace plumbay {

class Image;
class LiveOpsController;

struct LiveOpsTutorialPagesVariant {
  std::vector<Ref<LiveOpsSliderPage>> Pages;

  static void Describe(TypeBuilder<LiveOpsTutorialPagesVariant>& type);
};

class LiveOpsTutorialPages : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsTutorialPages>& type);

  void SetVariant(int variant) { _variant = variant; }
  // None without variants.
  const std::vector<Ref<LiveOpsSliderPage>>* GetPages();
  int GetPagesCount();

  std::vector<LiveOpsTutorialPagesVariant> Variants;

 private:
  void ClampVariant();

  int _variant = 0;
};

class LiveOpsTutorialPagesViewer : public LiveOpsPagesViewerBase<LiveOpsSliderPage> {
 public:
  static void Describe(TypeBuilder<LiveOpsTutorialPagesViewer>& type);

  // Makes the current event's tutorial pages, each `pageWidth` wide; returns the tallest page's height.
  float ShowPages(const Ref<LiveOpsController>& controller, float pageWidth);
  // Also lets go of the pages asset.
  void ClearPages() override;

 protected:
  Ref<LiveOpsSliderPage> GetPageTemplate(int index) override;

 private:
  Ref<LiveOpsTutorialPages> _pages;
};

class LiveOpsTutorialPopupDynamicConfigurator : public LiveOpsPagedPopupDynamicConfiguratorBase {
 public:
  static void Describe(TypeBuilder<LiveOpsTutorialPopupDynamicConfigurator>& type);

  void ConfigureHeight(float titleHeight, float viewerHeight);

 private:
  float _constHeight = 0;  // Canvas units.
};

// A tutorial page's pointing hand: it fades in, travels through three points, presses as a cell lights up,
// and fades out with the cell, for as long as the page is shown. For a right-to-left reading the hand may be
// mirrored; its path stays. Times in seconds, positions anchored.
class LiveOpsTutorialPostcardStep1 : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsTutorialPostcardStep1>& type);

  bool IsAnimating() const { return _animation.IsPlaying(); }

 protected:
  void OnEnabled() override { StartAnimation(); }
  void OnDisabled() override { _animation.Kill(); }
  void OnDestroyed() override { _animation.Kill(); }

 private:
  void StartAnimation();

  Sequence _animation;
  Ref<Image> _hand;
  Ref<Image> _cell;
  Vector2 _handPos0{}, _handPos1{}, _handPos2{}, _handPos3{};
  Vector3 _handScale{0.825F, 0.825F, 1};
  float _durationFadeOn = 0.4F;
  float _durationMove = 0.5F;
  float _durationScaleClick = 0.3F;
  float _durationCellFadeOn = 0.1F;
  float _delayCellFadeOn = 0.2F;
  float _durationFadeOff = 0.3F;
  bool _fixHandOnArabic = false;
  Ease _ease = Ease::InOutCubic;
};

// Steps "3" and "3.<page>" are reported only at the first opening for a kind of event, each once.
class LiveOpsEventTutorialPopUpVc : public LiveOpsPagedPopupBase, public IOpen<EventScreenSettings> {
 public:
  static void Describe(TypeBuilder<LiveOpsEventTutorialPopUpVc>& type);

  std::string ScreenId() const override { return "event_tutorial_popup"; }
  void Open(const EventScreenSettings& settings) override;

 protected:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void AfterHide() override;
  void OnLastPageButton() override;
  void OnSlideShown(int index) override { SendOnBoardingStep(index + 1); }

 private:
  void SendOnBoardingStep(int page);

  Ref<LiveOpsTutorialPopupDynamicConfigurator> _dynamicConfigurator;
  Ref<LiveOpsTutorialPagesViewer> _pagesViewer;
  Ref<LiveOpsController> _controller;
  std::optional<EventScreenSettings> _uiScreenSettings;
  bool _isTutorialCompleted = false;
};

}  // namespace plumbay
