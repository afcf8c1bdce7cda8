// SDL_image, opened when the first picture is decoded or encoded rather than with the program: it brings the
// libraries of every format it knows, while the game decodes no picture before its first frame. The fields
// are named after the library's functions, less their prefix. Private to this library.
#pragma once

#include <SDL_image.h>

namespace plumbay {

struct ImageLibrary {
  // The soname of SDL_image 2.
  static constexpr const char* Soname = "libSDL2_image-2.0.so.0";

  decltype(&IMG_LoadPNG_RW) LoadPNG_RW;
  decltype(&IMG_LoadJPG_RW) LoadJPG_RW;
  decltype(&IMG_SavePNG_RW) SavePNG_RW;
};

// Opens the library on the first call, from any thread; throws if it or one of its functions is missing.
const ImageLibrary& OpenImageLibrary();

}  // namespace plumbay
