// The window that a tournament shows while the server still wants calibration games: how many are left, in a
// sentence whose count stands out in the theme's title colour, with play, info and back buttons. Its view is
// also the base of the leaderboards' view.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/tournaments/ui/calibration/lazy_image_setter.h"
#include "modules/tournaments/ui/controller/tournament_ui_settings.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class TournamentsController;

class TournamentsCalibrationScreenView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<TournamentsCalibrationScreenView>& type);

  void Init() override;
  virtual void SubscribeButtons(Action onBack, Action onInfo,
                                std::function<void(const Ref<RectTransform>&)> onPlay);
  void SetDescriptionText(const std::string& text);
  void ConfigureCanvasSorting();

 protected:
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;

  Ref<Canvas> _windowCanvas;
  Ref<Button> _backBtn, _helpBtn, _actionBtn;
  Ref<Text> _description;
  Ref<RectTransform> _actionBtnRect;
  std::vector<Ref<LazyImageSetterController>> _lazySetters;
  Ref<TournamentsController> _controller;
};

class TournamentsCalibrationScreenController
    : public AbstractWindowController<TournamentsCalibrationScreenView>,
      public IOpen<TournamentUISettings> {
 public:
  TournamentsCalibrationScreenController();

  std::string ScreenId() const override { return "tournaments_calibration"; }
  void Open(const TournamentUISettings& value) override;

  // The sentence for so many games left, with colour and alpha tags.
  std::string GetLabelText(int64_t count) const;

 protected:
  void OnSubscribe() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;
  virtual void OnInfoButton();
  virtual void OnBackButton();
  void OnPlayButton(const Ref<RectTransform>& button);

 private:
  bool IsSettingsValid() const { return _settings && _settings->Tournament; }
  void OnTournamentUpdated();
  void ReportAction(int action) const;

  Ref<TournamentsController> _controller;
  std::optional<TournamentUISettings> _settings;
  RoutineScope _tutorial;
};

}  // namespace plumbay
