#include "modules/tournaments/ui/ui_types.h"

#include "engine/base/type_table.h"
#include "modules/tournaments/ui/list/inner_scroll_rect.h"
#include "modules/tournaments/ui/list/recycled_list_view.h"

namespace plumbay {

void RegisterTournamentsUiTypes() { RegisterTypes<ListItem, RecycledListView, InnerScrollRect>(); }

}  // namespace plumbay
