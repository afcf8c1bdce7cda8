/*
 * Registers the component types of the tournament windows, list, banner, widget and debug window.
 * One function first calls the registration of the shared modules these types build on, then lists
 * its own types in groups by screen.
 */
#include "modules/tournaments/ui/ui_types.h"

#include "engine/base/type_table.h"
#include "engine/ui/register_types.h"
#include "modules/localization/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/tournaments/debug/vdm_window.h"
#include "modules/tournaments/ui/banner/tournaments_banner.h"
#include "modules/tournaments/ui/calibration/calibration_screen.h"
#include "modules/tournaments/ui/layout/tournaments_layout_components.h"
#include "modules/tournaments/ui/leaderboards/leaderboard_view.h"
#include "modules/tournaments/ui/leaderboards/leaderboards_screen_view.h"
#include "modules/tournaments/ui/leaderboards/widget_leaderboard_view.h"
#include "modules/tournaments/ui/list/inner_scroll_rect.h"
#include "modules/tournaments/ui/list/recycled_list_view.h"
#include "modules/tournaments/ui/popups/awards_pop_up.h"
#include "modules/tournaments/ui/popups/finish_pop_ups.h"
#include "modules/tournaments/ui/popups/tutorial_pop_up.h"
#include "modules/tournaments/ui/popups/tutorial_slides.h"
#include "modules/tournaments/ui/widget/tournaments_widget_controller.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

// A new component needs its header included above and its class named in one of the lists below.
void RegisterTournamentsUiTypes() {
  // The shared modules go first because the tournament types derive from or refer to theirs: a
  // tutorial page holds a LocalizedTextField, and the finish pop-ups derive from
  // AbstractWindowViewController.
  RegisterUiTypes();
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  RegisterTypes<ListItem, RecycledListView, InnerScrollRect>();
  RegisterTypes<PlayerAvatarView, LeaderboardPlayerEntryView, TournamentUsersInfoDataList, LeaderboardView,
                WidgetLeaderboardView>();
  RegisterTypes<TournamentsCalibrationScreenView, LazyImageSetterController, LazySpriteSetter>();
  RegisterTypes<LeaderboardsLayoutConfigurator, TournamentsLeaderboardsScreenView,
                TournamentsLeaderboardsModalScreenView>();
  // The text configurator is the base of the second type and stands before it.
  RegisterTypes<TutorialSlideTextConfigurator, TutorialSlideConfigurator>();
  RegisterTypes<TournamentsTutorialPopUpVc, TournamentsBanner, TournamentsBannerView,
                TournamentsBannerRoundView, TournamentBannerTimerSizeFitter>();
  // Only the concrete pop-ups are listed. FinishPopUpBase is an abstract template, and each
  // concrete class names its own instance of it, or of the paged base, through type.Base in
  // Describe.
  RegisterTypes<TournamentsNextTimePopUpVc, TournamentsCalibrationFinishedPopUpVc,
                TournamentsFinishedWithAward, TournamentsAwardPageView, TournamentsFinishedWithAwards>();
  RegisterTypes<WidgetCalibrationState, WidgetActiveState, WidgetAnimationState,
                TournamentsWidgetController>();
  RegisterTypes<TournamentsParticlesLayoutComponent, TournamentsSimpleLocalizedFont, ScalerPaginationElement,
                LeadebroardsDeviceSpecificComponent, TournamentsVdmWindow>();
}

}  // namespace plumbay
