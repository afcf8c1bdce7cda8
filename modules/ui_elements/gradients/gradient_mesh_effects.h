// Effects that put the gradient in "scriptable" in place of the mesh of the graphic beside them. That graphic
// is a plain rectangle or a sprite: a rounded box keeps its shape only under a UIGradient.
#pragma once

#include "engine/ui/graphics/graphic.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui_elements/gradients/gradient_assets.h"

namespace plumbay {

template <class Gradient>
class GradientMeshEffect : public MeshEffect {
 public:
  static void Describe(TypeBuilder<GradientMeshEffect>& type) {
    type.template Base<MeshEffect>().OptionalField("scriptable", &GradientMeshEffect::Scriptable);
  }

  Ref<Gradient> Scriptable;

  void ModifyMesh(UiMesh& mesh) override {
    if (Scriptable) Scriptable->Build(mesh, Rectangle().GetRect(), Scriptable->Points);
  }
};

// A key that the theme lacks gives a clear point.
template <class Gradient>
class ThemedGradientMeshEffect : public MeshEffect {
 public:
  static void Describe(TypeBuilder<ThemedGradientMeshEffect>& type) {
    type.template Base<MeshEffect>()
        .OptionalField("scriptable", &ThemedGradientMeshEffect::Scriptable)
        .Field("manualInitialize", &ThemedGradientMeshEffect::ManualInitialize);
  }

  Ref<Gradient> Scriptable;
  bool ManualInitialize = false;  // It then keeps its first colours until its owner calls UpdateData.

  void UpdateData() {
    _points.clear();
    SetVerticesDirty();
  }

  void ModifyMesh(UiMesh& mesh) override {
    if (!Scriptable) return;
    if (_points.empty()) LookUpColors();
    Scriptable->Build(mesh, Rectangle().GetRect(), _points);
  }

 private:
  void OnCreated() override {
    if (!ManualInitialize) ThemeManager::OnThemeChanged().Add(this, &ThemedGradientMeshEffect::UpdateData);
  }

  void LookUpColors() {
    for (const MirelThemedGradientPoint& point : Scriptable->Points) {
      _points.push_back(
          {point.Position, ThemeManager::GetColorStatic(point.ColorKey).value_or(Color::Clear())});
    }
  }

  std::vector<MirelGradientPoint> _points;
};

class MirelGradientMeshEffect : public GradientMeshEffect<MirelGradientScriptable> {};
class MirelRadialGradientMeshEffect : public GradientMeshEffect<MirelRadialGradientScriptable> {};
class MirelThemedGradientMeshEffect : public ThemedGradientMeshEffect<MirelThemedGradientScriptable> {};
class MirelThemedRadialGradientMeshEffect
    : public ThemedGradientMeshEffect<MirelThemesRadialGradientScriptable> {};

}  // namespace plumbay
