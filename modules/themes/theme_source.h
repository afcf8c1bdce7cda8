// Anything that answers theme keys. An empty answer sends the question on to the next source.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/type_info.h"

namespace plumbay {

class Sprite;

struct ThemeDataSprite {
  static void Describe(TypeBuilder<ThemeDataSprite>& type);

  Ref<Sprite> Value;        // May be empty: the theme then asks for no sprite.
  float PPUMultiplier = 1;  // The image's pixels-per-unit multiplier.
};

class IThemeSource {
 public:
  virtual ~IThemeSource() = default;

  virtual std::optional<Color> GetColor(std::string_view key) const = 0;
  virtual std::optional<ThemeDataSprite> GetSpriteExtended(std::string_view key) const = 0;
  virtual std::optional<bool> GetState(std::string_view key) const = 0;
};

// One of the three questions, so that an order of asking is written once for all of them.
template <class T>
using ThemeLookup = std::optional<T> (IThemeSource::*)(std::string_view) const;

// A module's own source, asked for what the catalogue lacks.
class IThemeProvider : public IThemeSource, public virtual Tracked {
 public:
  virtual void ThemeChanged(const std::string& themeName) = 0;
};

}  // namespace plumbay
