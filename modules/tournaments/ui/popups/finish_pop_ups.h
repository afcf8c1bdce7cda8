// The pop-ups at a tournament's end and after its calibration: one button, which the back key also presses;
// the close action of the settings runs a frame after the pop-up hid, so that the next window finds the stack
// settled.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/ui/controller/tournament_ui_settings.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

struct TournamentAwardPopUpSettings : TournamentUISettings {
  uint32_t MedalId = 0;
};

// Its own hooks, for the templates' sake; the generic part is below.
class FinishPopUpCommon : public AbstractWindowViewController {
 public:
  static void Describe(TypeBuilder<FinishPopUpCommon>& type);

  // A frame later on the shared runner, so that the next window finds the stack settled.
  static void CloseLater(Action onClose);

 protected:
  void OnUnsubscribe() override { _actionButton->Clicked.RemoveAll(this); }
  void SortCanvas(const TournamentUISettings& settings) const;
  // Analytics, the click, and closing.
  void PressButton(const TournamentUISettings* settings, TournamentsAnalytics::PopupType screen);

  Ref<Button> _actionButton;
  Ref<Canvas> _windowCanvas;
};

template <std::derived_from<TournamentUISettings> T>
class FinishPopUpBase : public FinishPopUpCommon, public IOpen<T> {
 public:
  static void Describe(TypeBuilder<FinishPopUpBase>& type) { type.template Base<FinishPopUpCommon>(); }

  void Open(const T& value) override {
    Settings = value;
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreen(Settings->Tournament->Name(), AnalyticsPopUpType(),
                                           Settings->Placement, "-1");
  }

 protected:
  virtual TournamentsAnalytics::PopupType AnalyticsPopUpType() const = 0;
  virtual bool IsSettingsValid() const { return Settings && Settings->Tournament; }

  void ShowLogic(Action onComplete) override {
    if (Settings) SortCanvas(*Settings);
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
  }
  void OnSubscribe() override {
    _actionButton->Clicked.Add(this, [this] { OnButton(); });
    _manager->SetOnEscape([this] { OnButton(); });
  }
  void AfterHide() override {
    AbstractWindowViewController::AfterHide();
    Action onClose = Settings ? Settings->OnClose : Action();
    Settings.reset();
    CloseLater(std::move(onClose));
  }

  std::optional<T> Settings;

 private:
  void OnButton() { PressButton(IsSettingsValid() ? &*Settings : nullptr, AnalyticsPopUpType()); }
};

class TournamentsNextTimePopUpVc : public FinishPopUpBase<TournamentUISettings> {
 public:
  static void Describe(TypeBuilder<TournamentsNextTimePopUpVc>& type) {
    type.Base<FinishPopUpBase<TournamentUISettings>>();
  }
  std::string ScreenId() const override { return "tournaments_tournament_next_time_pop_up"; }

 protected:
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_next_time;
  }
};

class TournamentsCalibrationFinishedPopUpVc : public FinishPopUpBase<TournamentUISettings> {
 public:
  static void Describe(TypeBuilder<TournamentsCalibrationFinishedPopUpVc>& type) {
    type.Base<FinishPopUpBase<TournamentUISettings>>();
  }
  std::string ScreenId() const override { return "tournaments_calibration_finished_pop_up"; }

 protected:
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_calibration;
  }
};

// The medal of one award: a loader until its picture came.
class TournamentsAwardPageView : public Behaviour {
 public:
  static void Describe(TypeBuilder<TournamentsAwardPageView>& type);

  Ref<Sprite> ImageSprite() const { return _award->GetSprite(); }
  void SetImageSprite(const Ref<Sprite>& sprite) { _award->SetSprite(sprite); }
  void EnableLoader(bool on);

 private:
  Ref<Image> _award;
  Ref<SceneObject> _loader;
  Ref<SceneObject> _starsContainer;
};

class TournamentsFinishedWithAward : public FinishPopUpBase<TournamentAwardPopUpSettings> {
 public:
  static void Describe(TypeBuilder<TournamentsFinishedWithAward>& type);
  std::string ScreenId() const override { return "tournaments_finish_award"; }

 protected:
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_reward;
  }
  bool IsSettingsValid() const override {
    return FinishPopUpBase::IsSettingsValid() && Settings->Tournament->HasAchievements() &&
           Settings->MedalId != 0;
  }
  void ShowLogic(Action onComplete) override;
  void AfterHide() override;

 private:
  Ref<TournamentsAwardPageView> _medal;
  Ref<Sprite> _picture;  // Lent by the awards controller until the pop-up hid.
  bool _isShown = false;
};

}  // namespace plumbay
