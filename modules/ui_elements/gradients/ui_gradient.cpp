/*
 * Multiplies the tint of each vertex by a blend of two colours, chosen by how far the vertex lies
 * along the gradient's direction from the centre.
 */
#include "modules/ui_elements/gradients/ui_gradient.h"

namespace plumbay {

void UIGradient::Describe(TypeBuilder<UIGradient>& type) {
  type.Base<MeshEffect>()
      .Field("color1", &UIGradient::Color1)
      .Field("color2", &UIGradient::Color2)
      .Field("angle", &UIGradient::Angle)
      .Field("ignoreRatio", &UIGradient::IgnoreRatio);
}

void UIGradient::ModifyMesh(UiMesh& mesh) {
  const Rect rect = Rectangle().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  Vector2 direction(std::sin(glm::radians(Angle)), std::cos(glm::radians(Angle)));
  if (!IgnoreRatio) direction = glm::normalize(direction * rect.Size());

  for (Vertex& vertex : mesh.Vertices) {
    const Vector2 fromCenter = (Vector2(vertex.Position) - rect.Center()) / rect.Size();
    // Positions in the rectangle run from -0.5 to 0.5, so at angle 0 the bottom edge gives 0 and
    // Color2, the top edge 1 and Color1.
    const float share = Clamp01(0.5f + glm::dot(direction, fromCenter));
    vertex.Tint = ToColor32(ToColor(vertex.Tint) * (Color2 + (Color1 - Color2) * share));
  }
}

}  // namespace plumbay
