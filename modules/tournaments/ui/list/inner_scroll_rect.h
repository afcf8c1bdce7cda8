// The vertical list of one page inside a horizontal pager. Each drag is judged once, where it begins: one
// that has gone further sideways than up or down belongs to the pager, any other to this list, until release.
#pragma once

#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/controls/scroll_view.h"

namespace plumbay {

class InnerScrollRect : public ScrollView {
 public:
  static void Describe(TypeBuilder<InnerScrollRect>& type) { type.Base<ScrollView>(); }

  // At the beginning and at each step of a drag that this list scrolls.
  Event<> OnVerticalMove;

  void InitOuterScroll(Ref<ScrollView> parentScroll, Ref<ScrollSnap> parentScrollSnap);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<ScrollView> _parentScroll;
  Ref<ScrollSnap> _parentScrollSnap;
  bool _isInited = false;
  bool _isHorizontal = false;
};

}  // namespace plumbay
