// A window's opening picture, made in two ways. Where the picture fills the window, its rows are copied onto
// the window from a texture, which needs no program: a software driver compiles each program at its first
// draw, and the copy that every frame uses would hold the first picture up by its compile, as would the
// driver's own program for a clear of part of a window, band by band. The kept picture, which the frames
// start from and which fills the window's margins otherwise, is painted as a texture.
#pragma once

#include "engine/render/device/surfaces.h"
#include "engine/render/window.h"

namespace plumbay {

// Over the whole surface, whose first row is its top. Rows take the colour at their centre, rounded to bytes,
// as when the gradient is drawn.
void PaintOpening(const OpeningPicture& picture, const FlatSurface& surface);
// The same rows into the framebuffer of `size`, whose first row is its bottom as a window's is. They go by
// way of a texture whose channels lie blue first where `isBlueFirst`, as a window's do with most drivers,
// which then copy them with no conversion. It leaves the framebuffer bound.
void CopyOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size, bool isBlueFirst);

}  // namespace plumbay
