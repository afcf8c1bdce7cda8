/*
 * Runs the rating prompt. Open hands the chosen texts, fonts and sorting order to the view and
 * keeps the settings; OnSubscribe then ties the two buttons to the answers in those settings.
 * While it is shown, the view also follows the theme for the one colour that it sets itself, that
 * of the pressed "no" button.
 */
#include "modules/rateus/window/rate_us_window.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "modules/rateus/texts/rate_us_localization_facade.h"
#include "modules/rateus/window/rate_us_theme.h"
#include "modules/soundengine/playback_controller.h"

namespace plumbay {
namespace {

constexpr std::string_view ClickSoundId = "rate_us_click";

// The handler holds its own copies, because an answer closes the window.
Action Answer(std::function<void(RateUsAnalytics::Placement)> answer, RateUsAnalytics::Placement placement) {
  // The sound comes after the answer, when the window may already be gone, so it uses nothing but
  // a static call and a constant.
  return [answer = std::move(answer), placement] {
    answer(placement);
    PlaybackController::PlaySound(ClickSoundId);
  };
}

}  // namespace

void RateUsLocalizedTextField::SetLocalization(Ref<LocalizationControllerBase> localization,
                                               Ref<FontsControllerBase> fonts) {
  _givenLocalization = std::move(localization);
  _givenFonts = std::move(fonts);
}

void RateUsWindowView::Describe(TypeBuilder<RateUsWindowView>& type) {
  using Self = RateUsWindowView;
  type.Base<AbstractWindowView>()
      .Field("canvas", &Self::_canvas)
      .Field("yesButton", &Self::YesButton)
      .Field("noButton", &Self::NoButton)
      .Field("titleTextField", &Self::_titleTextField)
      .Field("descriptionTextField", &Self::_descriptionTextField)
      .Field("yesButtonTextField", &Self::_yesButtonTextField)
      .Field("noButtonTextField", &Self::_noButtonTextField);
}

void RateUsWindowView::SetLocalization(const RateUsLocalizationFacade& facade) const {
  for (const auto& field : {_titleTextField, _descriptionTextField, _yesButtonTextField, _noButtonTextField})
    field->SetLocalization(facade.CurrentController(), facade.CurrentFontsController());
}

void RateUsWindowView::SetSortingOrder(int order) const {
  // Zero means that the canvas keeps the sorting it already has; another value, negative ones
  // included, turns the override on.
  if (order == 0) return;
  _canvas->SetOverridesSorting(true);
  _canvas->SetSortingOrder(order);
}

void RateUsWindowView::ShowLogic(Action onComplete) {
  // The theme is also applied once by hand, because the subscription only tells of later changes.
  _themeChanges = ThemeManager::OnThemeChanged().Connect([this] { ApplyTheme(); });
  ApplyTheme();
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void RateUsWindowView::HideLogic(Action onComplete) {
  _themeChanges.Disconnect();
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void RateUsWindowView::OnUnsubscribe() {
  YesButton->Clicked.Clear();
  NoButton->Clicked.Clear();
}

void RateUsWindowView::ApplyTheme() const {
  // Starts from the button's current colours, so that only the pressed one changes, and that one
  // stays too when the theme has no value for it.
  ButtonColors colors = NoButton->Colors();
  colors.Pressed =
      ThemeManager::GetColorStatic(RateThemeColorsKey::image_button_no_pressed).value_or(colors.Pressed);
  NoButton->SetColors(colors);
}

void RateUsWindowController::Open(const RateUsWindowSettings& settings) {
  // OnSubscribe takes the answers and the placement from this copy, so Open has to run before it.
  _settings = settings;
  _localization = settings.LocalizationFacade->LocalizationListener();
  _view->SetLocalization(*settings.LocalizationFacade);
  _view->SetSortingOrder(settings.SortingOrder);
}

void RateUsWindowController::OnSubscribe() {
  _view->YesButton->Clicked.Add(this, Answer(_settings.OnYes, _settings.Placement));
  _view->NoButton->Clicked.Add(this, Answer(_settings.OnNo, _settings.Placement));
  // An empty handler, not a null one: the key is taken and nothing happens. OnUnsubscribe puts
  // null back.
  _manager->SetOnEscape([] {});
}

void RateUsWindowController::OnUnsubscribe() { _manager->SetOnEscape(nullptr); }

}  // namespace plumbay
