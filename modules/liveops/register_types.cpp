/*
 * Registers the module's classes with the engine's type table in one call, after those of the
 * shared UI elements. The lists run from configuration and progress through the controller to the
 * components that packs bring, grouped roughly by screen. The grouping only helps the reader; what
 * matters is that a class appears in some list.
 */
#include "modules/liveops/register_types.h"

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/components/device_layout.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/map/map_controller.h"
#include "modules/liveops/ui/map/map_screen.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/ui/postcard/postcard_level_view.h"
#include "modules/liveops/ui/postcard/postcard_screen.h"
#include "modules/liveops/ui/postcard/postcard_stage_view.h"
#include "modules/liveops/ui/postcard/postcards_viewer.h"
#include "modules/liveops/ui/preview/level_preview.h"
#include "modules/liveops/ui/scene/particle_maker.h"
#include "modules/liveops/ui/scene/scene_markers.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/liveops/ui/themes/live_ops_theme_provider.h"
#include "modules/liveops/ui/themes/live_ops_themed_gradients.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

// A misspelt class fails to compile, but a forgotten one compiles and is simply not registered. A
// new component meant for the packs' templates therefore needs its header above and its name in a
// list below.
void RegisterLiveOpsTypes() {
  RegisterUiElementsTypes();
  RegisterTypes<LiveOpsConfig, LiveOpsEventConfig, LiveOpsSequence, LiveOpsEventProgress, MapProgress,
                LiveOpsPostcardLevelsProgress, LiveOpsCommonProgress>();
  // These two belong together, as the settings asset sits on the controller's template.
  // LiveOpsSettings has no include of its own here and arrives through another header.
  RegisterTypes<LiveOpsController, LiveOpsSettings>();
  // What the packs' templates and data assets may hold.
  RegisterTypes<LiveOpsBundleData, LiveOpsBannerData, LiveOpsBanner, LiveOpsBannerVcBase,
                LiveOpsBannerVcDefault, LiveOpsBannerButtonBase, LiveOpsBannerButtonDefault,
                LiveOpsBannerTimer>();
  // Parts shared by several screens. LiveOpsPopupDynamicConfigurator is here, while the finish,
  // reward and tutorial popups have their own configurators in the lists that follow.
  RegisterTypes<LiveOpsMultiTextButtonBase, LiveOpsMultiTextButtonTwoStates,
                LiveOpsMultiTextButtonThreeStates, LiveOpsSliderPage, LiveOpsPaginator, LiveOpsAwardView,
                LiveOpsRadialProgressBar, MirelTimer, LiveOpsPopupDynamicConfigurator,
                LiveOpsEventScreenBase>();
  RegisterTypes<EventFinishedPopUpVc, LiveOpsFinishPopupItemsScriptable, LiveOpsFinishLayoutBase,
                LiveOpsFinishLayoutEventIcon, LiveOpsFinishLayoutMedals,
                LiveOpsFinishPopupDynamicConfigurator>();
  RegisterTypes<EventRewardPopUpVc, LiveOpsRewardPopupPagesScriptable, LiveOpsSliderPageRewardBase,
                LiveOpsSliderPageRewardCounted, LiveOpsSliderPageRewardMedal, LiveOpsRewardsPagesViewer,
                LiveOpsRewardedPopupDynamicConfigurator>();
  RegisterTypes<LiveOpsEventTutorialPopUpVc, LiveOpsTutorialPages, LiveOpsTutorialPagesViewer,
                LiveOpsTutorialPopupDynamicConfigurator, LiveOpsTutorialPostcardStep1>();
  RegisterTypes<LiveOpsDeviceDependedRectTransform, LiveOpsDeviceSettingDependedBase,
                LiveOpsDeviceDependedLayoutElement, LayoutElementTopSafeArea>();
  // The whole map in one list, from its settings and nodes to the builder, the controller and the
  // screen itself.
  RegisterTypes<MapBuildSettings, MapVisualSettings, MapElementWithBackground, MapBottomObject,
                MapNodeBackgroundObject, MapNode, BadgeController, MapLevel, LockerController,
                CloudsController, MapStageBridge, MapBackgroundController, LiveOpsMapBuilder, MapController,
                LiveOpsMapScreenVc>();
  // The previews, the particle maker and the scene markers have no screen of their own and share
  // this list.
  RegisterTypes<LiveOpsLevelPreviewController, LiveOpsInPackPreviewController, ParticleMaker,
                LiveOpsDetectableComponent, Keeper>();
  RegisterTypes<PostcardScreenVc, PostcardPlayButton, LiveOpsPostcardScreenDynamicConfigurator,
                PostcardScreenSettings, LiveOpsPostcardGradient, PostcardsViewer, PostcardStageView,
                PostcardStageCounter, LiveOpsPostcardAnimationBase, LiveOpsPostcardAnimationMock,
                PostcardLevelView, PostcardLevelViewSettings>();
  // LiveOpsPostcardGradient is not missing here: it is registered with the postcard screen above,
  // and a second entry would register it twice.
  RegisterTypes<ThemeSettingLiveOps, LiveOpsThemedGradientBase, LiveOpsBannerGradient>();
}

}  // namespace plumbay
