// The settings hub behind the tab bar's Me button: a list of the application's entries, each of which may
// open a panel, beside the list on tablets and over it on phones.
#pragma once

#include "modules/ui/windows/window_controller.h"
#include "modules/ui_elements/me_window/me_window_view.h"

namespace plumbay {

class MeWindowController;

class IMeWindowAppStateSender {
 public:
  virtual ~IMeWindowAppStateSender() = default;

  // Entries may have changed their availability.
  Event<> RequestUpdate;

  virtual MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) = 0;
  virtual void OnTabBarClick(TabBarButtonType type) = 0;
  virtual void OnClickSound() = 0;
  // The player wants to leave the window.
  virtual void OnBack() = 0;
};

struct MeWindowSettings {
  std::shared_ptr<IMeWindowAppStateSender> AppStateSender;
  Ref<TabBarController> TabBarTemplate;
  Ref<ToastController> ToastTemplate;
  std::vector<TabBarButtonType> TabBarButtons;
  bool ShouldReopenContent = false;  // The default entry's panel reopens in any case.
  MeWindowLayoutSettings LayoutSettings;
  std::string ScreenId;
};

class MeWindowController : public AbstractWindowController<MeWindowView>, public IOpen<MeWindowSettings> {
 public:
  std::string ScreenId() const override { return _opening.ScreenId.empty() ? "me" : _opening.ScreenId; }
  Ref<ToastController> ToastInstance() const { return _view->ToastInstance(); }

  void Open(const MeWindowSettings& settings) override;
  // What the back key does.
  void Back();

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnUnload() override { _orientationRoutine.Stop(); }

  void AddNewElements();
  void RemoveUnlistedElements();
  Ref<MeWindowElementModel> FindModel(const MeWindowElement& element) const;
  void ForEachControl(void (MeWindowControl::*method)()) const;
  void OnRequestUpdateLayout();
  void OrientationChangeUpdateLayout();
  void OnThemeChanged() { ForEachControl(&MeWindowControl::OnThemeChanged); }

  bool HasOpenContent() const { return CurrentModel && CurrentModel->SpawnedContent; }
  void OpenElementIfNeeded();
  void TryShowContent(const Ref<MeWindowElementModel>& model);
  void OpenContent(const Ref<MeWindowElementModel>& model);
  void FrameContent() const;
  void OnContentBack();
  void SetContentSubscribed(bool subscribed);
  Action ContentSubscriber();

  MeWindowSettings _opening;
  MeWindowElementsSettings _settings;
  MeWindowGroupsController _groupsController;
  MeWindowModels _models;                  // In the order in which their entries first appeared.
  Ref<MeWindowElementModel> CurrentModel;  // Whose panel is open, or was when the window hid.
  bool _currentModelSubscribed = false;
  RoutineHandle _orientationRoutine;
};

}  // namespace plumbay
