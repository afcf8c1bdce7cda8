#include "engine/render/device/window_copy.h"

#include "engine/render/device/shader_program.h"

namespace plumbay {
namespace {

// Four corners from the vertex number, as a strip. The picture's first row is its top, and the window's is
// its bottom.
constexpr const char* VertexSource = R"(#version 300 es
uniform vec4 corners;  // Left, bottom, right and top, from -1 to 1.
out vec2 uv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  uv = vec2(corner.x, 1.0 - corner.y);
  gl_Position = vec4(mix(corners.xy, corners.zw, corner), 0.0, 1.0);
}
)";
constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); }
)";

}  // namespace

WindowCopy::WindowCopy(ProgramCache& programs)
    : _program(programs.Link("window copy", VertexSource, FragmentSource)) {
  _corners = glGetUniformLocation(_program, "corners");
  glUseProgram(_program);
  glUniform1i(glGetUniformLocation(_program, "picture"), ImageUnit);
}

WindowCopy::~WindowCopy() { glDeleteProgram(_program); }

void WindowCopy::Draw(const FlatSurface& picture, Vector2Int windowSize, const PixelRect& place) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
  SetScissor({0, 0, windowSize.x, windowSize.y});
  if (picture.Size != windowSize) ClearSurface(GL_COLOR_BUFFER_BIT, Color::Black());
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);

  const Vector2 size(windowSize);
  const Vector2 topLeft = Vector2(place.X, place.Y) / size;
  const Vector2 bottomRight = Vector2(place.X + place.Width, place.Y + place.Height) / size;
  glUseProgram(_program);
  glUniform4f(_corners, topLeft.x * 2 - 1, 1 - bottomRight.y * 2, bottomRight.x * 2 - 1, 1 - topLeft.y * 2);
  glBindTexture(GL_TEXTURE_2D, picture.Pixels);
  glBindVertexArray(_layout);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace plumbay
