// Where text components get the font of their style.
#pragma once

#include "engine/base/event.h"
#include "modules/localization/fonts/font_file.h"

namespace plumbay {

class FontsControllerBase : public virtual Tracked {
 public:
  // Empty until a FontsController has been initialised.
  static Ref<FontsControllerBase> Instance();
  static void SetInstance(Ref<FontsControllerBase> controller);

  // Null if the current fonts lack the style. Good until FontsUpdated is raised.
  virtual const ITextFont* GetFont(ProjectFontStyle style) const = 0;

  Event<> FontsUpdated;

 protected:
  virtual void InvokeFontsUpdated() { FontsUpdated(); }
};

}  // namespace plumbay
