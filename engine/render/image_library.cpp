/*
 * Looks up the three SDL_image functions that read PNG and JPEG and write PNG once the shared
 * library is open, and turns a null result into an exception for the caller.
 */
#include "engine/render/image_library.h"

#include <stdexcept>

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

bool Fill(const SystemLibrary& library, ImageLibrary& image) {
  return library.Find("IMG_LoadPNG_RW", image.LoadPNG_RW) &&
         library.Find("IMG_LoadJPG_RW", image.LoadJPG_RW) && library.Find("IMG_SavePNG_RW", image.SavePNG_RW);
}

}  // namespace

const ImageLibrary& OpenImageLibrary() {
  const ImageLibrary* image = OpenSystemLibrary<ImageLibrary, Fill>();
  if (!image) throw std::runtime_error("the image library (SDL_image) cannot be loaded");
  return *image;
}

}  // namespace plumbay
