// What a canvas keeps in its display list: graphics, and the components that affect everything inside them.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

class CanvasMember : public UiComponent {
 public:
  static void Describe(TypeBuilder<CanvasMember>& type);

  // Which of the members this is, so that a display list tells them apart with one look at each component of
  // an object rather than a search of its components for each kind.
  enum class Role : uint8_t { Canvas, Group, Raycaster, Graphic, Mask, RectMask };
  static constexpr size_t RoleCount = 6;
  virtual Role MemberRole() const = 0;

 protected:
  // Overrides must call these.
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;
};

// While it is disabled, the pointer passes through the graphics inside it, down to the next raycaster.
class GraphicRaycaster : public CanvasMember {
 public:
  static constexpr Role OwnRole = Role::Raycaster;
  Role MemberRole() const final { return OwnRole; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

// Cuts what is inside it to its rectangle. Costs nothing to draw.
class RectMask : public CanvasMember {
 public:
  static constexpr Role OwnRole = Role::RectMask;
  Role MemberRole() const final { return OwnRole; }
};

// Cuts what is inside it to the shape of the graphic beside it; inverted, cuts that shape out of it, so that
// a growing graphic opens a hole onto what lies below.
class Mask : public CanvasMember {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  static constexpr Role OwnRole = Role::Mask;
  Role MemberRole() const final { return OwnRole; }

  bool ShowsGraphic() const { return _showsGraphic; }
  void SetShowsGraphic(bool shows);
  bool IsInverted() const { return _isInverted; }
  void SetInverted(bool inverted);

 private:
  bool _showsGraphic = true;
  bool _isInverted = false;
};

}  // namespace plumbay
