// Fills a window's kept picture with its opening picture, so that the window shows it by the copy that every
// frame uses: a software driver compiles each program at its first draw, and the copy's is then compiled
// once, for the opening and the frames alike, rather than a program of the opening's own.
#pragma once

#include "engine/render/device/surfaces.h"
#include "engine/render/window.h"

namespace plumbay {

// Over the whole surface, whose first row is its top. Rows take the colour at their centre, rounded to bytes,
// as when the gradient is drawn.
void PaintOpening(const OpeningPicture& picture, const FlatSurface& surface);

}  // namespace plumbay
