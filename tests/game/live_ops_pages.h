// What the whole-game tests of live-ops watch on the event's info pages.
#pragma once

#include "tools/drive/driver.h"

namespace plumbay {

// Watches a whole loop of the pointing hand on the shown first page: how far its lowest edge stays above the
// top of the page's words, in screen pixels; below 0 it passes over them.
float HandClearanceOverTheWords(Driver& player);

}  // namespace plumbay
