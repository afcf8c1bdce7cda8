/*
 * Reads a font from the shipped fonts folder into a new face each call.
 */
#pragma once

#include <string>

#include "engine/text/font_face.h"

namespace plumbay {

inline std::shared_ptr<const FontFace> ShippedFace(const std::string& file) {
  return std::make_shared<FontFace>(ReadFile(ShippedFolder() / "fonts" / file).value());
}

}  // namespace plumbay
