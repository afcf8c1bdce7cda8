/*
 * Keeps a material's texture and named values beside its fixed shader and blend, and gives it a
 * new revision whenever a setter changes something. The setters compare first, so writing a value
 * that is already stored leaves the revision alone.
 */
#include "engine/render/material.h"

#include "engine/render/frame/fingerprint.h"

namespace plumbay {
namespace {

// Whether that changed anything.
template <class Map, class Value>
bool Store(Map& values, std::string_view name, const Value& value) {
  const auto found = values.find(name);
  // A new name counts as a change even if its value equals the default that readers got until now.
  if (found == values.end()) return values.emplace(name, value).second;
  return std::exchange(found->second, value) != value;
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("shader", &Material::_shader)
      .Field("blend", &Material::_blend)
      .OptionalField("texture", &Material::_texture)
      .Field("floats", &Material::_floats)
      .Field("colors", &Material::_colors);
}

Material::Material(Shader shader, BlendMode blend)
    : _shader(shader), _blend(blend), _revision(NextRevision()) {}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(_shader, _blend);
  copy->_texture = _texture;
  copy->_floats = _floats;
  copy->_colors = _colors;
  // The constructor drew a fresh revision; the original's replaces it because both hold the same
  // values. The first setter that changes either one gives that one a new number.
  copy->_revision = _revision;
  return copy;
}

void Material::SetTexture(Ref<Texture> texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  _revision = NextRevision();
}

float Material::GetFloat(std::string_view name, float unset) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? unset : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
  if (Store(_floats, name, value)) _revision = NextRevision();
}

Color Material::GetColor(std::string_view name, Color unset) const {
  const auto found = _colors.find(name);
  return found == _colors.end() ? unset : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
  if (Store(_colors, name, color)) _revision = NextRevision();
}

float Material::Alpha() const { return GetColor().a; }

// Without a stored "_Color" this starts from white, so SetAlpha(0.5) stores (1, 1, 1, 0.5).
void Material::SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

}  // namespace plumbay
