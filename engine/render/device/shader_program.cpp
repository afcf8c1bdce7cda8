/*
 * Builds one program for a shader variant and feeds it uniforms, skipping values it already holds.
 * The constructor puts the variant's switches before the shared sources, links them through the
 * cache and keeps the locations of the material properties that this program really uses. For each
 * shape, Use comes first, since the other setters write to whichever program is current. What was
 * last set is remembered per program, as OpenGL keeps uniforms with the program, so a switch to
 * another and back loses nothing.
 */
#include "engine/render/device/shader_program.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/device/mip_levels.h"
#include "engine/render/device/shader_source.h"

namespace plumbay {
namespace {

// What a material may set, and what counts when it does not.
constexpr auto FloatDefaults = std::to_array<std::pair<const char*, float>>({
    {"_BlendValue", 0},
    {"_Gloss", 0.4f},
    {"_Dilate", 0},
    {"_Softness", 0},
    {"_OutlineWidth", 0},
    {"_UnderlayDilate", 0},
    {"_UnderlaySoftness", 0},
    {"_UnderlayOffsetX", 0},
    {"_UnderlayOffsetY", 0},
    {"_FillAmount", 1},
    {"_HighlightPosition", -1},
    {"_AspectRatio", 0.1f},
});
constexpr auto ColorDefaults = std::to_array<std::pair<const char*, Color>>({
    {"_Color", Color::White()},
    {"_BlendColor", Color::White()},
    {"_OutlineColor", Color::Black()},
    {"_UnderlayColor", Color::Clear()},
    {"_HighlightColor", Color::White().WithAlpha(0.6f)},
});

// The version line must stay first, as GLSL ES demands. Each switch is always defined, as 0 or 1,
// so the sources test it with #if and not #ifdef: a lit variant gets "#define LIT 1" and "#define
// MASKED 0".
std::string Preamble(const ShaderVariant& variant) {
  std::string text = "#version 300 es\nprecision highp float;\n";
  const auto define = [&](std::string_view name, bool isOn) {
    text += fmt::format("#define {} {:d}\n", name, isOn);
  };
  define("LIT", variant.Kind == Shader::Lit);
  define("DISTANCE_FIELD", variant.Kind == Shader::DistanceField);
  define("ROUNDED_BOX", variant.Kind == Shader::RoundedBox);
  define("PROGRESS_BAR", variant.Kind == Shader::ProgressBar);
  define("TEXTURED", variant.IsTextured);
  define("STRAIGHT_ALPHA", variant.HasStraightAlpha);
  define("MASKED", variant.IsMasked);
  text += fmt::format("#define MIPMAP_BIAS {:.2f}\n", MipmapBias);
  return text;
}

GLuint Build(const ShaderVariant& variant, ProgramCache& cache) {
  return cache.Link(NameOf(variant.Kind), Preamble(variant) + VertexShaderSource,
                    Preamble(variant) + FragmentShaderSource);
}

void SetColor(GLint location, Color color) { glUniform4f(location, color.r, color.g, color.b, color.a); }

}  // namespace

ShaderProgram::ShaderProgram(const ShaderVariant& variant, ProgramCache& cache)
    : _program(Build(variant, cache)) {
  const auto locate = [this](const char* name) { return glGetUniformLocation(_program, name); };
  _toClip = locate("toClip");
  _normalToView = locate("normalToView");
  _bodyColor = locate("bodyColor");
  _symbolColor = locate("symbolColor");
  _isProgressBar = locate("isProgressBar");
  // The braces put a float into the first channel of Default, where Use reads it back. The names
  // are literals, so keeping their pointers is fine.
  for (const auto& [name, value] : FloatDefaults) _properties.push_back({name, locate(name), false, {value}});
  for (const auto& [name, value] : ColorDefaults) _properties.push_back({name, locate(name), true, value});
  // A location of -1 means that the linked program does not use the name, such as `_Gloss` in an
  // unlit variant; dropping it spares Use the look-up in the material.
  std::erase_if(_properties, [](const Property& property) { return property.Location < 0; });

  // glUniform1i writes to the current program. The units never change, so they are set once, and
  // OpenGL ignores the -1 of a sampler that the variant lacks.
  glUseProgram(_program);
  glUniform1i(locate("image"), ImageUnit);
  glUniform1i(locate("mask"), MaskUnit);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

void ShaderProgram::Use(const Material& material, bool isInUse) {
  if (!isInUse) glUseProgram(_program);
  // Stores the new revision and compares the old one. Only the number is compared, not the
  // material, so two materials in different states must not share a revision.
  if (std::exchange(_materialRevision, material.Revision()) == material.Revision()) return;
  if (_isProgressBar >= 0) glUniform1i(_isProgressBar, material.GetShader() == Shader::ProgressBar ? 1 : 0);
  for (const Property& property : _properties) {
    if (property.IsColor) {
      SetColor(property.Location, material.GetColor(property.Name, property.Default));
    } else {
      glUniform1f(property.Location, material.GetFloat(property.Name, property.Default.r));
    }
  }
}

void ShaderProgram::SetTransform(const Matrix4& toClip, const glm::mat3& normalToView) {
  // An empty optional differs from every value, so the first call always uploads. The same holds
  // for the other remembered values.
  if (std::exchange(_set.ToClip, toClip) != toClip) glUniformMatrix4fv(_toClip, 1, GL_FALSE, &toClip[0][0]);
  if (std::exchange(_set.NormalToView, normalToView) != normalToView)
    glUniformMatrix3fv(_normalToView, 1, GL_FALSE, &normalToView[0][0]);
}

void ShaderProgram::SetMeshColors(Color body, Color symbol) {
  if (std::exchange(_set.Body, body) != body) SetColor(_bodyColor, body);
  if (std::exchange(_set.Symbol, symbol) != symbol) SetColor(_symbolColor, symbol);
}

}  // namespace plumbay
