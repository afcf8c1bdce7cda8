// Lets a component take a colour from an object without knowing what kind of object it is.
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace plumbay {

class IColorProvider {
 public:
  virtual ~IColorProvider() = default;
  virtual Color GetColor() const = 0;
};

// The colour of the graphic beside it; clear if there is none.
class ColorProviderGraphic : public Behaviour, public IColorProvider {
 public:
  Color GetColor() const override {
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    return graphic ? graphic->GetColor() : Color::Clear();
  }
};

}  // namespace plumbay
