// A row of equal segments with text badges, in the theme's colours. It keeps the objects that a rebuild
// leaves over for the next one. A click only reports itself: the owner selects. The template is
// "ui/segmented/controls_v2".
#pragma once

#include <optional>

#include "modules/ui_elements/segmented_control/segment.h"

namespace plumbay {

struct SegmentedControlsSetupItemV2 {
  std::string Title;
  std::optional<std::string> Badge;  // An empty text still shows a badge.
};

struct SegmentedControlsSetupV2 {
  std::vector<SegmentedControlsSetupItemV2> Segments;
  std::function<void(int)> OnClick;
  int Selection = 0;
  bool Subscribed = false;  // Clicks are reported only while it is set.
};

struct SegmentedControlsColorSetup {
  static void Describe(TypeBuilder<SegmentedControlsColorSetup>& type);

  // Reads the colours from the theme, if it is meant to.
  void Apply();

  bool NeedUpdateColors = true;
  bool UseDefaultKeys = true;
  Color SeparatorColor, TextSelectedColor, TextDeselectedColor, BadgeColor, BadgeTextColor;
  std::string SeparatorKey, TextSelectedKey, TextDeselectedKey, BadgeKey, BadgeTextKey;
};

class SegmentedControlsV2Badge : public UiComponent {
 public:
  static void Describe(TypeBuilder<SegmentedControlsV2Badge>& type);

  void Setup(const std::optional<std::string>& text, const SegmentedControlsColorSetup& colors) const;

 private:
  Ref<Text> _text;
  Ref<Image> _background;
};

class SegmentedControlsV2Item : public Segment {
 public:
  static void Describe(TypeBuilder<SegmentedControlsV2Item>& type);

  void Init(const SegmentedControlsSetupItemV2& setup, bool isOn, const SegmentedControlsColorSetup& colors,
            const SelectionMotion& motion, Action onClick);
  void SetBadge(const std::optional<std::string>& value, const SegmentedControlsColorSetup& colors);

 private:
  Ref<SegmentedControlsV2Badge> _badgeTemplate;
  Ref<SceneObject> _badgeParent;
  Ref<SegmentedControlsV2Badge> _badge;  // Made when first needed.
};

class SegmentedControlsV2 : public UiComponent {
 public:
  static void Describe(TypeBuilder<SegmentedControlsV2>& type);

  void Init(SegmentedControlsSetupV2 settings);
  void Subscribe() { _settings.Subscribed = true; }
  void Unsubscribe() { _settings.Subscribed = false; }
  void SelectControl(int index, bool animated);
  void SetPanelState(bool isOn) const { _root->SetActive(isOn); }
  // Ignores an index that names no segment.
  void SetControlBadge(int index, const std::optional<std::string>& value) const;
  void OnRotate() { BuildLayout(); }

 private:
  int SegmentCount() const { return static_cast<int>(_settings.Segments.size()); }
  // Two segments get none.
  int SeparatorCount() const { return SegmentCount() > 2 ? SegmentCount() - 1 : 0; }
  float SegmentWidth(const RectTransform& row) const;
  void BuildLayout();
  void ColorizeSeparators(bool animated) const;
  void MoveSelection(bool animated);

  Ref<SceneObject> _root;
  Ref<Image> _separatorTemplate;
  Ref<RectTransform> _separatorParent;
  Ref<SegmentedControlsV2Item> _itemTemplate;
  Ref<RectTransform> _itemParent;
  Ref<RectTransform> _selection;
  SelectionMotion _motion;
  SegmentedControlsColorSetup _colorSetup;

  SegmentedControlsSetupV2 _settings;  // Its Selection is the present one.
  // Those in use come first; the spare ones are inactive.
  std::vector<Ref<SegmentedControlsV2Item>> _items;
  std::vector<Ref<Image>> _separators;
  Tween _slide;
};

}  // namespace plumbay
