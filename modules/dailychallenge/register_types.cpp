/*
 * Registers the module's types with the type table in one call. RegisterDailyChallengeTypes first
 * runs the registration of two other modules, themes and UI elements, and then hands its own types
 * to RegisterTypes as one list of template arguments. The list is fixed when the code is built and
 * nothing here adds to it at run time, so a new type needs both its header among the includes and
 * its name in the list.
 */
#include "modules/dailychallenge/register_types.h"

#include "engine/base/type_table.h"
#include "modules/dailychallenge/settings/daily_challenge_number_sprites.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/dailychallenge/ui/daily_challenge_banner.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_image.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_window.h"
#include "modules/dailychallenge/ui/daily_challenge_drag_listener.h"
#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"
#include "modules/dailychallenge/ui/daily_challenge_tutorial_window.h"
#include "modules/dailychallenge/ui/layout/daily_challenge_layout_helpers.h"
#include "modules/dailychallenge/ui/layout/daily_challenge_win_screen_layout.h"
#include "modules/dailychallenge/ui/layout/serialized_values.h"
#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"
#include "modules/dailychallenge/ui/popup_default_animation.h"
#include "modules/dailychallenge/widgets/daily_challenge_moving_object.h"
#include "modules/dailychallenge/widgets/daily_challenge_rotating_script.h"
#include "modules/themes/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void RegisterDailyChallengeTypes() {
  // This call and the next stand before the module's own list, so the registration of themes and
  // UI elements has run by the time RegisterTypes is reached. Code that calls this function gets
  // those two modules registered along with it.
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  // The names are template arguments, so one that is misspelt or not declared stops the build
  // instead of failing at run time. The stored records, such as DailyChallengeCommonData and
  // CacheManagerData, have a Describe function too but are not named in this list.
  RegisterTypes<
      ThemeSettingsDaily, DailyChallengeSettings, DailyChallengeSoundSettings,
      DailyChallengeProgressBarScriptableSettings, DailyChallengeTutorialPages, DailyChallengeMovingObject,
      DailyChallengeRotatingScript, DailyChallengeCalendarDayAbstractBehaviour,
      DailyChallengeCalendarDayStarBehaviour, DailyChallengeCalendarDayImageBehaviour,
      DailyChallengeCalendarDayProgressBar, DailyChallengeCalendarDayShortBehaviour,
      DailyChallengeCalendarMonthInfo, DailyChallengeCalendarLayoutGroupSpacesController,
      DailyChallengeObjectStateController, DailyChallengeCalendarWindow, DailyChallengeTutorialWindow,
      DailyChallengeGameResultScreen, DailyChallengeWinScreen, DailyChallengeImageWinScreen,
      DailyChallengeLoseScreen, DailyChallengeDragListener, RecyclingCellView,
      DailyChallengeRecyclingScroller, DailyChallengeAbstractScrollElement, DailyChallengeScrollController,
      DailyChallengeAbstractScrollRowElement, DailyChallengeScrollRow, DailyChallengeCalendarMonthBehaviour,
      DailyChallengeAbstractBanner, DailyChallengeBannerController, DailyChallengeCupImage,
      DailyChallengeCupWindow, PopupDefaultAnimation, SerializedFloat, SerializedInt, SerializedVector2,
      SerializedGridLayoutSettings, SerializedLayoutElementSettings, SerializedLayoutGroupSettings,
      SerializedRectTransform, SerializedLayoutElementComponent, SerializedLayoutGroupComponent,
      SerializedRectTransformComponent, DailyChallengeResolutionDependedObject, DailyChallengeRectDuplication,
      DailyChallengeWinScreenDynamicEmptySpace, DailyChallengeWinScreenWidgetsDependentLayoutElement,
      DailyChallengePlayButtonAbstractContent, DailyChallengePlayButtonTestContent,
      DailyChallengePlayButtonContentSettings, DailyChallengePlayButton, DailyChallengeNumberSprites>();
}

}  // namespace plumbay
