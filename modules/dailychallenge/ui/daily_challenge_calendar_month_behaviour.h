// One page of the calendar's month pager: the month's cup, its title with the days won, the week's day names
// and six week rows of day cells. The page is recycled from month to month: its cells are made once, the
// weekday labels again only when the language changes. It chooses the selected day itself (the day just won,
// else the latest open day not won yet, else the latest won one) and carries one marker to it; the window
// hears each selection through `DaySelected`. A recycled or hidden page hands its cup picture back.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"

namespace plumbay {

class DailyChallengeCalendarDataController;
class DailyChallengeCalendarDayShortBehaviour;
class DailyChallengeCalendarDayAbstractBehaviour;
class DailyChallengeController;
class DailyChallengeCupImage;
class DailyChallengeProgressBarScriptableSettings;
class DailyChallengeSoundController;
class ILocalizationController;
class SerializedLayoutElementComponent;
class SerializedLayoutGroupSettings;
struct DailyChallengeSettingsValues;

// The month's title and how many of its days are won, with a star, or a picture for a game that draws its
// daily levels.
class DailyChallengeCalendarMonthInfo : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarMonthInfo>& type);

  virtual void UpdateProgress(DateTime month, const ILocalizationController* localization, int completedDays,
                              bool useCustomImageForDays);
  virtual void UpdateProgressWithAnimation(DateTime month, const ILocalizationController* localization,
                                           int completedDays, bool useCustomImageForDays,
                                           const Action& onComplete);

  const Ref<Text>& TextMonth() const { return _textMonth; }
  const Ref<Text>& TextProgress() const { return _textProgress; }

 private:
  Ref<Text> _textMonth, _textProgress;
  Ref<SceneObject> _imageProgress, _starProgress;
};

// The spacing of one week row: on a phone, what the page's width leaves between seven days; on a tablet, the
// settings' own.
class DailyChallengeCalendarLayoutGroupSpacesController : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarLayoutGroupSpacesController>& type);

  void UpdateValue(float width);

  Ref<SerializedLayoutGroupSettings> Value;

 private:
  float _dayWidth = 34;
  int _dayCount = 7;
  Ref<LinearLayoutGroup> _group;
};

// Shown on a tablet, and on a phone only when the screen is tall enough for it.
class DailyChallengeObjectStateController : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeObjectStateController>& type);

 private:
  void OnStart() override;

  Ref<RectTransform> _parent;
};

class DailyChallengeCalendarMonthBehaviour : public DailyChallengeAbstractScrollElement {
 public:
  static constexpr int DaysCount = 37;
  static constexpr int EmptyDaysInEndOfMonth = 5;
  static constexpr int DaysPerRow = 7;
  static constexpr float EmptySpaceFlexibleHeightDefault = 4;
  static constexpr float MonthInfoRectHeightDefault = 22;

  static void Describe(TypeBuilder<DailyChallengeCalendarMonthBehaviour>& type);

  void SetData(std::shared_ptr<ICellData> data) override;
  void RefreshCellView() override;
  void WillRecycle() override;

  const std::shared_ptr<DailyChallengeCalendarMonthData>& Data() const { return _data; }
  const Ref<DailyChallengeCupImage>& CupImage() const { return _cupImage; }
  const Ref<DailyChallengeCalendarMonthInfo>& MonthInfo() const { return _monthInfoInstance; }
  // The remembered one, else the first cell of the month.
  Ref<DailyChallengeCalendarDayAbstractBehaviour> GetSelectedDay();
  const std::vector<Ref<DailyChallengeCalendarDayAbstractBehaviour>>& Days() const { return _days; }
  const Ref<Image>& DaySelectionImage() const { return _daySelectionImage; }
  const std::vector<Ref<DailyChallengeCalendarDayShortBehaviour>>& DaysShort() const { return _daysShort; }
  bool IsCupAnimation() const { return _isCupAnimation; }

  void UnloadCupSprite();
  // Lower left and upper right in viewport space; two zero points for a date the page does not show.
  std::array<Vector2, 2> GetDayCorners(DateTime date) const;
  void UpdateDayStateAfterStarAnimation(DateTime date);
  // Every day pulses, then the cup screen opens from the page's cup.
  Routine CupAnimation(
      Action onComplete,
      std::function<void(const DailyChallengeCalendarMonthData&, std::array<Vector2, 2>)> openCupScreen);
  void DisableCupForCupAnimation();
  void EnableCupAfterCupAnimation();
  void UpdateMonthInfoPanelWithAnimation(Action onComplete);

  void OnDayClick(DailyChallengeCalendarDayAbstractBehaviour& day, bool needSound);
  void OnUpdateSelection(DailyChallengeCalendarDayAbstractBehaviour& day, bool needAnimation);

  // Each selection, the page's own choice or a tap.
  Event<DailyChallengeCalendarDayAbstractBehaviour&> DaySelected;

 private:
  void Init();
  void OnDestroyed() override;
  void CreateDaysShort();
  void UpdateMonthInfoPanel(const Action* onComplete);
  int UpdateDays(DateTime completedLevelDate);
  void CreateDays();
  void SelectDay(DailyChallengeCalendarDayAbstractBehaviour& day, bool needAnimation);
  void OnCupImageRequiredChanged(bool required);
  void UpdateCupColor();
  void OnCupToastRequest(DailyChallengeToastType type);
  void OnCupImageStateChanged(bool loaded, bool immediate);
  void ListenToData(bool listen);

  Ref<DailyChallengeCupImage> _cupImage;
  // Made for the designer's trials; hidden when the page starts.
  std::vector<Ref<SceneObject>> _testControls;
  Ref<DailyChallengeCalendarDayShortBehaviour> _dayShortTemplate;
  Ref<DailyChallengeCalendarDayAbstractBehaviour> _starDayTemplate;
  Ref<DailyChallengeCalendarDayAbstractBehaviour> _imageDayTemplate;
  Ref<RectTransform> _emptyDayTemplate;
  Ref<RectTransform> _monthInfoParentTransform;
  Ref<LayoutElement> _monthInfoTopEmptySpace;
  Ref<SerializedLayoutElementComponent> _monthInfoRect;
  Ref<Image> _daySelectionImage;
  Ref<Sprite> _daySelectionImageSpriteDefault;
  Ref<Sprite> _daySelectionImageSpriteImage;
  std::vector<Ref<RectTransform>> _rowsList;
  std::vector<Ref<DailyChallengeCalendarLayoutGroupSpacesController>> _rowsGroupsList;
  // The cup's area, whose corners the cup screen flies from.
  Ref<RectTransform> _image;
  Ref<RectTransform> _daysContent;
  Vector2 _winAnimationDaySelectSize{44, 44};

  std::shared_ptr<DailyChallengeCalendarMonthData> _data;
  std::vector<Ref<DailyChallengeCalendarDayAbstractBehaviour>> _days;
  Ref<DailyChallengeCalendarDayAbstractBehaviour> _selectedDay;
  Service<DailyChallengeSoundController> _sounds;
  Service<DailyChallengeCalendarDataController> _calendarData;
  Service<DailyChallengeController> _controller;
  Service<DailyChallengeSettingsValues> _settings;
  Service<ILocalizationController> _localization;
  Service<DailyChallengeProgressBarScriptableSettings> _progressBarSettings;
  Ref<DailyChallengeCalendarMonthInfo> _monthInfoInstance;
  std::vector<Ref<DailyChallengeCalendarDayShortBehaviour>> _daysShort;
  bool _isInitialized = false;
  bool _isCupAnimation = false;
  TweenHandle _selectionFade;
};

}  // namespace plumbay
