// The screen of the player's trophies, in up to two tabs: the challenge cups and the event medals. The screen
// owns the header and the way back; its content picks the tabs, drives the segmented control and its
// badges of unwatched awards, marks a tab's awards watched when it is shown, and hands the rest to the tabs
// viewer and the toast. With no kind of award switched on the screen shows its header over an empty viewer.
//
//   AwardsScreenVc::Show(*windows);                               // the done button, the slide back down
//   AwardsScreenVc::Show(*windows, AwardsScreenData(true, nullptr));  // the back button
//
// It needs the awards manager to exist when it is first opened.
#pragma once

#include <any>
#include <optional>

#include "modules/awards/award_records.h"
#include "modules/ui/windows/window_view_controller.h"
#include "modules/ui_elements/me_window/abstract_window_content.h"

namespace plumbay {

class AwardsTabsViewerBase;
class Button;
class SafeAreaContent;
class SegmentedControlsV2;
class ToastController;

namespace awards {
class AwardsManager;
class AwardsToastController;
}  // namespace awards

struct AwardsScreenData {
  // Without a transition, the screen slides back down.
  explicit AwardsScreenData(bool isBackButtonType = false, WindowTransition closeTransition = nullptr);

  bool IsBackButtonType = false;  // Else the done button.
  WindowTransition CloseTransition;
};

class AwardsHeaderPanel : public UiComponent {
 public:
  static void Describe(TypeBuilder<AwardsHeaderPanel>& type);

  void Setup(bool useBackButton) const;

 private:
  Ref<SceneObject> _backButton;
  Ref<SceneObject> _doneButton;
};

struct AwardsWindowContentData {
  Ref<awards::AwardsManager> AwardsManager;
  Action OnBackButtonClick;
  Ref<plumbay::ToastController> ToastController;  // In place of the content's own, when given.
};

class AwardsWindowContentBase : public AbstractWindowContent {
 public:
  static void Describe(TypeBuilder<AwardsWindowContentBase>& type);

  AwardsWindowContentBase();
  ~AwardsWindowContentBase() override;

  // Raised after the current tab changed, by a click or a swipe.
  Event<> TabChanged;

  // With an AwardsWindowContentData.
  void OnInit(const std::any& data) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic() override;
  void HideLogic() override;
  void OnUnload() override;
  void OnOrientationChanged() override;
  void BeforeHideWithTransition() const;

  const std::vector<awards::AwardsTabType>& CurrentTabs() const { return _tabs; }
  int CurrentIndex() const { return _currentIndex; }
  awards::AwardsToastController& Toast() const { return *_toast; }

 protected:
  virtual void ConfigureSegmentedAndHeights(const std::vector<std::pair<awards::AwardsTabType, int>>& tabs);
  virtual void ConfigureSeparator();
  virtual void ConfigureSafeArea() {}

  bool _withSegmentControls = false;
  AwardsWindowContentData _data;
  Ref<RectTransform> _separator;

 private:
  void InitializeSegmented(const std::vector<std::pair<awards::AwardsTabType, int>>& tabs);
  void OnUnwatchedCountChanged() const;
  void OnTabClick(int newIndex);
  void OnSwiped(int newIndex);
  void OnActivated(int index);
  void ChangeTab(int newIndex);
  void RequestClickSound() const;
  Vector2 ViewerOffset() const;

  Ref<ToastController> _toastController;
  Ref<SegmentedControlsV2> _segmentedControls;
  Ref<SceneObject> _segmentedControlsGO;
  Ref<AwardsTabsViewerBase> _viewer;
  Ref<RectTransform> _viewerRT;
  Vector2 _viewerOffsetWithoutSegmented{0, 0};
  Vector2 _viewerOffsetWithSegmented{0, -44};
  Ref<awards::AwardsManager> _awardManager;
  std::unique_ptr<awards::AwardsToastController> _toast;
  int _currentIndex = 0;
  std::vector<awards::AwardsTabType> _tabs;
  Connection _unwatchedChanges;
};

class AwardsWindowContent : public AwardsWindowContentBase {
 public:
  static void Describe(TypeBuilder<AwardsWindowContent>& type);

  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  void ConfigureSafeArea() override;

  std::vector<Ref<Button>> _closeButtons;
  Ref<SafeAreaContent> _safeArea;
  std::vector<Connection> _closeClicks;
};

// The content as an inner panel of another tablet window.
class AwardsWindowContentInnerTablet : public AwardsWindowContentBase {
 public:
  static void Describe(TypeBuilder<AwardsWindowContentInnerTablet>& type);

  void ShowLogic() override;
  void OnOrientationChanged() override;

 private:
  void ConfigureSeparator() override;
  void ConfigurePanelWidth() const;

  Ref<RectTransform> _innerContentRt;
  Ref<RectTransform> _innerContentBgRt;
  float _offsetXPortrait = 32;
  float _offsetXLandscape = 112;
};

class AwardsScreenVc : public AbstractWindowViewController,
                       public IOpen<AwardsScreenData>,
                       public IOpen<std::optional<AwardsScreenData>> {
 public:
  static void Describe(TypeBuilder<AwardsScreenVc>& type);

  // Opens the screen as the current window; none selects the defaults.
  static Ref<AwardsScreenVc> Show(IWindowsManager& windows,
                                  std::optional<AwardsScreenData> data = std::nullopt);

  std::string ScreenId() const override { return "awards_screen"; }
  void Open(const AwardsScreenData& data) override { _data = data; }
  void Open(const std::optional<AwardsScreenData>& data) override {
    _data = data.value_or(AwardsScreenData());
  }
  AwardsWindowContentBase& Content() const;
  // What the close buttons and the back key do.
  void OnDone();

 protected:
  void OnInit() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnUnload() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;

 private:
  Ref<AwardsHeaderPanel> _headerPanel;
  Ref<AwardsWindowContent> _awardsWindowContent;
  Ref<awards::AwardsManager> _awardManager;
  AwardsScreenData _data;
};

}  // namespace plumbay
