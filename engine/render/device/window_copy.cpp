#include "engine/render/device/window_copy.h"

#include <cmath>

#include "engine/render/device/shader_program.h"

namespace plumbay {
namespace {

// Steps of the smoothed colours along a side; the texture between them is blended.
constexpr int SideSteps = 64;
// How far in from its sides the margins read the picture, as the shaders' Depth, in shares of its width or
// height.
constexpr float SideDepth = 0.015f;
// Beyond this share of the window, copying all of it costs little more than copying the parts, and the window
// system takes one rectangle more easily than many.
constexpr float MostDamage = 0.5f;

// Four corners of the window from the vertex number, as a strip. The picture's first row is its top, and the
// window's is its bottom.
constexpr const char* CopyVertexSource = R"(#version 300 es
uniform vec4 place;  // Left, top, width and height of the picture, in shares of the window from its top left.
out vec2 uv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  uv = (vec2(corner.x, 1.0 - corner.y) - place.xy) / place.zw;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Beyond the picture, `uv` is outside 0 to 1, by shares of the picture's width or height. A row that both
// sides of the picture share, some way in, is one that spans the screen, such as a bar or a plain backdrop:
// it goes on to the window's edges as it is, where the smoothed colours would fade a bar's edge.
constexpr const char* CopyFragmentSource = R"(#version 300 es
precision mediump float;
const float Blend = 0.08;  // Of the picture's width or height, from its own edge to the smoothed colours.
const float Depth = 0.015;  // Of the picture's width or height, in from the side, that a spanning row keeps.
const float Same = 0.02;  // The greatest distance between colours that are taken as one.
uniform sampler2D picture;
uniform sampler2D sides;  // Column 0 the left or top side, column 1 the right or bottom, along each side.
uniform bool isSideBySide;  // Whether the margins are to the left and right.
in vec2 uv;
out vec4 color;
vec4 across(float share, float along) {
  return texture(picture, isSideBySide ? vec2(share, along) : vec2(along, share));
}
void main() {
  vec2 inside = clamp(uv, 0.0, 1.0);
  color = texture(picture, inside);
  float onto = isSideBySide ? uv.x : uv.y;
  float beyond = max(-onto, onto - 1.0);
  if (beyond <= 0.0) return;
  float along = isSideBySide ? inside.y : inside.x;
  vec4 edge = across(0.0, along);
  if (distance(edge, across(Depth, along)) < Same && distance(edge, across(1.0, along)) < Same &&
      distance(edge, across(1.0 - Depth, along)) < Same) {
    color = onto < 0.0 ? edge : across(1.0, along);
    return;
  }
  vec2 side = vec2(onto < 0.0 ? 0.25 : 0.75, along);
  color = mix(color, texture(sides, side), smoothstep(0.0, Blend, beyond));
}
)";

// Over the whole of the sides' texture: x picks the side, y runs along it as the picture's rows or columns
// do.
constexpr const char* MeasureVertexSource = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The mean of the middle half of a band along the side, by brightness: the sparks, rays and buttons that
// touch the side are the band's extremes, and drop out.
constexpr const char* MeasureFragmentSource = R"(#version 300 es
precision mediump float;
const int Deep = 4;
const int Long = 16;
const int Taps = Deep * Long;
const float Depth = 0.015;  // Of the picture's width or height, in from the side: short of the buttons.
const float Length = 0.15;  // Along the side.
uniform sampler2D picture;
uniform bool isSideBySide;
in vec2 uv;
out vec4 color;
void main() {
  vec4 taps[Taps];
  float brightness[Taps];
  for (int i = 0; i < Deep; ++i) {
    float depth = (float(i) + 0.5) / float(Deep) * Depth;
    float across = uv.x < 0.5 ? depth : 1.0 - depth;
    for (int j = 0; j < Long; ++j) {
      float along = uv.y + ((float(j) + 0.5) / float(Long) - 0.5) * Length;
      int k = i * Long + j;
      taps[k] = texture(picture, isSideBySide ? vec2(across, along) : vec2(along, across));
      brightness[k] = dot(taps[k].rgb, vec3(0.3, 0.59, 0.11));
    }
  }
  vec4 sum = vec4(0.0);
  float count = 0.0;
  for (int k = 0; k < Taps; ++k) {
    int rank = 0;
    for (int m = 0; m < Taps; ++m) {
      if (brightness[m] < brightness[k] || (brightness[m] == brightness[k] && m < k)) ++rank;
    }
    if (rank >= Taps / 4 && rank < Taps * 3 / 4) {
      sum += taps[k];
      count += 1.0;
    }
  }
  color = sum / count;
}
)";

// In each rectangle alone, or all over.
void DrawQuad(GLuint framebuffer, Vector2Int size, std::span<const PixelRect> only = {}) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  const PixelRect all{0, 0, size.x, size.y};
  for (const PixelRect& rect : only.empty() ? std::span(&all, 1) : only) {
    SetScissor(rect);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
}

// The pixels along a side that the margins read, with those that the picture's filtering reaches.
int SideBand(int length) { return static_cast<int>(std::ceil(static_cast<float>(length) * SideDepth)) + 2; }

}  // namespace

std::vector<PixelRect> WindowDamage(std::span<const PixelRect> changed, Vector2Int windowSize,
                                    const PixelRect& place) {
  const bool isSideBySide = place.Width < windowSize.x, isAboveAndBelow = place.Height < windowSize.y;
  const int bandX = isSideBySide ? SideBand(place.Width) : 0;
  const int bandY = isAboveAndBelow ? SideBand(place.Height) : 0;
  std::vector<PixelRect> damage;
  int64_t area = 0;
  for (const PixelRect& part : changed) {
    const PixelRect inside = part.Intersected({0, 0, place.Width, place.Height});
    if (inside.IsEmpty()) continue;
    if (inside.X < bandX || inside.X + inside.Width > place.Width - bandX || inside.Y < bandY ||
        inside.Y + inside.Height > place.Height - bandY)
      return {};
    // The picture's first row is its top, and the window's is its bottom.
    damage.push_back(
        {place.X + inside.X, windowSize.y - place.Y - inside.Y - inside.Height, inside.Width, inside.Height});
    area += int64_t{inside.Width} * inside.Height;
  }
  if (static_cast<float>(area) >
      MostDamage * static_cast<float>(windowSize.x) * static_cast<float>(windowSize.y))
    return {};
  return damage;
}

WindowCopy::WindowCopy(ProgramCache& programs)
    : _programs(programs), _copy(programs.Link("window copy", CopyVertexSource, CopyFragmentSource)) {
  _place = glGetUniformLocation(_copy, "place");
  _isSideBySide = glGetUniformLocation(_copy, "isSideBySide");
  glUseProgram(_copy);
  glUniform1i(glGetUniformLocation(_copy, "picture"), ImageUnit);
  glUniform1i(glGetUniformLocation(_copy, "sides"), MaskUnit);
}

WindowCopy::~WindowCopy() {
  glDeleteProgram(_copy);
  if (_measure) glDeleteProgram(_measure);
}

void WindowCopy::Draw(const FlatSurface& picture, GLuint framebuffer, Vector2Int windowSize,
                      const PixelRect& place, std::span<const PixelRect> damage) {
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  glBindVertexArray(_layout);
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  const bool isSideBySide = place.Width < windowSize.x;
  // Damage stays clear of the sides, so the margins stay as they are.
  if (damage.empty() && (isSideBySide || place.Height < windowSize.y)) MeasureSides(picture, isSideBySide);

  const Vector2 size(windowSize);
  glUseProgram(_copy);
  glUniform4f(_place, static_cast<float>(place.X) / size.x, static_cast<float>(place.Y) / size.y,
              static_cast<float>(place.Width) / size.x, static_cast<float>(place.Height) / size.y);
  glUniform1i(_isSideBySide, isSideBySide ? 1 : 0);
  DrawQuad(framebuffer, windowSize, damage);
}

void WindowCopy::MeasureSides(const FlatSurface& picture, bool isSideBySide) {
  if (!_measure) {
    _measure = _programs.Link("window sides", MeasureVertexSource, MeasureFragmentSource);
    _measureIsSideBySide = glGetUniformLocation(_measure, "isSideBySide");
    glUseProgram(_measure);
    glUniform1i(glGetUniformLocation(_measure, "picture"), ImageUnit);
  }
  if (!_sides) _sides.emplace(Vector2Int(2, SideSteps));
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  glUseProgram(_measure);
  glUniform1i(_measureIsSideBySide, isSideBySide ? 1 : 0);
  DrawQuad(_sides->Framebuffer, _sides->Size);

  glActiveTexture(GL_TEXTURE0 + MaskUnit);
  glBindTexture(GL_TEXTURE_2D, _sides->Pixels);
  glActiveTexture(GL_TEXTURE0 + ImageUnit);
}

}  // namespace plumbay
