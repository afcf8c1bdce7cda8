// Puts the kept picture of the screen into the window by drawing it. A software driver blits by building
// shaders of its own, which holds up the first frame by tens of milliseconds; a draw with this small shader
// costs a fraction of that.
//
// Where the window is longer or wider than any screen the game lays itself out for, the picture's backdrop
// goes on to the window's edges: each margin takes the colours along the picture's side, smoothed so that a
// spark or a ray that touches the side does not run across the margin as a streak, and blended from the
// picture's own edge so that no seam shows. A row that spans the picture, the same at both its sides, such as
// a bar, goes on as it is.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/device/gl_object.h"
#include "engine/render/device/program_cache.h"
#include "engine/render/device/surfaces.h"

namespace plumbay {

// The rectangles of the window, in pixels from its bottom left corner, that show what changed in the
// rectangles of the picture at `place`; none where the whole window is better copied: when much has changed,
// or a change comes close enough to a side of the picture to change the margins that carry it on.
std::vector<PixelRect> WindowDamage(std::span<const PixelRect> changed, Vector2Int windowSize,
                                    const PixelRect& place);

class WindowCopy {
 public:
  // Throws std::runtime_error if the driver refuses a shader.
  explicit WindowCopy(ProgramCache& programs);
  WindowCopy(const WindowCopy&) = delete;
  WindowCopy& operator=(const WindowCopy&) = delete;
  ~WindowCopy();

  // Into a framebuffer of the window's size (0: the window's own), at `place` in pixels from its top left
  // corner, with the margins round it filled; or, with damage from WindowDamage, only those rectangles of a
  // framebuffer that holds the last copy. It leaves its program, arrays and switches behind, which the
  // painter sets again for each batch.
  void Draw(const FlatSurface& picture, GLuint framebuffer, Vector2Int windowSize, const PixelRect& place,
            std::span<const PixelRect> damage = {});

 private:
  struct Program {
    GLuint Id = 0;  // Linked when first used.
    GLint Place = -1;
    GLint IsSideBySide = -1;
  };

  // Binds the program, linking it first if need be.
  void Use(Program& program, std::string_view name, const char* vertexSource, const char* fragmentSource);
  // Into `_sides`: for the two sides that have margins, the smoothed colours along them; and from those into
  // `_marginRows`, what each of the picture's `length` rows or columns takes on in its margins.
  void MeasureMargins(const FlatSurface& picture, bool isSideBySide, int length);

  ProgramCache& _programs;
  GLuint _copy;
  GLint _place;
  Program _margins;  // Each of these is linked when a window first has margins.
  Program _measure;
  Program _rows;
  std::optional<FlatSurface> _sides;
  std::optional<FlatSurface> _marginRows;
  GlVertexArray _layout;
};

}  // namespace plumbay
