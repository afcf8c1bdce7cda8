// The smaller levels of a mipmapped texture, made here rather than by glGenerateMipmap: a software driver
// compiles and runs shaders for that, which costs it tens of milliseconds a texture, and the first frame of a
// screen shows many textures at once.
#pragma once

#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/render/image_file.h"

namespace plumbay {

// Each colour times its opacity, as the device keeps them: filtering straight alpha would bleed the colour of
// invisible pixels into the edges. Four bytes a pixel.
void Premultiply(Bytes& rgba);

// The next level down: each side halved, rounded down but at least 1, and each pixel the rounded mean of the
// 2 × 2 it covers. Of an odd side, the last row or column is left out, as OpenGL allows. `pixels` are tightly
// packed rows of `channels` bytes a pixel.
Bytes HalvedImage(ByteSpan pixels, Vector2Int size, int channels);

// The levels below `base` down to one pixel, each halved from the one above it: those from level `firstKept`
// on, or from level 1 if that is less.
std::vector<Bytes> SmallerLevels(ByteSpan base, Vector2Int size, int channels, int firstKept);

// Halved until no side is longer than `longest`, in premultiplied colours, so that transparent pixels do not
// darken the edges of what they surround. Its colours are not premultiplied, before or after.
Bitmap ShrunkImage(Bitmap bitmap, int longest);

// Added to the level of detail that the pictures are sampled at, so that the nearer level is the sharper one
// more often: the shaders take it too.
inline constexpr float MipmapBias = -0.4f;

// How many of a texture's finest levels a screen that shows `pixelsPerPoint` of its pixels for each point of
// the virtual screen never samples. Pictures are made for the virtual screen, so a texel covers at most a
// point, and with the nearest level chosen after the bias, level L is sampled wherever a texel covers more
// than 2^-(L+0.5-MipmapBias) pixels.
int UnsampledLevels(float pixelsPerPoint);

}  // namespace plumbay
