// Whether the start screen owes the player an event's ending, and the finish popup that shows it. The start
// screen is asked through `RequestToShowPopup` and calls `ShowPopup` when nothing else covers it; the banner
// makes the provider and hears when the popup opens and closes, so it can step aside meanwhile.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace plumbay {

class LiveOpsController;

class IStartScreenPopupProvider {
 public:
  virtual ~IStartScreenPopupProvider() = default;

  std::function<void(IStartScreenPopupProvider&)> RequestToShowPopup;
  virtual bool IsNeedToShowPopup() = 0;
  // Whether a popup was opened; `closeCallback` runs after it closed.
  virtual bool ShowPopup(Action closeCallback) = 0;
};

class LiveOpsStartScreenPopupProvider : public IStartScreenPopupProvider, public virtual Tracked {
 public:
  // `onOpenClosed` gets a continuation that runs the start screen's own close callback.
  LiveOpsStartScreenPopupProvider(Ref<LiveOpsController> controller, Action onOpenPopup,
                                  std::function<void(Action)> onOpenClosed);

  bool IsNeedToShowPopup() override;
  bool ShowPopup(Action closeCallback) override;
  void InvokeRequest();
  void ClearShownFlag() { _isFinishPopupShown = false; }
  bool IsFinishPopupShown() const { return _isFinishPopupShown; }

 private:
  void OnPopupClosed();
  void FinishCurrentEvent(int eventId);

  Ref<LiveOpsController> _liveOpsController;
  Action _onOpenPopup;
  std::function<void(Action)> _onOpenClosed;
  Action _clientCallback;
  bool _isFinishPopupShown = false;
};

}  // namespace plumbay
