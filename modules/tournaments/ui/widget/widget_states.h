// The win-screen widget shows one of three parts at a time: calibration games left, the classic rows of place
// and its change per board, or the small animated board. They share one interface, so that the widget can
// ask any of them for its height, whether it waits for the server, and to show the tournament.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class ILocalizationController;
class TournamentEvent;

class ITournamentsWidgetState {
 public:
  virtual ~ITournamentsWidgetState() = default;
  virtual float PreferredHeight() const = 0;
  virtual float MinHeight() const = 0;
  virtual void Init() {}
  virtual void SetWaitingForUpdate(bool waiting) = 0;
  virtual void UpdateState(TournamentEvent& tournament) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

// A localized text, shaped for Arabic; an empty key gives an empty text.
std::string WidgetText(const ILocalizationController* localization, std::string_view key);

// How far the player moved on a board: the number of places with an up or a down marker in the theme's
// colour of rising or falling.
struct WidgetPositionIndicator {
  static void Describe(TypeBuilder<WidgetPositionIndicator>& type);

  void SetDelta(int delta);
  void SetWaitingForUpdate(bool waiting);

  Ref<Image> container;
  Ref<Text> deltaText;
  Ref<SceneObject> upMarker;
  Ref<SceneObject> downMarker;
  bool isWaitingForResults = false;
};

class WidgetCalibrationState : public UiComponent, public ITournamentsWidgetState {
 public:
  static void Describe(TypeBuilder<WidgetCalibrationState>& type);

  void SetLocalization(std::shared_ptr<ILocalizationController> localization) {
    _localization = std::move(localization);
  }
  float PreferredHeight() const override;
  float MinHeight() const override;
  void SetWaitingForUpdate(bool waiting) override;
  void UpdateState(TournamentEvent& tournament) override;
  void SetEnabled(bool enabled) override { Owner().SetActive(enabled); }

  const Ref<Text>& CalibrationText() const { return _calibrationText; }

 private:
  void SetText(std::string text, bool arabic);

  Ref<Text> _calibrationText;
  Ref<SceneObject> _noConnectionContainer;
  Ref<VerticalLayoutGroup> _layoutGroup;
  std::shared_ptr<ILocalizationController> _localization;
};

// One board's row of the classic widget.
struct WidgetActiveRow {
  static void Describe(TypeBuilder<WidgetActiveRow>& type);

  void Set(const std::string& name, int rank, int delta);
  void SetWaitingForUpdate(bool waiting);

  Ref<SceneObject> container;  // Absent on the first row, which always shows.
  Ref<Text> nameText;
  Ref<SceneObject> noConnectionContainer;
  Ref<Text> positionText;
  WidgetPositionIndicator positionIndicator;
};

class WidgetActiveState : public UiComponent, public ITournamentsWidgetState {
 public:
  static void Describe(TypeBuilder<WidgetActiveState>& type);

  void SetLocalization(std::shared_ptr<ILocalizationController> localization) {
    _localization = std::move(localization);
  }
  float PreferredHeight() const override;
  float MinHeight() const override;
  void SetWaitingForUpdate(bool waiting) override;
  // One board: its place and the total score; two or more: the places on the first two.
  void UpdateState(TournamentEvent& tournament) override;
  void SetEnabled(bool enabled) override { Owner().SetActive(enabled); }

  const WidgetActiveRow& Row1() const { return _row1; }
  const WidgetActiveRow& Row2() const { return _row2; }
  const Ref<SceneObject>& ScoreRow() const { return _scoreRowContainer; }
  const Ref<Text>& ScoreText() const { return _scoreText; }

 private:
  Ref<LayoutElement> _layoutElement;
  WidgetActiveRow _row1, _row2;
  Ref<SceneObject> _scoreRowContainer;
  Ref<Text> _scoreText;
  std::shared_ptr<ILocalizationController> _localization;
};

}  // namespace plumbay
