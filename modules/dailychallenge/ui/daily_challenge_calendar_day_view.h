// One cell of the calendar's month grid: the day's number, a bar of its progress and, once the day is won, a
// star in place of the number. The number is drawn with the module's digit sprites, bold for a day that can
// be played, two digits meeting at the centre; a cell without them writes it as text. A game that draws its
// daily levels has a won day show the level's picture, with the star standing in until the picture comes. A
// blank cell before the first of the month is invisible and takes no taps; a day after today is drawn locked
// and ignores them too.
#pragma once

#include <memory>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"
#include "modules/dailychallenge/controller/daily_challenge_level_preview_provider.h"
#include "modules/dailychallenge/settings/daily_challenge_number_sprites.h"

namespace plumbay {

class DailyChallengeCalendarDayView : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayView>& type);

  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today, bool isSelected);
  void SetSelected(bool isSelected);

  const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const { return _data; }
  bool IsLocked() const { return _isLocked; }
  bool IsShownCompleted() const;
  // The sprites that draw the number, tens first; empty while the number is text.
  std::vector<Ref<Sprite>> ShownDigits() const;
  // The won day's level picture, once it has come.
  Ref<Sprite> ShownPicture() const;
  // Raised on a tap of an open day that is not the selected one.
  Event<DailyChallengeCalendarDayView&> Tapped;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  bool UsesPictures() const;
  void LoadDayPreviewTexture();
  void UnloadDayPreviewTexture();
  void OnClick();
  void UpdateState();
  bool DrawsDigits() const { return _numbers && _numberTemplate && _numbersParent; }
  void SetDate(int day);
  void SetDateStyle(int day, bool bold) const;
  void CalculateDatePosition(int day) const;
  void KeepDigitsReadable() const;
  void SetDateColor(Color color) const;

  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _selection;
  Ref<Text> _number;
  Ref<Image> _numberTemplate;
  Ref<DailyChallengeNumberSprites> _numbers;
  Ref<RectTransform> _numbersParent;
  // Made on first need: the tens, or the only digit, and the units.
  Ref<Image> _num1, _num2;
  Ref<Image> _imageCompleted;
  Service<IDailyChallengeLevelPreviewProvider> _previewProvider;
  bool _isSpriteSet = false;
  Ref<Image> _star;
  Ref<SceneObject> _progressBar;
  Ref<Image> _progressFill;
  std::shared_ptr<DailyChallengeCalendarDayData> _data;
  bool _isSelected = false;
  bool _isLocked = false;
};

}  // namespace plumbay
