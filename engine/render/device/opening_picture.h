// Paints a window's opening picture with clears alone, a band of rows for each colour, because a software
// driver compiles each program at its first draw, and that would hold the picture up longer than all the rest
// of the start.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/window.h"

namespace plumbay {

// Into the bound context's framebuffer of that size, which is the window's: the gradient over `place`, the
// picture's rectangle from the top left, and its end colours above and below it. Rows take the colour at
// their centre, rounded to bytes, as when the gradient is drawn.
void PaintOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size, const PixelRect& place);

}  // namespace plumbay
