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
// Within the picture, where the window shows it pixel for pixel.
constexpr const char* CopyFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); }
)";
// Beyond the picture, `uv` is outside 0 to 1, by shares of the picture's width or height. The margin's
// colours are blended from the picture's own edge, which is what a row that spans the screen carries on as.
constexpr const char* MarginFragmentSource = R"(#version 300 es
precision mediump float;
const float Blend = 0.08;  // Of the picture's width or height, from its own edge to the smoothed colours.
uniform sampler2D picture;
uniform sampler2D rows;  // Column 0 the left or top side, column 1 the right or bottom, a texel a row.
uniform bool isSideBySide;  // Whether the margins are to the left and right.
in vec2 uv;
out vec4 color;
void main() {
  vec2 inside = clamp(uv, 0.0, 1.0);
  float onto = isSideBySide ? uv.x : uv.y;
  float along = isSideBySide ? inside.y : inside.x;
  int length = textureSize(rows, 0).y;
  vec4 margin = texelFetch(rows, ivec2(onto < 0.0 ? 0 : 1, min(int(along * float(length)), length - 1)), 0);
  color = mix(texture(picture, inside), margin, smoothstep(0.0, Blend, max(-onto, onto - 1.0)));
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

// For each row or column of the picture, what its margins take on: a row that both sides of the picture
// share, some way in, spans the screen, such as a bar or a plain backdrop, and goes on to the window's edges
// as it is, where the smoothed colours would fade a bar's edge. Measured once a frame, so that the margins'
// pixels each read one texel of it.
constexpr const char* RowsFragmentSource = R"(#version 300 es
precision mediump float;
const float Depth = 0.015;  // Of the picture's width or height, in from the side, that a spanning row keeps.
const float Same = 0.02;  // The greatest distance between colours that are taken as one.
uniform sampler2D picture;
uniform sampler2D sides;
uniform bool isSideBySide;
in vec2 uv;
out vec4 color;
vec4 across(float share) {
  return texture(picture, isSideBySide ? vec2(share, uv.y) : vec2(uv.y, share));
}
void main() {
  vec4 first = across(0.0), last = across(1.0);
  bool spans = distance(first, across(Depth)) < Same && distance(first, last) < Same &&
               distance(first, across(1.0 - Depth)) < Same;
  color = spans ? (uv.x < 0.5 ? first : last) : texture(sides, vec2(uv.x < 0.5 ? 0.25 : 0.75, uv.y));
}
)";

// Over the whole of the bound framebuffer's `area`, in its pixels from the bottom left; the scissor keeps the
// draw inside it.
void DrawQuad(GLuint framebuffer, Vector2Int size, const PixelRect& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  SetScissor(area);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void DrawQuad(GLuint framebuffer, Vector2Int size) { DrawQuad(framebuffer, size, {0, 0, size.x, size.y}); }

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
  glUseProgram(_copy);
  glUniform1i(glGetUniformLocation(_copy, "picture"), ImageUnit);
}

WindowCopy::~WindowCopy() {
  for (const GLuint program : {_copy, _margins.Id, _measure.Id, _rows.Id})
    if (program) glDeleteProgram(program);
}

void WindowCopy::Draw(const FlatSurface& picture, GLuint framebuffer, Vector2Int windowSize,
                      const PixelRect& place, std::span<const PixelRect> damage) {
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  glBindVertexArray(_layout);
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  const Vector2 size(windowSize);
  const Vector4 share(static_cast<float>(place.X) / size.x, static_cast<float>(place.Y) / size.y,
                      static_cast<float>(place.Width) / size.x, static_cast<float>(place.Height) / size.y);
  // The picture's own pixels are only copied; the margins' program, dearer a pixel, draws the margins alone.
  const PixelRect inside{place.X, windowSize.y - place.Y - place.Height, place.Width, place.Height};
  glUseProgram(_copy);
  glUniform4f(_place, share.x, share.y, share.z, share.w);
  if (!damage.empty()) {
    // Damage lies inside the picture and clear of its sides, so the margins stay as they are.
    for (const PixelRect& rect : damage) DrawQuad(framebuffer, windowSize, rect);
    return;
  }
  DrawQuad(framebuffer, windowSize, inside);

  const bool isSideBySide = place.Width < windowSize.x;
  if (!isSideBySide && place.Height >= windowSize.y) return;
  MeasureMargins(picture, isSideBySide, isSideBySide ? place.Height : place.Width);
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  Use(_margins, "window margins", CopyVertexSource, MarginFragmentSource);
  glUniform4f(_margins.Place, share.x, share.y, share.z, share.w);
  glUniform1i(_margins.IsSideBySide, isSideBySide ? 1 : 0);
  const PixelRect before = isSideBySide ? PixelRect{0, 0, inside.X, windowSize.y}
                                        : PixelRect{0, inside.Y + inside.Height, windowSize.x,
                                                    windowSize.y - inside.Y - inside.Height};
  const PixelRect after = isSideBySide ? PixelRect{inside.X + inside.Width, 0,
                                                   windowSize.x - inside.X - inside.Width, windowSize.y}
                                       : PixelRect{0, 0, windowSize.x, inside.Y};
  for (const PixelRect& margin : {before, after})
    if (!margin.IsEmpty()) DrawQuad(framebuffer, windowSize, margin);
}

void WindowCopy::Use(Program& program, std::string_view name, const char* vertexSource,
                     const char* fragmentSource) {
  if (!program.Id) {
    program.Id = _programs.Link(name, vertexSource, fragmentSource);
    program.Place = glGetUniformLocation(program.Id, "place");
    program.IsSideBySide = glGetUniformLocation(program.Id, "isSideBySide");
    glUseProgram(program.Id);
    glUniform1i(glGetUniformLocation(program.Id, "picture"), ImageUnit);
    // The margins read the rows, and the rows the sides, each in the same unit.
    for (const char* texture : {"rows", "sides"})
      if (const GLint at = glGetUniformLocation(program.Id, texture); at >= 0) glUniform1i(at, MaskUnit);
  }
  glUseProgram(program.Id);
}

void WindowCopy::MeasureMargins(const FlatSurface& picture, bool isSideBySide, int length) {
  if (!_sides) _sides.emplace(Vector2Int(2, SideSteps));
  if (!_marginRows || _marginRows->Size.y != length) _marginRows.emplace(Vector2Int(2, length));
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  // Each pass reads the one before it in the mask's unit, and the margins read the last.
  const auto pass = [&](Program& program, std::string_view name, const char* source,
                        const FlatSurface& into) {
    Use(program, name, MeasureVertexSource, source);
    glUniform1i(program.IsSideBySide, isSideBySide ? 1 : 0);
    DrawQuad(into.Framebuffer, into.Size);
    glActiveTexture(GL_TEXTURE0 + MaskUnit);
    glBindTexture(GL_TEXTURE_2D, into.Pixels);
    glActiveTexture(GL_TEXTURE0 + ImageUnit);
  };
  pass(_measure, "window sides", MeasureFragmentSource, *_sides);
  pass(_rows, "window rows", RowsFragmentSource, *_marginRows);
}

}  // namespace plumbay
