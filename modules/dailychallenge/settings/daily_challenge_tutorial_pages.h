// The pages of the daily challenge's tutorial pop-up: a paged pop-up's pages, as an asset of its own so that
// the module's settings can name it.
#pragma once

#include "modules/ui_elements/paged_popup/slided_pop_up.h"

namespace plumbay {

class DailyChallengeTutorialPages : public SlidedPages {
 public:
  static void Describe(TypeBuilder<DailyChallengeTutorialPages>& type) { type.Base<SlidedPages>(); }
};

}  // namespace plumbay
