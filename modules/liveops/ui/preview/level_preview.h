// The small card above the level that the player points at on an event screen, with a picture of that level
// and an arrow to it. The screen names the level and decides when the card fades in and out; the card keeps
// itself inside the screen's area sideways while its arrow still points at the level. A new target waits
// until the screen changes the view, so that a fade in never shows the previous level.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "modules/liveops/data/live_ops_progress.h"

namespace plumbay {

class Button;
class CanvasGroup;
class Image;
class LiveOpsController;
class LiveOpsResourceManager;
class RectTransform;
class Sprite;

struct LevelPreviewData {
  LiveOpsLevel Level;
  Ref<RectTransform> Target;            // The level's view.
  Ref<RectTransform> AdditionalTarget;  // What the card stands over and the arrow points at.
  Ref<RectTransform> AreaRt;            // The card never leaves it sideways.
  float Scale = 1;                      // The target's.
  bool IsNewLevel = false;

  bool IsSubscribed() const { return static_cast<bool>(Target); }
  bool operator==(const LevelPreviewData& other) const;
};

class LiveOpsLevelPreviewController : public Behaviour {
 public:
  static constexpr float Epsilon = 0.001F;

  static void Describe(TypeBuilder<LiveOpsLevelPreviewController>& type);
  // On real time, whatever the game's time scale.
  static Sequence GetSequence();

  // Every time the screen shows.
  void Initialize();
  void OnScreenShow(SceneObject& screen);
  void OnScreenHide();
  // Takes effect at the next ChangeView.
  void SetData(const LiveOpsLevel& level, const Ref<RectTransform>& parent,
               const Ref<RectTransform>& targetRt, const Ref<RectTransform>& additionalTargetRt,
               float targetScale, bool isNewLevel);
  void ChangeView(bool animated, Action callback = {});
  // Ignored while a new target waits for ChangeView.
  void ShowAnimation(bool animated, Action callback = {}, float delay = 0);
  void HideAnimation(bool animated, Action callback = {});
  void SetAlpha(bool show, bool animated, float delay = 0, Action callback = {});
  virtual void UpdatePosition();
  // Places the card once the target has left the origin, where a layout not yet run leaves it.
  Routine ChangePosition();

  const LiveOpsLevel* Level() const { return _current ? &_current->Level : nullptr; }
  int Stage() const { return _current ? _current->Level.Stage : -1; }
  bool IsShown() const { return std::abs(_alpha - 1) < Epsilon; }
  const std::optional<LevelPreviewData>& Current() const { return _current; }
  const Ref<Image>& PreviewImage() const { return _previewImage; }
  const Ref<RectTransform>& PreviewRt() const { return _previewRt; }
  const Ref<RectTransform>& ArrowRt() const { return _arrowRt; }

  Event<> onClick;

 protected:
  virtual void SetPreviewData() {}
  virtual void UnloadPreviews() {}
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  Ref<Image> _previewImage;
  Ref<LiveOpsController> _liveOpsController;
  std::shared_ptr<LiveOpsResourceManager> _resourceManager;

 private:
  void ChangeViewInternal();
  void SetPosition();
  void ApplyAlpha(bool interactive);

  Ref<RectTransform> _previewRt;
  Ref<RectTransform> _arrowRt;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;
  float _hideDuration = 0.2F;  // Seconds.
  float _showDuration = 0.33F;
  float _offsetClean = 4;  // Canvas units between the target and the card, for a level without progress.
  float _offsetWithProgress = 2;

  std::optional<LevelPreviewData> _current;
  std::optional<LevelPreviewData> _target;
  Tween _alphaTween;
  float _alpha = 0;
  bool _isDirty = false;
  Connection _click;
};

// Takes each level's picture from the event's levels pack, as "preview/<level id>". The pictures are freed
// as soon as the screen hides, and do not wait for the end of the frame.
class LiveOpsInPackPreviewController : public LiveOpsLevelPreviewController {
 public:
  static constexpr char PathPrefix[] = "preview";

  static void Describe(TypeBuilder<LiveOpsInPackPreviewController>& type);

  int LoadedCount() const { return static_cast<int>(_previewSprites.size()); }

 protected:
  void SetPreviewData() override;
  void UnloadPreviews() override;

 private:
  std::vector<Ref<Sprite>> _previewSprites;
};

}  // namespace plumbay
