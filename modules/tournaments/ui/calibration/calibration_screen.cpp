/*
 * Shows the player how many calibration games are left in the tournament, with buttons for back,
 * help and play. The view owns the widgets, the canvas sorting and the pictures; the controller
 * holds the settings from Open until OnHide, supplies the text and handles the buttons. While the
 * screen is shown, each tournament update redraws the count, or closes the screen if the
 * tournament is gone. Button handlers report to analytics first, because the report reads the
 * settings that hiding clears.
 */
#include "modules/tournaments/ui/calibration/calibration_screen.h"

#include "engine/base/format.h"
#include "engine/ui/canvas/screen_space.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/themes/theme_manager.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {
namespace {

// The localized texts put these markers around the part to highlight; GetLabelText swaps them for
// colour tags.
constexpr std::string_view OpenMarker = "<c_desc_h>";
constexpr std::string_view CloseMarker = "</c_desc_h>";

// A colour component as two upper-case hex digits, truncated as the tags want it.
int Byte(float component) { return static_cast<int>(component * 255); }

// Null unless the initialization data holds a screens' controller of this very class; callers then
// skip the click sound, the tutorial and the closing call.
std::shared_ptr<TournamentsUiController> UiControllerOf(const Ref<TournamentsController>& controller) {
  if (!controller || !controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController);
}

// A downloaded text whose pattern is broken stays as it came.
std::string FormatOr(const std::string& pattern, int64_t count) {
  FormatResult formatted = TryFormat(pattern, count);
  if (!formatted) return pattern;
  return std::move(formatted.Text);
}

// Searches on from behind each inserted piece, so a replacement that contains the search text is
// not replaced again. The search text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void TournamentsCalibrationScreenView::Describe(TypeBuilder<TournamentsCalibrationScreenView>& type) {
  type.Base<AbstractWindowView>()
      .Field("windowCanvas", &TournamentsCalibrationScreenView::_windowCanvas)
      .Field("backBtn", &TournamentsCalibrationScreenView::_backBtn)
      .Field("helpBtn", &TournamentsCalibrationScreenView::_helpBtn)
      .OptionalField("description", &TournamentsCalibrationScreenView::_description)
      .OptionalField("actionBtn", &TournamentsCalibrationScreenView::_actionBtn)
      .OptionalField("actionBtnRect", &TournamentsCalibrationScreenView::_actionBtnRect)
      .Field("lazySetters", &TournamentsCalibrationScreenView::_lazySetters);
}

void TournamentsCalibrationScreenView::Init() {
  AbstractWindowView::Init();
  // The controller bound at this moment is kept; one built later is not picked up.
  _controller = TournamentsController::Instance();
}

void TournamentsCalibrationScreenView::SubscribeButtons(
    Action onBack, Action onInfo, std::function<void(const Ref<RectTransform>&)> onPlay) {
  _backBtn->Clicked.Add(this, std::move(onBack));
  _helpBtn->Clicked.Add(this, std::move(onInfo));
  if (_actionBtn) {
    // The rectangle is read at the click, not now. It is an optional field of its own and may be
    // null even when the button exists, so the receiver has to test it.
    _actionBtn->Clicked.Add(this, [this, onPlay = std::move(onPlay)] { onPlay(_actionBtnRect); });
  }
}

void TournamentsCalibrationScreenView::OnUnsubscribe() {
  _backBtn->Clicked.RemoveAll(this);
  _helpBtn->Clicked.RemoveAll(this);
  if (_actionBtn) _actionBtn->Clicked.RemoveAll(this);
}

void TournamentsCalibrationScreenView::SetDescriptionText(const std::string& text) {
  if (!_description) return;
  _description->SetText(text);
  // Arabic in display order would wrap with its beginning on the last line.
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  // Has to follow SetText, as it works on the text component itself.
  if (localization && localization->IsArabic()) TextExt::FixArabicLines(*_description, true);
}

void TournamentsCalibrationScreenView::ConfigureCanvasSorting() {
  // A negative order means no sorting of its own, which is also the case without a controller; 0
  // is a real order and overrides.
  const int order = _controller ? _controller->Settings().ScreenSortingOrder : -1;
  _windowCanvas->SetOverridesSorting(order >= 0);
  if (order >= 0) _windowCanvas->SetSortingOrder(order);
}

// Sorting and pictures are dealt with before the base class begins to show the window.
void TournamentsCalibrationScreenView::ShowLogic(Action onComplete) {
  ConfigureCanvasSorting();
  for (const Ref<LazyImageSetterController>& setter : _lazySetters) {
    if (setter) setter->Show();
  }
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TournamentsCalibrationScreenView::HideLogic(Action onComplete) {
  // onComplete goes to the base class only, so the steps below run as soon as this call returns
  // and do not wait for it.
  AbstractWindowView::HideLogic(std::move(onComplete));
  for (const Ref<LazyImageSetterController>& setter : _lazySetters) {
    if (setter) setter->Hide();
  }
  if (const auto ui = UiControllerOf(_controller)) ui->CloseTournamentsScreen();
}

TournamentsCalibrationScreenController::TournamentsCalibrationScreenController()
    : _controller(TournamentsController::Instance()) {}

// Keeps the settings for OnShow and for later reports. Invalid ones are stored too, but not
// reported, and OnShow clears them.
void TournamentsCalibrationScreenController::Open(const TournamentUISettings& value) {
  _settings = value;
  if (!IsSettingsValid()) return;
  TournamentsAnalytics::TournamentScreen(
      _settings->Tournament->Name(), TournamentsAnalytics::PopupType::tr_calibration, _settings->Placement,
      std::to_string(_settings->Tournament->CalibrationGamesLeft()));
}

void TournamentsCalibrationScreenController::OnShow(bool playAnimation, Action onComplete) {
  // With invalid settings the window still opens and onComplete is still passed on, but no
  // description is set and tournament updates are not followed.
  if (!IsSettingsValid()) {
    _settings.reset();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    return;
  }
  _settings->Tournament->Data().SetVisitedTournamentScreen(true);
  // Set before the base call, so that the text is there when the window begins to show.
  _view->SetDescriptionText(GetLabelText(_settings->Tournament->CalibrationGamesLeft()));
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  // Added here and removed in OnHide, so that updates arrive only between the two.
  if (_controller)
    _controller->TournamentUpdated.Add(this, &TournamentsCalibrationScreenController::OnTournamentUpdated);
}

void TournamentsCalibrationScreenController::OnSubscribe() {
  _view->SubscribeButtons([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                          [this](const Ref<RectTransform>& button) { OnPlayButton(button); });
  // Escape takes the same path as the back button, with the same report and sound.
  _manager->SetOnEscape([this] { OnBackButton(); });
  const auto ui = UiControllerOf(_controller);
  // After the screen has settled, so that the tutorial lies over it.
  if (ui && !ui->IsTutorialPopUpShown()) {
    // The lambda shares ownership of the screens' controller, so it still exists when the call
    // comes a frame later.
    _tutorial = RoutineManager::StartCor(CallAfterFrames(1, [ui] { ui->ShowTutorialPopUp(); }));
  }
}

void TournamentsCalibrationScreenController::OnHide(bool playAnimation, Action onComplete) {
  // Updates are cut off before the settings go, since their handler reads them.
  if (_controller) _controller->TournamentUpdated.RemoveAll(this);
  _settings.reset();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

// While there is a tournament, only the remaining count is redrawn. Once it is gone the screen
// closes itself, and the report comes before Back for as long as the settings are still there.
void TournamentsCalibrationScreenController::OnTournamentUpdated() {
  if (_controller && _controller->EventController()->HasTournament()) {
    if (IsSettingsValid())
      _view->SetDescriptionText(GetLabelText(_settings->Tournament->CalibrationGamesLeft()));
    return;
  }
  ReportAction(static_cast<int>(TournamentsAnalytics::CloseAction::close));
  _manager->Back();
}

// Does nothing without valid settings, so the handlers can call it unconditionally. The action
// travels as an int and is cast back to the analytics type here.
void TournamentsCalibrationScreenController::ReportAction(int action) const {
  if (!IsSettingsValid()) return;
  TournamentsAnalytics::TournamentScreenAction(_settings->Tournament->Name(),
                                               TournamentsAnalytics::PopupType::tr_calibration,
                                               static_cast<TournamentsAnalytics::CloseAction>(action));
}

void TournamentsCalibrationScreenController::OnBackButton() {
  ReportAction(static_cast<int>(TournamentsAnalytics::CloseAction::back));
  if (const auto ui = UiControllerOf(_controller)) ui->RequestClickSound();
  _manager->Back();
}

void TournamentsCalibrationScreenController::OnInfoButton() {
  ReportAction(static_cast<int>(TournamentsAnalytics::CloseAction::info));
  if (const auto ui = UiControllerOf(_controller)) {
    ui->RequestClickSound();
    ui->ShowTutorialPopUp();
  }
}

// The report and the click sound do not depend on the rectangle, but the request to play does: it
// carries the button's bounds on the screen, so without a rectangle none is sent.
void TournamentsCalibrationScreenController::OnPlayButton(const Ref<RectTransform>& button) {
  ReportAction(static_cast<int>(TournamentsAnalytics::CloseAction::play));
  if (const auto ui = UiControllerOf(_controller)) ui->RequestClickSound();
  if (_controller && _controller->Data() && button) {
    _controller->Data()->AppStateSender->PlayLevelRequested(ScreenSpace::BoundsOf(*button));
  }
}

// Puts the description's alpha in front and the highlighted part in the title colour. A count of 1
// takes the one-level text as it is; a count of 3 takes the many-levels text and fills in the 3.
// Without localization only the alpha tag is left.
std::string TournamentsCalibrationScreenController::GetLabelText(int64_t count) const {
  const Color title = ThemeManager::GetColorStatic("tn_title").value_or(Color::White());
  const Color description = ThemeManager::GetColorStatic("tn_description").value_or(Color::White());
  // Components have to lie between 0 and 1: a title of 1, 0.5 and 0 becomes FF7F00, as 127.5 is
  // cut to 127.
  const std::string colorTag =
      Format("<color=#{0:X2}{1:X2}{2:X2}>", Byte(title.r), Byte(title.g), Byte(title.b));
  const std::string alphaTag = Format("<alpha=#{0:X2}>", Byte(description.a));

  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  // A named local, because settings may refer to it until the end of the method.
  const TournamentsSettings defaults;
  const TournamentsSettings& settings = _controller ? _controller->Settings() : defaults;
  std::string text = localization
                         ? localization->GetValueByKey(count == 1 ? settings.CalibrationOneLevelLeftKey
                                                                  : settings.CalibrationManyLevelsLeftKey)
                         : std::string();
  // Each part is put in display order on its own and the colour tag is added afterwards, so that
  // the tag keeps its letters in order. The highlighted part gets a line to itself.
  if (localization && localization->IsArabic()) {
    const size_t open = text.find(OpenMarker), close = text.find(CloseMarker);
    if (open != std::string::npos && close != std::string::npos && close > open) {
      const bool hindu = localization->UseHindu();
      const std::string lead = ArabicSupport::Fix(text.substr(0, open), false, hindu);
      // Takes just what lies between the markers: with the 10-character opening marker at 4 and
      // the closing one at 20, that is 6 characters from 14.
      std::string inner = ArabicSupport::Fix(
          text.substr(open + OpenMarker.size(), close - open - OpenMarker.size()), false, hindu);
      if (count != 1) inner = FormatOr(inner, count);
      text = lead + "\n" + colorTag + inner + "</color>";  // What follows the closing marker is dropped.
    }
  } else {
    ReplaceAll(text, OpenMarker, colorTag);
    // The alpha tag is repeated behind the highlight, so that the rest of the text has the
    // description's alpha again.
    ReplaceAll(text, CloseMarker, "</color>" + alphaTag);
    // The tags put in above hold no braces, so they do not disturb the formatting.
    if (count != 1) text = FormatOr(text, count);
  }
  return alphaTag + text;
}

}  // namespace plumbay
