/*
 * Builds the controls, panels, tab bar and toast from their templates, stacks the controls into a
 * list, and runs two separate motions: the fade of the whole window and the slide of the panel.
 * Spawned controls and panels are returned to the caller, which keeps them in the model, while the
 * tab bar and toast stay here. The tab bar's height feeds the layout, so the bar has to exist
 * before the layout is configured.
 */
#include "modules/ui_elements/me_window/me_window_view.h"

#include "modules/core/screen/screen_utils.h"
#include "modules/ui/transitions/motions.h"

namespace plumbay {
namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

void MeWindowView::Describe(TypeBuilder<MeWindowView>& type) {
  type.Base<AbstractWindowView>()
      .Field("canvas", &MeWindowView::_canvas)
      .Field("layoutConfigurator", &MeWindowView::_layoutConfigurator)
      .Field("tabBarContainer", &MeWindowView::_tabBarContainer)
      .Field("toastParent", &MeWindowView::_toastParent)
      .Field("fadeImage", &MeWindowView::_fadeImage)
      .Field("fadeAlpha", &MeWindowView::_fadeAlpha)
      .Field("controlsParent", &MeWindowView::_controlsParent)
      .Field("controlsParentRoot", &MeWindowView::_controlsParentRoot)
      .Field("controlsLeftPadding", &MeWindowView::_controlsLeftPadding)
      .Field("controlsRightPadding", &MeWindowView::_controlsRightPadding)
      .Field("contentParent", &MeWindowView::_contentParent)
      .Field("contentParentRoot", &MeWindowView::_contentParentRoot)
      .Field("contentHeaderTextField", &MeWindowView::_contentHeaderTextField)
      .Field("contentBackButton", &MeWindowView::_contentBackButton)
      .Field("contentHeaderSeparator", &MeWindowView::_contentHeaderSeparator);
}

void MeWindowView::Init() {
  AbstractWindowView::Init();
  // Tablets show list and panel side by side, so there is nothing to go back to.
  _contentBackButton->Owner().SetActive(!ScreenUtils::IsTablet());
}

void MeWindowView::Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, Action onTabBarSound,
                             Action onContentBackClick) {
  // The callbacks are dropped if no tab bar has been spawned yet, so SpawnTabBar comes first.
  if (_tabBarController) _tabBarController->Subscribe(std::move(onTabBarClicked), std::move(onTabBarSound));
  _contentBackButton->Clicked.Add(this, std::move(onContentBackClick));
}

void MeWindowView::OnUnsubscribe() {
  if (_tabBarController) _tabBarController->Unsubscribe();
  _contentBackButton->Clicked.Clear();
  if (_toastControllerInstance) _toastControllerInstance->OnUnsubscribe();
}

void MeWindowView::OnUnload() {
  if (_toastControllerInstance) _toastControllerInstance->OnUnload();
}

void MeWindowView::HideLogic(Action onComplete) {
  // Finishing the slide, instead of just stopping it, keeps the panel from being left halfway when
  // the window shows again.
  _slide.Kill(Finish::Complete);
  if (_toastControllerInstance) _toastControllerInstance->PlayHide({}, /*needAnimation=*/false);
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void MeWindowView::PlayShow(Action showLogic, Action onComplete) {
  // Finishes a running fade before showLogic. If that fade was a hide, its pending hideLogic runs
  // now; the other way round it would hide the window just shown.
  _fade.Kill(Finish::Complete);
  showLogic();
  Fade(_fadeAlpha, 0, std::move(onComplete));
}

void MeWindowView::PlayHide(Action hideLogic, Action onComplete) {
  _fade.Kill(Finish::Complete);
  // The window is hidden only once the image has reached _fadeAlpha, so it stays up beneath the
  // image during the fade.
  Fade(0, _fadeAlpha, [hideLogic, onComplete] {
    hideLogic();
    onComplete();
  });
}

void MeWindowView::Fade(float fromAlpha, float toAlpha, Action onComplete) {
  // With fading off the completion runs at once, so PlayHide hides the window before it returns.
  if (!_layout.IsFadeAnimation) return onComplete();
  _fadeImage->Owner().SetActive(true);
  _fade = _fadeImage->FadeTo(toAlpha, _layout.FadeAnimationDuration)
              .From(fromAlpha)
              .SetEase(_layout.FadeAnimationEase)
              .OnComplete([this, onComplete] {
                // The image is active only while a fade runs, and goes before the completion so
                // that whatever follows finds it out of the way.
                _fadeImage->Owner().SetActive(false);
                onComplete();
              });
}

void MeWindowView::ConfigureWindowLayout(const MeWindowLayoutSettings& layout) {
  // Kept because Fade and ConfigureContentLayout read it later; until the first call they work
  // with the defaults, such as a fade of 0.2 seconds.
  _layout = layout;
  _canvas->SetOverridesSorting(layout.OverrideSorting);
  _canvas->SetSortingOrder(layout.SortingOrder);
  _layoutConfigurator->Configure(GetTabBarHeight(), layout);
  _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::ConfigureContentLayout(const MeWindowElementContentPaddingSettings& padding) const {
  _layoutConfigurator->UpdateInnerContentLayout(GetTabBarHeight(), padding, _layout);
}

Ref<ToastController> MeWindowView::ToastInstance() {
  if (!_toastControllerInstance && _toastControllerTemplate) {
    _toastControllerInstance = Instantiate(_toastControllerTemplate, &_toastParent->Owner());
    _toastControllerInstance->Rectangle().SetAnchoredPosition(Vector2(0));
    _toastControllerInstance->PlayHide({}, /*needAnimation=*/false);
  }
  return _toastControllerInstance;
}

void MeWindowView::SpawnTabBar(const Ref<TabBarController>& tabBar) {
  // The first tab bar stays for the life of the view; later calls change nothing.
  if (tabBar && !_tabBarController) _tabBarController = Instantiate(tabBar, &_tabBarContainer->Owner());
}

void MeWindowView::ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType active) const {
  if (!_tabBarController) return;
  _tabBarController->SetButtons(buttons, active);
  _tabBarController->Show();
  // Measured after SetButtons and Show, so that the container and the fade image follow the bar as
  // it now stands.
  _tabBarContainer->SetHeight(GetTabBarHeight());
  _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::HideTabBar() const {
  if (_tabBarController) _tabBarController->Hide();
}

Ref<MeWindowControl> MeWindowView::SpawnControl(MeWindowElementModel& model) const {
  const Ref<MeWindowControl> control =
      Instantiate(model.Settings->ControlTemplate, &_controlsParent->Owner());
  // The caller has yet to store the control in the model, so Initialize cannot count on this call
  // having set model.SpawnedControl.
  control->Initialize(model);
  return control;
}

Ref<AbstractWindowContent> MeWindowView::SpawnContent(MeWindowElementModel& model) const {
  // Calls the function unchecked; ShouldSpawnContent is the test that it is set and that no panel
  // exists yet. The function may still return no template, and the result is then null.
  const Ref<AbstractWindowContent> original = model.Settings->GetContentTemplateFunc(model);
  if (!original) return nullptr;
  const Ref<AbstractWindowContent> content = Instantiate(original, &_contentParent->Owner());
  content->OnInit(model.Settings->ContentSettings);
  content->Rectangle().StretchOverParent();
  return content;
}

// The control must exist, whereas the panel is optional. The model keeps its references to the
// destroyed objects and stays in its group, so the caller has to remove it from the groups
// controller and let it go.
void MeWindowView::Despawn(const MeWindowElementModel& model) {
  model.SpawnedControl->HideLogic();
  model.SpawnedControl->Unsubscribe();
  model.SpawnedControl->Owner().Destroy();
  if (!model.SpawnedContent) return;
  model.SpawnedContent->HideLogic();
  model.SpawnedContent->OnUnsubscribe();
  model.SpawnedContent->OnUnload();
  model.SpawnedContent->Owner().Destroy();
}

void MeWindowView::UpdateControlsSizeAndPosition(const MeWindowModels& models) const {
  float y = 0;
  for (const auto& model : models) {
    // Hidden controls leave no gap: heights of 60, 50 (hidden) and 44 give y positions 0 and -60
    // and a list 104 high. Only the control's own flag is asked, so the list can be laid out while
    // the window is inactive.
    if (!model->SpawnedControl->Owner().IsActiveSelf()) continue;
    RectTransform& rect = model->SpawnedControl->Rectangle();
    rect.SetAnchors({{0, 1}, {1, 1}});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({_controlsLeftPadding - _controlsRightPadding, -y});
    rect.SetWidth(_controlsParent->Width() - _controlsLeftPadding - _controlsRightPadding);
    y += rect.Height();
  }
  _controlsParent->SetHeight(y);
  // Comes last so that the scroll check sees the new height.
  _layoutConfigurator->UpdateScrollAvailability();
}

void MeWindowView::SetContentHeader(const std::string& key, bool showSeparator) const {
  // An empty key hides the title and leaves its old text in place; the separator follows its own
  // flag.
  _contentHeaderTextField->Owner().SetActive(!key.empty());
  if (!key.empty()) _contentHeaderTextField->SetKeyProperty(key);
  _contentHeaderSeparator->SetActive(showSeparator);
}

void MeWindowView::SlideContent(float fromX, float toX, Action onComplete) {
  if (_slide.IsPlaying()) return;
  // Starts from fromX wherever the panel is: with a list 390 wide, showing runs from 390 to 0 and
  // hiding from 0 to 390.
  _slide = Standard(_contentParentRoot->AnchoredMoveXTo(toX, SlideSeconds).From(fromX))
               .OnComplete(std::move(onComplete));
}

}  // namespace plumbay
