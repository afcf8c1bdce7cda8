/*
 * Holds the geometry that subclasses hand over together with the box around it, and computes
 * upright boxes for transformed ones.
 */
#include "engine/render/mesh.h"

#include "engine/render/frame/fingerprint.h"

namespace plumbay {

void MeshLook::Describe(TypeBuilder<MeshLook>& type) {
  type.Field("color", &MeshLook::Body)
      .OptionalField("symbol", &MeshLook::Symbol)
      .Field("symbolColor", &MeshLook::SymbolColor);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) { type.Base<Asset>().Field("look", &Mesh::_look); }

Mesh::Mesh(MeshLook look) : _look(std::move(look)), _revision(NextRevision()) {}

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint16_t> indices) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  // Starting from the first vertex keeps the origin out of the box unless the shape reaches it.
  // Without vertices, at(0) throws.
  _bounds = {_vertices.at(0).Position, _vertices.at(0).Position};
  for (const MeshVertex& vertex : _vertices) _bounds.Encapsulate(vertex.Position);
}

Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
  const Vector3 center = matrix * Vector4(bounds.Center(), 1);
  const Vector3 half = bounds.Size() * 0.5f;
  Vector3 reach{0};
  // Each column is where a local axis goes, and the absolute values add up to the farthest corner.
  // A unit cube turned 45 degrees about y reaches 2 * 0.5 * 0.707 = 0.707 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace plumbay
