// The slots through which the win screen makes, orders and animates the features' widgets. A slot lasts for
// one opening of the screen.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine_scope.h"
#include "engine/tween/tween.h"

namespace plumbay {

class AbstractWidgetController;
class RectTransform;

struct WidgetAdapterData {
  int Priority = 0;  // Lower comes first.
};

struct WidgetPositioningData {
  Ref<RectTransform> Root;  // The parent of all containers.
  Ref<RectTransform> ContainerTemplate, EmptySpaceTemplate;
};

class WinScreenWidgetAdapter : public Tracked {
 public:
  static constexpr float WidgetShowDuration = 0.5f;
  // From the start of one widget's appearance to the next one's.
  static constexpr float NextWidgetAppearDelay = WidgetShowDuration * 0.25f;

  WinScreenWidgetAdapter(Ref<AbstractWidgetController> widgetTemplate, WidgetAdapterData data)
      : _widgetTemplate(std::move(widgetTemplate)), _data(data) {}

  const WidgetAdapterData& AdapterData() const { return _data; }
  // These three are empty until it is initialised.
  const Ref<AbstractWidgetController>& Controller() const { return _widget; }
  const Ref<RectTransform>& Container() const { return _container; }
  const Ref<RectTransform>& EmptySpace() const { return _emptySpace; }

  // Makes the widget, unless it exists.
  Ref<AbstractWidgetController> Initialize(const WidgetPositioningData& positioning);
  void UnInitialize();

  void Subscribe();
  void Unsubscribe();
  void Show();
  void Hide();

  virtual void PrepareForShowAnimation();
  // The widget slides down into place as it fades in.
  Sequence GetAppearAnimation(float delay, Action onCompleted = nullptr);

  // The height of the widget's content has changed while it is shown.
  Event<> WidgetSizeChanged;

 private:
  virtual void AppendDelay(const Sequence& sequence, float delay);
  Routine CheckSize();

  Ref<AbstractWidgetController> _widgetTemplate, _widget;
  WidgetAdapterData _data;
  Ref<RectTransform> _container, _emptySpace;
  bool _shown = false;
  float _widgetHeightCached = 0;
  RoutineScope _sizeCheckRoutine;
};

using WidgetAdapters = std::vector<std::shared_ptr<WinScreenWidgetAdapter>>;

class HighScoresWidgetAdapter : public WinScreenWidgetAdapter {
 public:
  using WinScreenWidgetAdapter::WinScreenWidgetAdapter;
};

// Its widget is shown twice while still invisible, so that it has settled by the time it appears.
class TournamentsWidgetAdapter : public WinScreenWidgetAdapter {
 public:
  using WinScreenWidgetAdapter::WinScreenWidgetAdapter;

  void PrepareForShowAnimation() override;

 private:
  void AppendDelay(const Sequence& sequence, float delay) override;
};

}  // namespace plumbay
