// A row of segments with counters, placed by a layout group, and a highlight that slides behind the selected
// one. A click only reports itself: the owner selects. The template is "ui/segmented/controls".
#pragma once

#include "engine/ui/layout/layout_groups.h"
#include "modules/ui_elements/segmented_control/segment.h"

namespace plumbay {

struct SegmentedControlsSetup {
  std::vector<std::pair<std::string, int>> Segments;  // Titles and counters, from the left.
  std::function<void(int)> OnClick;
};

class SegmentedControlsItem : public Segment {
 public:
  static void Describe(TypeBuilder<SegmentedControlsItem>& type);

  void Init(const std::string& text, int counterValue, const SelectionMotion& motion, Action onClick);
  // 0 hides the badge.
  void SetCounter(int count) const;

 private:
  Ref<Text> _counterText;
  Ref<SceneObject> _counterObject;
};

class SegmentedControls : public UiComponent {
 public:
  static void Describe(TypeBuilder<SegmentedControls>& type);

  // Replaces all segments, and leaves none selected.
  void Init(const SegmentedControlsSetup& settings);
  // Throws std::out_of_range if there is no such segment.
  void SelectControl(int index, bool animated);
  void SetControlsPanelState(bool isOn) const { _root->SetActive(isOn); }
  // These two ignore an index that names no segment.
  void SetControlsItemState(int index, bool isOn) const;
  void SetControlsItemCount(int index, int count) const;

 private:
  void ClearControls();
  bool HasSegment(int index) const { return index >= 0 && index < std::ssize(_controls); }

  Ref<SceneObject> _root;
  Ref<SegmentedControlsItem> _itemTemplate;
  Ref<Image> _separatorTemplate;
  Ref<HorizontalLayoutGroup> _parentItems;
  Ref<SceneObject> _parentSeparators;
  Ref<RectTransform> _selectionRT;
  SelectionMotion _motion;

  std::vector<Ref<SegmentedControlsItem>> _controls;
  std::vector<Ref<Image>> _separators;
  int _selectedIndex = -1;
  Tween _slide;
};

}  // namespace plumbay
