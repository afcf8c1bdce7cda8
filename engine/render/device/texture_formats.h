// What each texture format is called, how large it is, and its number in OpenGL.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace plumbay {

struct TextureFormatInfo {
  std::string_view Name;
  int BlockWidth;
  int BlockHeight;
  int BlockBytes;
  unsigned GlFormat;
  std::string_view Extension;  // Empty where every driver has the format.
};

const TextureFormatInfo& InfoOf(TextureFormat format);

}  // namespace plumbay
