/*
 * Registers the font and text types, after the render types and font loaders.
 */
#include "engine/text/register_types.h"

#include "engine/render/register_types.h"
#include "engine/text/text_3d.h"

namespace plumbay {

void RegisterTextTypes() {
  RegisterRenderTypes();
  Font::RegisterLoaders();
  RegisterTypes<Font, Text3D>();
}

}  // namespace plumbay
