// One cell of the calendar's month grid: the day's number, a ring of its progress and, once the day is won,
// its completed look. There are two kinds of cell, chosen by the game's settings: the star day shows a star
// on a disc, the picture day the level's picture, which the game supplies, with a star standing in until it
// comes. Both share this base: the number drawn with the module's digit sprites (bold for a day that can be
// played, two digits meeting at the centre; a cell without them writes it as text), the progress ring made
// from its own template on first need, and the tap. A blank cell before the first of the month or after its
// last is invisible and takes no taps; a day after today is drawn locked and ignores them too.
// The month page owns the selection: a cell that is told it is selected hands itself to the page through its
// data's `OnClick`, and the page moves its marker there.
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"
#include "modules/dailychallenge/controller/daily_challenge_level_preview_provider.h"
#include "modules/dailychallenge/settings/daily_challenge_number_sprites.h"

namespace plumbay {

// The ring round a day in progress, with a knob at the end of its fill.
class DailyChallengeCalendarDayProgressBar : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayProgressBar>& type);

  // Fill and knob; a full ring would read as a finished day, so the fill stops short of it.
  void SetProgress(float progress) const;
  void SetColors(Color bar, Color back) const;

  // Coloured with the bar's colour.
  std::vector<Ref<Graphic>> ProgressBarGraphics;
  Ref<SceneObject> ContentProgressBar;
  // Turned about its centre; the knob sits on its top edge.
  Ref<RectTransform> ImageProgressCircle;
  Ref<Image> ImageProgressBar;
  Ref<Image> ImageProgressBarBack;
};

// A weekday's short name over the grid's column.
class DailyChallengeCalendarDayShortBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayShortBehaviour>& type);

  Ref<plumbay::Text> Text;
};

class DailyChallengeCalendarDayAbstractBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayAbstractBehaviour>& type);

  RectTransform& Rect() const { return *GetComponent<RectTransform>(); }
  const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const { return _data; }
  bool IsSelected() const { return _isSelected; }
  bool IsLocked() const { return _isLocked; }
  // Won, and no longer waiting for its star to land.
  bool IsShownCompleted() const;
  // The marker's plain sprite behind the number; otherwise its frame on top of the picture.
  virtual bool UseDefaultSelection() const { return true; }

  virtual void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today,
                       bool isSelected) = 0;
  void DisableSelection();
  // The pulse of a day in a month just won in full.
  virtual void ShowWinAnimation(float duration) = 0;

  // The sprites that draw the number, tens first; empty while the number is text.
  std::vector<Ref<Sprite>> ShownDigits() const;
  // The won day's level picture, once it has come.
  virtual Ref<Sprite> ShownPicture() const { return nullptr; }
  const Ref<DailyChallengeCalendarDayProgressBar>& ProgressBar() const { return _progressBarInstance; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Hidden until the state is drawn; false when the cell already shows the new data as it stands, so that
  // it need not be drawn again.
  bool TakeData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today, bool isSelected);
  virtual void UpdateState() = 0;
  // After each UpdateState.
  void NoteDrawn() { _drawn = Look(); }
  // Visibility and input by the entry's kind, and the number.
  void UpdateCell();
  bool IsInProgress() const;
  // Only for an open day in progress.
  void UpdateProgress();
  // Made on first need; none without a template.
  Ref<DailyChallengeCalendarDayProgressBar> EnsureProgressBar();
  void ShowProgressBar(bool shown);
  void SetDigitsActive(bool active) const;
  void SetDateColor() const;

  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  LazyRef<DailyChallengeCalendarDayProgressBar> _progressBarTemplate;
  Ref<DailyChallengeCalendarDayProgressBar> _progressBarInstance;
  std::shared_ptr<DailyChallengeCalendarDayData> _data;
  bool _isSelected = false;
  bool _isLocked = false;

 private:
  // All that the cell's look is drawn from.
  struct Drawn {
    DateTime Date;
    float Progress = 0;
    DailyChallengeDayState State = DailyChallengeDayState::Empty;
    bool IgnoresProgress = false;
    bool IsLocked = false;
    bool IsSelected = false;
    bool IsMirrored = false;
    bool HasPicture = false;
    DailyChallengeCalendarDayColorConfig Colors;

    bool operator==(const Drawn&) const = default;
  };
  Drawn Look() const;

  void OnClick();
  bool DrawsDigits() const { return _numbers && _numberTemplate && _numbersParent; }
  void SetDate(int day);
  void SetDateStyle(int day, bool bold) const;
  void CalculateDatePosition(int day) const;
  void KeepDigitsReadable() const;

  Ref<Text> _number;
  Ref<Image> _numberTemplate;
  Ref<DailyChallengeNumberSprites> _numbers;
  Ref<RectTransform> _numbersParent;
  // Made on first need: the tens, or the only digit, and the units.
  Ref<Image> _num1, _num2;
  std::optional<Drawn> _drawn;
};

// A won day shows a star on a disc; the disc and a glowing copy of the star pulse when the month is won.
class DailyChallengeCalendarDayStarBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayStarBehaviour>& type);

  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today, bool isSelected) override;
  void ShowWinAnimation(float duration) override;

 private:
  void UpdateState() override;

  Ref<Image> _imageCompletedStar;
  Ref<Image> _imageCompletedStarForWinAnimationTemplate;
  Ref<Image> _imageCompletedBack;
  Color _colorCompletedStar = Color::White();
  Vector2 _winAnimationDaySize{40, 40};
};

// A won day shows its level's picture from the game's preview provider, and hands it back when the cell moves
// on to another date or goes.
class DailyChallengeCalendarDayImageBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarDayImageBehaviour>& type);

  bool UseDefaultSelection() const override { return !(IsShownCompleted() && _isSpriteSeted); }
  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, DateTime today, bool isSelected) override;
  void ShowWinAnimation(float duration) override;
  Ref<Sprite> ShownPicture() const override;

 private:
  void OnDestroyed() override;
  void UpdateState() override;
  void LoadDayPreviewTexture();
  void UnloadDayPreviewTexture();

  Ref<Image> _imageCompleted;
  // The star that stands in while the picture comes.
  Ref<RectTransform> _starPreviewRect;
  Ref<RectTransform> _completedImageRect;
  Ref<Image> _imageSelectionBackCenter;
  Service<IDailyChallengeLevelPreviewProvider> _previewProvider;
  bool _isSpriteSeted = false;
  Vector2 _winAnimationDaySelectSize{38, 38};
  TweenHandle _selectionBackTween;
};

}  // namespace plumbay
