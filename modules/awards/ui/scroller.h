// The vertical lists of the awards tabs. `MirelScrollRectV2` moves a content behind a viewport by drag and
// wheel, clamped at both ends with no overscroll, and coasts after a drag; a drag that starts sideways goes
// to the parent strip of pages instead. `MirelScrollV2` recycles its rows: only those within `Margin` of the
// viewport exist, the content grows as rows are shown at its bottom, and a spacer at the top stands for the
// rows hidden above. The content stacks its children from the top in child order (a vertical layout group):
// top spacer, rows, bottom spacer.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "modules/awards/ui/pooling.h"

namespace plumbay {
class ScrollView;
}

namespace plumbay {

class AwardsDragListener;

class AScrollerRowItem : public PoolingObject {
 public:
  static void Describe(TypeBuilder<AScrollerRowItem>& type);

  const std::string& ObjectType() const { return _objectType; }
  float Height = 0;
  float Position = 0;  // Of its top, down from the content's top.
  float Bottom() const { return Position + Height; }
  RectTransform& Rt() const { return _rt ? *_rt : Rectangle(); }
  void SetRt(const Ref<RectTransform>& rt = nullptr) { _rt = rt ? rt : Ref(&Rectangle()); }
  void SetHeight(float height);

 private:
  std::string _objectType;  // The pool it belongs to: one per row template.
  Ref<RectTransform> _rt;
};

class IScrollerDataProvider {
 public:
  virtual ~IScrollerDataProvider() = default;
  virtual int GetCount() = 0;
  virtual Ref<AScrollerRowItem> GetItemReference(int index) = 0;
  // Also sets the row's height.
  virtual void FillItem(AScrollerRowItem& item, int index) = 0;
};

class IScrollerFactory {
 public:
  virtual ~IScrollerFactory() = default;
  virtual void InitializeFactory(IScrollerDataProvider* provider) = 0;
  virtual Ref<AScrollerRowItem> GetItem(int index) = 0;
  virtual void ReleaseItem(const Ref<AScrollerRowItem>& item) = 0;
  virtual void SetParent(Ref<RectTransform> parent) = 0;
};

class MirelScrollRectV2 : public UiComponent, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(TypeBuilder<MirelScrollRectV2>& type);

  // Horizontal drags then move the parent strip.
  void SetParentCompoments(Ref<ScrollView> scrollView, Ref<AwardsDragListener> dragListener);
  void SetParentCompomentsNull();
  bool UseParentsComponents() const { return _useParentsComponents; }
  bool IsHorizontal() const { return _isHorizontal; }

  virtual void StopMovement() { _velocity = Vector2(0); }
  Vector2 Velocity() const { return _velocity; }
  // Only the vertical value counts: the scroll offset, 0 at the top and growing as the content moves up.
  virtual void SetContentAnchoredPosition(Vector2 position);
  Vector2 CalculateOffset(Vector2 delta);
  RectTransform& Content() const { return *_content; }
  RectTransform& Viewport() const { return _viewport ? *_viewport : Rectangle(); }

  // Public, so that a parent or a test can hand a drag on by hand.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  Ref<RectTransform> _content;

 private:
  struct Box {
    Vector2 Min{0}, Max{0};
    bool operator==(const Box&) const = default;
  };

  void OnAfterUpdate() override;
  void UpdateBounds();
  Box ContentBounds() const;
  static Vector2 InternalCalculateOffset(const Box& view, const Box& content, Vector2 delta);
  void UpdatePrevData();

  bool _inertia = true;
  float _decelerationRate = 0.135f;  // The share of the speed left after a second.
  float _scrollSensitivity = 1;      // Units per notch of the wheel.
  Ref<RectTransform> _viewport;
  Ref<ScrollView> _parentScroll;
  Ref<AwardsDragListener> _parentDragListener;
  bool _useParentsComponents = false;
  bool _isHorizontal = false;

  Vector2 _pointerStartLocalCursor{0};
  Vector2 _contentStartPosition{0};
  Box _contentBounds, _viewBounds;
  Vector2 _velocity{0};
  bool _dragging = false;
  Vector2 _prevPosition{0};
  Box _prevContentBounds, _prevViewBounds;
};

class MirelScrollV2 : public MirelScrollRectV2 {
 public:
  static void Describe(TypeBuilder<MirelScrollV2>& type);

  // Rows are made this far above and below the viewport.
  static constexpr float Margin = 100;

  void SetContentAnchoredPosition(Vector2 position) override;
  // Binds the list to new rows and shows them from the top of the data, at the present scroll offset. A
  // provider has one row at least.
  void UpdateScroll(IScrollerDataProvider* provider, IScrollerFactory* factory);
  // Gives every row back; the scroll offset and the spacers stay.
  void Release();
  // Back to the top with the rows of the last binding.
  void ResetScrollPosition();
  float GetContentHeight() const { return _content->Height(); }
  void SetContentHeight(float height) const { _content->SetHeight(height); }
  void SetZero() { SetContentAnchoredPosition(Vector2(0)); }

  // What the list shows, for tests and the tab viewer.
  int CurrentTopIndex() const { return _currentTopIndex; }
  int CurrentBottomIndex() const { return _currentBottomIndex; }
  bool IsBound() const { return !_objects.empty(); }
  Ref<AScrollerRowItem> Shown(int index) const;
  float TopPadderHeight() const { return _topPadder ? _topPadder->Height() : 0; }

 private:
  void GiveBackAll();
  void MakePadders();
  void SizePadders();
  void FirstFill();
  void Fill();
  void ShowBottomObject();
  void ShowTopObject();
  void HideTopObject();
  void HideBottomObject();

  int _topPadderHeight = 0;
  int _bottomPadderHeight = 0;
  std::vector<Ref<AScrollerRowItem>> _objects;  // A slot per row index.
  Ref<RectTransform> _topPadder, _bottomPadder;
  float _viewHeight = 0;
  int _totalCount = 0;
  float _oldPos = 0;
  float _pos = 0;
  float _topPosition = 0;
  float _bottomPosition = 0;
  int _currentTopIndex = 0;
  int _currentBottomIndex = 0;
  IScrollerDataProvider* _scrollerDataProvider = nullptr;
  IScrollerFactory* _scrollerFactory = nullptr;
};

}  // namespace plumbay
