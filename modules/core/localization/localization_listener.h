// How a module learns the player's language without knowing who keeps the texts.
#pragma once

#include <string>

#include "engine/base/event.h"

namespace plumbay {

class ILocalizationListener : public virtual Tracked {
 public:
  virtual std::string GetLanguageCode() const = 0;
  virtual std::string GetDefaultLanguageCode() const = 0;
  // Whether texts must go through ArabicSupport before they are shown.
  virtual bool IsArabic() const = 0;

  // With the new language code.
  Event<const std::string&> LocalizationChanged;
};

}  // namespace plumbay
