// The engine's shaders. Each is compiled in just the variants that get used, since on a software renderer
// every texture look-up that can be left out counts.
#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/device/program_cache.h"
#include "engine/render/material.h"

namespace plumbay {

enum VertexAttribute : GLuint {
  PositionAttribute,
  TintAttribute,
  UvAttribute,
  ShapeAttribute,
  NormalAttribute
};
enum TextureUnit : GLint { ImageUnit, MaskUnit };

struct ShaderVariant {
  Shader Kind = Shader::Unlit;
  bool IsTextured = false;
  bool HasStraightAlpha = false;  // Compressed textures cannot be premultiplied when they are uploaded.
  bool IsMasked = false;

  auto operator<=>(const ShaderVariant&) const = default;
};

class ShaderProgram {
 public:
  // Throws std::runtime_error with the driver's complaint.
  ShaderProgram(const ShaderVariant& variant, ProgramCache& cache);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // The setters apply to the program in use. `isInUse` saves switching to it again.
  void Use(const Material& material, bool isInUse = false);
  void SetTransform(const Matrix4& toClip, const glm::mat3& normalToView);
  void SetMeshColors(Color body, Color symbol);

 private:
  struct Property {
    const char* Name;
    GLint Location;
    bool IsColor;
    Color Default;  // A float's is in the first channel.
  };

  GLuint _program;
  GLint _toClip, _normalToView, _bodyColor, _symbolColor, _isProgressBar;
  std::vector<Property> _properties;
  uint64_t _materialRevision = 0;
  // The values last given to the program, which keeps them: shapes in a row often share them.
  struct SetValues {
    std::optional<Matrix4> ToClip;
    std::optional<glm::mat3> NormalToView;
    std::optional<Color> Body, Symbol;
  } _set;
};

}  // namespace plumbay
