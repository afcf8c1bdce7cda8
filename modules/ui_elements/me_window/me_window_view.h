// The settings hub on screen, from the template "ui/me_window/window": the list, the panel, the tab bar and a
// toast. It is its own show and hide animation.
#pragma once

#include "engine/ui/canvas/canvas.h"
#include "modules/ui/windows/window_view.h"
#include "modules/ui_elements/me_window/me_window_controls.h"
#include "modules/ui_elements/me_window/me_window_layout.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {

using MeWindowModels = std::vector<std::unique_ptr<MeWindowElementModel>>;

// Some calls build on earlier ones: SpawnTabBar makes the bar that Subscribe connects and whose
// height the layout reserves, and ConfigureWindowLayout stores the settings that
// ConfigureContentLayout and the fades use.
class MeWindowView : public AbstractWindowView, public IShowAnimation, public IHideAnimation {
 public:
  static void Describe(TypeBuilder<MeWindowView>& type);

  void Init() override;
  using AbstractWindowView::Subscribe;
  void Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, Action onTabBarSound,
                 Action onContentBackClick);
  void PlayShow(Action showLogic, Action onComplete) override;
  void PlayHide(Action hideLogic, Action onComplete) override;

  void ConfigureWindowLayout(const MeWindowLayoutSettings& layout);
  // Uses the stored window layout for the default padding, so it follows ConfigureWindowLayout.
  void ConfigureContentLayout(const MeWindowElementContentPaddingSettings& padding) const;
  void ResetScrollPosition() const { _layoutConfigurator->ResetScrollPosition(); }

  // Made on first use, hidden; empty without a template.
  Ref<ToastController> ToastInstance();
  // Takes effect only before ToastInstance has made its toast; after that the existing instance is
  // kept.
  void SetToastTemplate(Ref<ToastController> toast) { _toastControllerTemplate = std::move(toast); }

  void SpawnTabBar(const Ref<TabBarController>& tabBar);
  void ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType active) const;
  void HideTabBar() const;

  Ref<MeWindowControl> SpawnControl(MeWindowElementModel& model) const;
  Ref<AbstractWindowContent> SpawnContent(MeWindowElementModel& model) const;
  static void Despawn(const MeWindowElementModel& model);
  void UpdateControlsSizeAndPosition(const MeWindowModels& models) const;

  void SetContentHeader(const std::string& key, bool showSeparator) const;
  // The panel's slide on phones. One that is asked for during another is dropped, with its completion.
  void PlayShowModalContent(Action onComplete) { SlideContent(ParkedX(), 0, std::move(onComplete)); }
  void PlayHideModalContent(Action onComplete) { SlideContent(0, ParkedX(), std::move(onComplete)); }
  // Sets the position directly and leaves _slide alone, so a slide still running would go on
  // moving the panel.
  void ShowModalContentImmediately() const { _contentParentRoot->SetAnchoredX(0); }
  void HideModalContentImmediately() const { _contentParentRoot->SetAnchoredX(ParkedX()); }

 private:
  void OnUnsubscribe() override;
  void OnUnload() override;
  void HideLogic(Action onComplete) override;

  // Without a tab bar this is 0, and the layout then reserves no room at the bottom.
  float GetTabBarHeight() const { return _tabBarController ? _tabBarController->GetPreferredHeight() : 0; }
  // Read afresh at each call, so the parked position follows a change in the list's width.
  float ParkedX() const { return _controlsParentRoot->Width(); }
  void SlideContent(float fromX, float toX, Action onComplete);
  void Fade(float fromAlpha, float toAlpha, Action onComplete);

  Ref<Canvas> _canvas;
  Ref<MeWindowLayoutConfigurator> _layoutConfigurator;
  Ref<RectTransform> _tabBarContainer, _toastParent;
  Ref<Image> _fadeImage;
  // The image's opacity at the covered end: showing fades from it to 0, hiding from 0 to it.
  float _fadeAlpha = 1;
  Ref<RectTransform> _controlsParent, _controlsParentRoot;
  // Both paddings come off each control's width: a parent 390 wide leaves 358.
  float _controlsLeftPadding = 16;
  float _controlsRightPadding = 16;
  Ref<RectTransform> _contentParent, _contentParentRoot;
  Ref<LocalizedTextField> _contentHeaderTextField;
  Ref<Button> _contentBackButton;
  Ref<SceneObject> _contentHeaderSeparator;

  MeWindowLayoutSettings _layout;
  // Null until SpawnTabBar is given a template, so each use checks it first.
  Ref<TabBarController> _tabBarController;
  Ref<ToastController> _toastControllerTemplate, _toastControllerInstance;
  // A new slide is refused while this one plays, whereas a new fade first finishes the old one.
  // The difference matters to callers: a fade's completion is still run, a refused slide's is not.
  Tween _slide;
  Tween _fade;
};

}  // namespace plumbay
