// Overrules what an object would otherwise ask of the layout. -1 leaves a value unset.
#pragma once

#include "engine/ui/layout/layout.h"

namespace plumbay {

// Each of the six sizes competes on its own, so setting only a minimum width leaves the preferred
// width to the object's other elements.
class LayoutElement : public UiComponent, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  float MinWidth() const { return _minWidth; }
  float MinHeight() const { return _minHeight; }
  float PreferredWidth() const { return _preferredWidth; }
  float PreferredHeight() const { return _preferredHeight; }
  float FlexibleWidth() const { return _flexibleWidth; }
  float FlexibleHeight() const { return _flexibleHeight; }
  // A value of 0 counts as an opinion and overrules lower priorities; only a negative one
  // withdraws it.
  void SetMinWidth(float value) { SetLayoutValue(_minWidth, value); }
  void SetMinHeight(float value) { SetLayoutValue(_minHeight, value); }
  void SetPreferredWidth(float value) { SetLayoutValue(_preferredWidth, value); }
  void SetPreferredHeight(float value) { SetLayoutValue(_preferredHeight, value); }
  void SetFlexibleWidth(float value) { SetLayoutValue(_flexibleWidth, value); }
  void SetFlexibleHeight(float value) { SetLayoutValue(_flexibleHeight, value); }

  // The parent's group leaves the object where its anchors put it.
  bool IgnoresLayout() const { return _ignoresLayout; }
  // Counts only while the component is enabled; LayoutGroup::IsArranged checks both.
  void SetIgnoresLayout(bool ignores) { SetLayoutValue(_ignoresLayout, ignores); }

  int LayoutPriority() const override { return _priority; }
  void SetLayoutPriority(int priority) { SetLayoutValue(_priority, priority); }

  LayoutSizes Measure(Axis axis) override;

 protected:
  // Switching matters both ways, because a disabled element is neither measured nor able to keep
  // its object out of a group.
  void OnEnabled() override { SetLayoutSwitched(); }
  void OnDisabled() override { SetLayoutSwitched(); }

 private:
  float _minWidth = LayoutSizes::Unset;
  float _minHeight = LayoutSizes::Unset;
  float _preferredWidth = LayoutSizes::Unset;
  float _preferredHeight = LayoutSizes::Unset;
  float _flexibleWidth = LayoutSizes::Unset;
  float _flexibleHeight = LayoutSizes::Unset;
  // One above the default of ILayoutElement, so that values set here win over elements that keep
  // that default, even when theirs are larger.
  int _priority = 1;
  bool _ignoresLayout = false;
};

}  // namespace plumbay
