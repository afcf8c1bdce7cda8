// The text of the shaders; ShaderProgram puts a variant's switches before it. Textures, targets and results
// are premultiplied by alpha; colours from outside are not.
#pragma once

namespace plumbay {

// Locations 0 to 4 must follow the order of VertexAttribute. The tint goes out with straight
// alpha; the fragment shader premultiplies it. In the lit variant `_BlendValue` moves the colour
// from `_Color` at 0 to `_BlendColor` at 1, while the alpha stays that of `_Color`. `normal` and
// `shape` are declared under the same switches as in the fragment shader, and `shape` is flat in
// both: a mismatch fails the link. A flat value is not interpolated, so the vertices of a shape
// should carry the same one.
inline constexpr const char* VertexShaderSource = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexTint;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexShape;
layout(location = 4) in vec3 vertexNormal;

uniform mat4 toClip;
uniform mat3 normalToView;
uniform vec4 bodyColor, _Color, _BlendColor;
uniform float _BlendValue;

out vec4 tint;
out vec2 uv;
#if LIT
out vec3 normal;
#elif DISTANCE_FIELD || ROUNDED_BOX
flat out vec4 shape;
#endif

void main() {
  gl_Position = toClip * vec4(position, 1);
  uv = vertexUv;
  tint = vertexTint * bodyColor;
#if LIT
  tint *= vec4(mix(_Color.rgb, _BlendColor.rgb, _BlendValue), _Color.a);
  normal = normalToView * vertexNormal;
#else
  tint *= _Color;
#endif
#if DISTANCE_FIELD || ROUNDED_BOX
  shape = vertexShape;
#endif
}
)glsl";

inline constexpr const char* FragmentShaderSource = R"glsl(
in vec4 tint;
in vec2 uv;
out vec4 result;

uniform highp sampler2D image;
uniform lowp sampler2D mask;

vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 imageAt(vec2 at) {
#if !TEXTURED
  return vec4(1);
#elif STRAIGHT_ALPHA
  return premultiplied(texture(image, at));
#else
  // The bias takes the sharper of two mipmap levels, which is also cheaper than blending them.
  return texture(image, at, MIPMAP_BIAS);
#endif
}

// How far `at` moves from one pixel to the next.
float perPixel(vec2 at) { return sqrt(0.5 * (dot(dFdx(at), dFdx(at)) + dot(dFdy(at), dFdy(at)))); }

// Negative inside.
float boxDistance(vec2 at, vec2 halfSize, float radius) {
  radius = min(radius, min(halfSize.x, halfSize.y));
  vec2 beyond = abs(at) - halfSize + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float coverage(float inside, float width) { return clamp(inside / max(width, 1e-6) + 0.5, 0.0, 1.0); }

#if LIT
in vec3 normal;
uniform vec4 symbolColor;
uniform float _Gloss;

// The light travels with the viewer, so tiles look the same however the board is turned.
const vec3 toLight = vec3(-0.33, 0.67, -0.665);
const vec3 glintNormal = vec3(-0.24, 0.06, -0.969);

vec4 shade() {
  vec3 color = tint.rgb;
#if TEXTURED
  // A body without a symbol comes with a clear symbol colour: plain and printed bodies share this program, since
  // a link costs memory, and the branch spares plain ones the look-up.
  if (symbolColor.a > 0.0) {
    vec2 fromMiddle = abs(uv - 0.5);
    vec4 symbol = imageAt(uv) * premultiplied(symbolColor) * step(max(fromMiddle.x, fromMiddle.y), 0.5);
    color = color * (1.0 - symbol.a) + symbol.rgb;
  }
#endif
  vec3 facing = normalize(normal);
  // Light wraps round the body, and shade deepens a colour rather than greying it.
  float light = smoothstep(-1.15, 0.85, dot(facing, toLight));
  // A darker rim sets a tile off from one of the same colour behind it.
  light *= smoothstep(-0.5, 0.6, -facing.z);
  color *= mix(0.28 + 0.36 * color, vec3(1), light);
  float glint = max(dot(facing, glintNormal), 0.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  return premultiplied(vec4(mix(color, vec3(1), glint * _Gloss), tint.a));
}

#elif DISTANCE_FIELD
flat in vec4 shape;
uniform vec4 _OutlineColor, _UnderlayColor;
uniform float _Dilate, _Softness, _OutlineWidth;
uniform float _UnderlayDilate, _UnderlaySoftness, _UnderlayOffsetX, _UnderlayOffsetY;

vec4 shade() {
  float edge = 0.5 - _Dilate - shape.x;
  float inside = texture(image, uv).a - edge;
  // Taken from the scale, not from the field's slope, which is flat along the middle of a thin stroke.
  vec2 texels = vec2(textureSize(image, 0));
  float pixel = perPixel(uv * texels) * shape.y;
  if (shape.y == 0.0) pixel = length(vec2(dFdx(inside), dFdy(inside)));
  vec4 color = vec4(tint.rgb, 1) * coverage(inside, pixel + 2.0 * _Softness);
  // Plain and outlined text share this program: a link costs memory, and these steps add nothing to plain text.
  if (_OutlineWidth > 0.0) {
    float outline = coverage(inside + _OutlineWidth, pixel + 2.0 * _Softness);
    color += premultiplied(_OutlineColor) * max(outline - color.a, 0.0);
  }
  if (_UnderlayColor.a > 0.0) {
    float below = texture(image, uv - vec2(_UnderlayOffsetX, -_UnderlayOffsetY) / texels).a - edge;
    float shadow = coverage(below + _OutlineWidth + _UnderlayDilate, pixel + 2.0 * _UnderlaySoftness);
    color += premultiplied(_UnderlayColor) * shadow * (1.0 - color.a);
  }
  return color * tint.a;
}

#elif ROUNDED_BOX || PROGRESS_BAR
uniform vec4 _HighlightColor;
uniform float _FillAmount, _HighlightPosition, _AspectRatio;
const float bandReach = 0.3;

vec4 progressBar() {
  // In widths of the bar. The filled part is a whole capsule that slides in from the left.
  vec2 at = (uv - 0.5) * vec2(1, _AspectRatio);
  vec2 halfSize = vec2(0.5, 0.5 * _AspectRatio);
  float outside = max(boxDistance(at, halfSize, 1.0), boxDistance(at + vec2(1.0 - _FillAmount, 0), halfSize, 1.0));
  float band = 1.0 - smoothstep(0.0, bandReach, abs(uv.x - _HighlightPosition));
  vec4 color = imageAt(uv) * premultiplied(tint);
  color.rgb = mix(color.rgb, _HighlightColor.rgb * color.a, band * _HighlightColor.a);
  return color * coverage(-outside, perPixel(at)) * step(1e-6, _FillAmount);
}

#if ROUNDED_BOX
flat in vec4 shape;
// Progress bars without a picture share this program, since a link costs memory.
uniform bool isProgressBar;

vec4 shade() {
  if (isProgressBar) return progressBar();
  float inside = -boxDistance(uv, shape.xy, shape.z);
  float pixel = perPixel(uv);
  float opacity = coverage(inside, pixel);
  if (shape.w > 0.0) opacity -= coverage(inside - shape.w, pixel);
  if (shape.w < 0.0) opacity = smoothstep(shape.w, -shape.w, inside);
  return premultiplied(tint) * opacity;
}
#else
vec4 shade() { return progressBar(); }
#endif

#else
vec4 shade() { return imageAt(uv) * premultiplied(tint); }
#endif

void main() {
  result = shade();
#if MASKED
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
)glsl";

}  // namespace plumbay
