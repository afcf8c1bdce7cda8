/*
 * Fills the calibration part and the classic rows of the tournament card, and holds the text
 * helper that the card shares with them. For both parts the card calls SetWaitingForUpdate, then
 * UpdateState, then reads the heights, and the code depends on that order: the waiting flag
 * decides whether a rank change may appear, and the calibration height is measured from the text
 * just set. Texts come from the borrowed localization, with an extra step for Arabic.
 */
#include "modules/tournaments/ui/widget/widget_states.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/culture/culture_number_formatter.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/themes/theme_manager.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {
namespace {

constexpr std::string_view OpenMarker = "<c_desc_h>";
constexpr std::string_view CloseMarker = "</c_desc_h>";

// The search resumes at the same position because the rest of the text has moved up: a marker of
// ten characters found at 5 is cut, and what stood at 15 is now at 5. The marker must not be
// empty, or the loop would find it at the same place without end.
void Erase(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A missing element counts as 0, and a negative height is raised to 0 so that it cannot reduce the
// card's total.
float HeightOf(const Ref<LayoutElement>& element, bool preferred) {
  if (!element) return 0;
  return std::max(0.0f, preferred ? element->PreferredHeight() : element->MinHeight());
}

}  // namespace

// Gives an empty string for an empty key or without localization, so callers need no check of
// their own. Arabic comes back already in display order and should not be passed through
// ArabicSupport::Fix again.
std::string WidgetText(const ILocalizationController* localization, std::string_view key) {
  if (key.empty() || !localization) return {};
  std::string text = localization->GetValueByKey(key);
  return localization->IsArabic() ? ArabicSupport::Fix(text, false, localization->UseHindu()) : text;
}

void WidgetPositionIndicator::Describe(TypeBuilder<WidgetPositionIndicator>& type) {
  type.Field("container", &WidgetPositionIndicator::container)
      .Field("deltaText", &WidgetPositionIndicator::deltaText)
      .Field("upMarker", &WidgetPositionIndicator::upMarker)
      .Field("downMarker", &WidgetPositionIndicator::downMarker);
}

// The sign picks the marker and colour, and the number is shown without it: 3 gives "3" with the
// up marker, -2 gives "2" with the down marker. No change, or results still pending, hides the
// whole indicator.
void WidgetPositionIndicator::SetDelta(int delta) {
  if (delta == 0 || isWaitingForResults) {
    container->Owner().SetActive(false);
    return;
  }
  container->Owner().SetActive(true);
  deltaText->SetText(std::to_string(std::abs(delta)));
  upMarker->SetActive(delta > 0);
  downMarker->SetActive(delta < 0);
  // If the theme has no such colour, the container keeps the one it had.
  if (const std::optional<Color> colour =
          ThemeManager::GetColorStatic(delta > 0 ? "tn_widget_asc" : "tn_widget_desc")) {
    container->SetColor(*colour);
  }
}

// Call this before SetDelta. Ending the wait shows the container whatever the change is, and the
// SetDelta that follows hides it again for 0.
void WidgetPositionIndicator::SetWaitingForUpdate(bool waiting) {
  isWaitingForResults = waiting;
  container->Owner().SetActive(!waiting);
}

void WidgetCalibrationState::Describe(TypeBuilder<WidgetCalibrationState>& type) {
  type.Base<UiComponent>()
      .Field("calibrationText", &WidgetCalibrationState::_calibrationText)
      .Field("noConnectionContainer", &WidgetCalibrationState::_noConnectionContainer)
      .Field("layoutGroup", &WidgetCalibrationState::_layoutGroup);
}

// Measured from the live layout on the vertical axis, so the value follows the length of the
// calibration text and is right only after UpdateState has set it.
float WidgetCalibrationState::PreferredHeight() const {
  return Layout::Measure(_layoutGroup->Rectangle(), AxisY).Preferred;
}

float WidgetCalibrationState::MinHeight() const {
  return Layout::Measure(_layoutGroup->Rectangle(), AxisY).Min;
}

void WidgetCalibrationState::SetWaitingForUpdate(bool waiting) { _noConnectionContainer->SetActive(waiting); }

// Shows how many calibration games are left, or the no-internet text while results are pending.
// One game left uses its own text and is not formatted; with three left, 3 is put into the pattern
// of the general text.
void WidgetCalibrationState::UpdateState(TournamentEvent& tournament) {
  const ILocalizationController* localization = _localization.get();
  const bool arabic = localization && localization->IsArabic();
  if (tournament.WaitingForUpdate()) {
    SetText(WidgetText(localization, "tournaments_widget_calibration_no_internet"), arabic);
    return;
  }
  const int64_t left = tournament.CalibrationGamesLeft();
  const TournamentsController* controller = TournamentsController::Instance();
  // Stands in when there is no controller. It is declared outside the conditional so that the
  // reference below stays valid to the end of the method.
  const TournamentsSettings defaults;
  const TournamentsSettings& settings = controller ? controller->Settings() : defaults;
  std::string text = localization
                         ? localization->GetValueByKey(left == 1 ? settings.WidgetCalibrationSingleLevelKey
                                                                 : settings.WidgetCalibrationLevelKey)
                         : std::string();
  // The markers go before the Arabic step, because they might no longer match once the text is in
  // display order. This is why the text is not fetched through WidgetText.
  Erase(text, OpenMarker);
  Erase(text, CloseMarker);
  if (arabic) text = ArabicSupport::Fix(text, false, localization->UseHindu());
  if (left != 1) {
    // A downloaded text whose pattern is broken stays as it came.
    if (FormatResult formatted = TryFormat(text, left)) text = std::move(formatted.Text);
  }
  SetText(std::move(text), arabic);
}

void WidgetCalibrationState::SetText(std::string text, bool arabic) {
  _calibrationText->SetText(std::move(text));
  // Arabic in display order would wrap with its beginning on the last line.
  if (arabic) TextExt::FixArabicLines(*_calibrationText, true);
}

void WidgetActiveRow::Describe(TypeBuilder<WidgetActiveRow>& type) {
  type.OptionalField("container", &WidgetActiveRow::container)
      .Field("nameText", &WidgetActiveRow::nameText)
      .Field("noConnectionContainer", &WidgetActiveRow::noConnectionContainer)
      .Field("positionText", &WidgetActiveRow::positionText)
      .Field("positionIndicator", &WidgetActiveRow::positionIndicator);
}

// Ranks count from 0, so rank 0 is shown as "1".
void WidgetActiveRow::Set(const std::string& name, int rank, int delta) {
  nameText->SetText(name);
  positionText->SetText(std::to_string(rank + 1));
  positionIndicator.SetDelta(delta);
}

// While results are pending the place gives way to the no-connection mark, and the indicator is
// hidden with it.
void WidgetActiveRow::SetWaitingForUpdate(bool waiting) {
  noConnectionContainer->SetActive(waiting);
  positionText->Owner().SetActive(!waiting);
  positionIndicator.SetWaitingForUpdate(waiting);
}

void WidgetActiveState::Describe(TypeBuilder<WidgetActiveState>& type) {
  type.Base<UiComponent>()
      .Field("layoutElement", &WidgetActiveState::_layoutElement)
      .Field("row1", &WidgetActiveState::_row1)
      .Field("row2", &WidgetActiveState::_row2)
      .Field("scoreRowContainer", &WidgetActiveState::_scoreRowContainer)
      .Field("scoreText", &WidgetActiveState::_scoreText);
}

float WidgetActiveState::PreferredHeight() const { return HeightOf(_layoutElement, true); }

float WidgetActiveState::MinHeight() const { return HeightOf(_layoutElement, false); }

// Both rows are told even if the second is hidden, so that its flag is right when a second board
// appears.
void WidgetActiveState::SetWaitingForUpdate(bool waiting) {
  _row1.SetWaitingForUpdate(waiting);
  _row2.SetWaitingForUpdate(waiting);
}

// No boards leaves the rows as they were. A single board uses the first row for the place and the
// score row for the player's total; two or more use both rows, for the boards at index 0 and 1,
// and hide the score. A third board is not shown here.
void WidgetActiveState::UpdateState(TournamentEvent& tournament) {
  const size_t boards = tournament.Leaderboards().size();
  if (boards == 0) return;
  const ILocalizationController* localization = _localization.get();
  if (boards == 1) {
    _row1.Set(WidgetText(localization, "tournaments_widget_position"), tournament.GetPlayerRank(0),
              tournament.GetRankDelta(0));
    const int64_t score = tournament.LocalTotalScore();
    // Without a formatter for the culture the score is written as plain digits.
    _scoreText->SetText(localization && localization->NumberFormatter()
                            ? localization->NumberFormatter()->FormatNumber(score, "N0")
                            : std::to_string(score));
    _scoreRowContainer->SetActive(true);
    // The container is an optional field, so this goes through the helper that accepts a missing
    // object.
    SetActive(_row2.container, false);
    return;
  }
  _row1.Set(WidgetText(localization, "tournaments_widget_total_score"), tournament.GetPlayerRank(0),
            tournament.GetRankDelta(0));
  _row2.Set(WidgetText(localization, "tournaments_widget_best_score"), tournament.GetPlayerRank(1),
            tournament.GetRankDelta(1));
  SetActive(_row2.container, true);
  _scoreRowContainer->SetActive(false);
}

}  // namespace plumbay
