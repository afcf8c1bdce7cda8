// A window's opening picture, made in two ways. Where the picture fills the window, the window is cleared to
// it band by band, which needs no program of the game's: a software driver compiles each program at its first
// draw, and the copy that every frame uses would hold the first picture up by its compile. The kept picture,
// which the frames start from and which fills the window's margins otherwise, is painted as a texture.
#pragma once

#include "engine/render/device/surfaces.h"
#include "engine/render/window.h"

namespace plumbay {

// Over the whole surface, whose first row is its top. Rows take the colour at their centre, rounded to bytes,
// as when the gradient is drawn.
void PaintOpening(const OpeningPicture& picture, const FlatSurface& surface);
// The same rows into the framebuffer of `size`, whose first row is its bottom as a window's is: one clear for
// each run of rows of one colour. It leaves the framebuffer bound.
void ClearToOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size);

}  // namespace plumbay
