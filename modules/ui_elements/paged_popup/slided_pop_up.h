// The base of popups that show a few pages side by side, turned by swipe or by one button that closes the
// popup on the last page. A feature derives from SlidedPopUpVc, and adds that component to the template
// "ui/paged_popup".
#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/ui/controls/button.h"
#include "modules/ui/windows/window_view_controller.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {

class SlidedPages : public Asset {
 public:
  struct TutorialPage {
    static void Describe(TypeBuilder<TutorialPage>& type);

    int Id = 0;  // A page is made once, and kept for as long as its id is listed.
    Ref<RectTransform> Page;
  };

  static void Describe(TypeBuilder<SlidedPages>& type);

  std::vector<TutorialPage> Pages;
};

struct PagesSettings {
  Ref<SlidedPages> Pages;
};

// Everything that does not depend on the class of the settings.
class SlidedPopUp : public AbstractWindowViewController {
 public:
  static void Describe(TypeBuilder<SlidedPopUp>& type);

 protected:
  virtual void ClosePopUp();
  virtual void RequestButtonSound() = 0;
  // Both pages count from 1.
  virtual void SendOnBoardingStep(int stepNumber, int fromPage) = 0;

  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;

  // Goes to a page without animation.
  void Snap(int target);

 private:
  struct Slide {
    int Id;
    Ref<RectTransform> Page;
  };

  // None once the settings are forgotten: a popup that hid under another window and shows again keeps the
  // pages it made.
  virtual const SlidedPages* ListedPages() const = 0;

  int SlideCount() const { return static_cast<int>(_slides.size()); }
  void UpdatePages();
  void ShowCurrentIndex() const;
  Vector2 CurrentSlidePosition() const;
  void MoveContentToSlideIndex(int target);
  void MoveBy(int step);
  void OnActiveButtonPressed();
  void OnDragStarted();
  void OnDragEnded();

  Ref<Button> _activeButton;
  Ref<SceneObject> _activeButtonNextText, _activeButtonOkText;
  Ref<RectTransform> _strip;
  Ref<DragListener> _dragListener;
  Ref<SceneObject> _pageActiveDot;
  std::vector<Ref<RectTransform>> _notActiveDots;

  std::vector<Slide> _slides;  // In the order they were made.
  int _currentSlideIndex = 0;
  bool _isAborted = false;  // The last drag cut a snap short.
  Tween _scrollAnimation;
  float _dragStartX = 0;
};

template <std::derived_from<PagesSettings> T>
class SlidedPopUpVc : public SlidedPopUp, public IOpen<T> {
 public:
  void Open(const T& value) override {
    _uiScreenSettings = value;
    OnOpen();
  }

 protected:
  // Held from the opening until the popup has hidden.
  bool IsSettingsValid() const { return _uiScreenSettings.has_value(); }
  const T& Settings() const { return _uiScreenSettings.value(); }

  virtual void OnOpen() {}
  void AfterHide() override { _uiScreenSettings.reset(); }

 private:
  const SlidedPages* ListedPages() const final {
    return IsSettingsValid() ? Settings().Pages.Get() : nullptr;
  }

  std::optional<T> _uiScreenSettings;
};

}  // namespace plumbay
