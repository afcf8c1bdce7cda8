// One cell of the calendar's month grid: the day's number, a bar of its progress and, once the day is won, a
// star in place of the number. A blank cell before the first of the month is invisible and takes no taps;
// a day after today is drawn locked and ignores them too.
#pragma once

#include <memory>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

namespace plumbay {

class DailyChallengeCalendarDayView : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayView>& type);

  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today, bool isSelected);
  void SetSelected(bool isSelected);

  const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const { return _data; }
  bool IsLocked() const { return _isLocked; }
  bool IsShownCompleted() const;
  // Raised on a tap of an open day that is not the selected one.
  Event<DailyChallengeCalendarDayView&> Tapped;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClick();
  void UpdateState();

  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _selection;
  Ref<Text> _number;
  Ref<Image> _star;
  Ref<SceneObject> _progressBar;
  Ref<Image> _progressFill;
  std::shared_ptr<DailyChallengeCalendarDayData> _data;
  bool _isSelected = false;
  bool _isLocked = false;
};

}  // namespace plumbay
