/*
 * Registers the component types of the awards screen in one call, after those of the libraries for
 * windows, localization, themes and elements, going in groups from the scroller and the rows up to
 * the tabs and the whole screen.
 */
#include "modules/awards/ui/register_types.h"

#include "engine/base/type_table.h"
#include "modules/awards/ui/award_rows.h"
#include "modules/awards/ui/awards_screen.h"
#include "modules/awards/ui/awards_tabs.h"
#include "modules/awards/ui/empty_rows.h"
#include "modules/awards/ui/pages_viewer.h"
#include "modules/awards/ui/palette.h"
#include "modules/awards/ui/scroller.h"
#include "modules/awards/ui/tabs_viewer.h"
#include "modules/localization/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void RegisterAwardsUiTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  // MirelScrollRectV2 stands ahead of MirelScrollV2, which names it as its base in Describe.
  RegisterTypes<AScrollerRowItem, MirelScrollRectV2, MirelScrollV2, AwardsDragListener, PagesViewer>();
  RegisterTypes<ThemeSettingAwards, ThemedColorAwards>();
  RegisterTypes<AwardSkeletonAbstract, AwardSkeletonMainIcon, AwardSkeletonMainIconEvent, AwardSkeletonTexts,
                SkeletonsCellController>();
  RegisterTypes<AwardsCellAbstract, ChallengeCellView, EventCellView, AwardsProgressBar, AwardsRowAbstract,
                ChallengeRowView, EventRowView, AwardsTabHeaderRow, AwardsTabSpaceRow>();
  // Here too the shared base, CentralBlockRow, comes before the two rows that derive from it.
  RegisterTypes<CentralBlockRow, EmptyRowView, RetryRowView>();
  RegisterTypes<AwardsTabAbstract, AwardsTabChallenges, AwardsTabEvents>();
  RegisterTypes<AwardsTabsViewerBase, AwardsTabsViewer, AwardsTabsViewerInnerTablet>();
  RegisterTypes<AwardsHeaderPanel, AwardsWindowContentBase, AwardsWindowContent,
                AwardsWindowContentInnerTablet, AwardsScreenVc>();
}

}  // namespace plumbay
