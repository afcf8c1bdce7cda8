#pragma once

namespace plumbay {

// Cameras, renderers, particles, colliders, materials and meshes, and the loaders of PNG and JPEG files.
void RegisterRenderTypes();

}  // namespace plumbay
