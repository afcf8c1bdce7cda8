/*
 * Registers the types of the interface elements in one call. It first runs the register functions
 * for localization, themes and windows, then goes through lists of its own, grouped roughly by
 * area. A new type needs its declaration visible through the headers above and a place in one of
 * the lists.
 */
#include "modules/ui_elements/register_types.h"

#include "modules/localization/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/animations/dynamic_timer.h"
#include "modules/ui_elements/animations/loader_rotation_animation.h"
#include "modules/ui_elements/animations/mirel_popup_animation.h"
#include "modules/ui_elements/animations/particle_system_scale_setter.h"
#include "modules/ui_elements/device_specific/device_specific_component.h"
#include "modules/ui_elements/gradients/gradient_mesh_effects.h"
#include "modules/ui_elements/gradients/ui_gradient.h"
#include "modules/ui_elements/graphics/color_provider.h"
#include "modules/ui_elements/graphics/counter_badge.h"
#include "modules/ui_elements/graphics/multi_graphics_button.h"
#include "modules/ui_elements/graphics/raw_image_utils.h"
#include "modules/ui_elements/layout/center_rect_transform.h"
#include "modules/ui_elements/layout/percent_of_parent_height.h"
#include "modules/ui_elements/layout/resolution_depended.h"
#include "modules/ui_elements/layout/setup_main_camera_to_canvas.h"
#include "modules/ui_elements/me_window/me_window_view.h"
#include "modules/ui_elements/paged_popup/slided_pop_up.h"
#include "modules/ui_elements/progress/progress_bar_animation.h"
#include "modules/ui_elements/segmented_control/segmented_controls.h"
#include "modules/ui_elements/segmented_control/segmented_controls_v2.h"
#include "modules/ui_elements/toast/toast_controller.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"

namespace plumbay {

void RegisterUiElementsTypes() {
  // Elements listed below lean on these modules: TabBarButton reads its colours from ThemeManager
  // and starts a LocalizedTextField, and the segment counters ask the localization controller for
  // the digits to show.
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterWindowTypes();
  RegisterTypes<DeviceSpecificFloat, DeviceSpecificInt, DeviceSpecificVector2,
                DeviceSpecificGridLayoutSettings, DeviceSpecificLayoutElementSettings,
                DeviceSpecificLayoutGroupSettings, DeviceSpecificRectTransform,
                DeviceSpecificLayoutElementComponent, DeviceSpecificLayoutGroupComponent,
                DeviceSpecificRectTransformComponent>();
  // The spelling MirelThemesRadialGradientScriptable differs from its Themed neighbours, and has
  // to match the declared type.
  RegisterTypes<MirelGradientScriptable, MirelRadialGradientScriptable, MirelThemedGradientScriptable,
                MirelThemesRadialGradientScriptable, MirelGradientMeshEffect, MirelRadialGradientMeshEffect,
                MirelThemedGradientMeshEffect, MirelThemedRadialGradientMeshEffect, UIGradient>();
  RegisterTypes<CenterRectTransform, PercentOfParentHeight, SetupMainCameraToCanvas,
                UiElementsResolutionDependedLayoutElement, UiElementsResolutionDependedObject>();
  RegisterTypes<ColorProviderGraphic, CounterBadge, MultiGraphicsButton, RawImageUtils>();
  // The animation's target field is a Ref to RoundedProgressBar, so the two belong together. The
  // ring's header arrives through the animation's.
  RegisterTypes<ProgressBarAnimation, RoundedProgressBar, ToastController>();
  RegisterTypes<DynamicTimer, ParticleSystemScaleSetter, RendererMaterialFader>();
  RegisterTypes<LoaderRotationAnimation, MirelPopupAnimation>();
  // The tab bar has no header of its own in the list above, so its declarations come in through
  // one of the others. Removing an include that looks unrelated can therefore break this line.
  RegisterTypes<TabBarButton, TabBarController, MeWindowView, MeWindowLayoutConfigurator,
                MeWindowControlEmptySpace, MeWindowControlDefaultButton, MeWindowControlBigButton>();
  // Segment has no entry here, though both item types name it as their base in Describe.
  // SelectionMotion and SegmentedControlsColorSetup have none either: the controls hold them by
  // value as fields.
  RegisterTypes<SegmentedControls, SegmentedControlsItem, SegmentedControlsV2, SegmentedControlsV2Item,
                SegmentedControlsV2Badge, DragListener, SlidedPages>();
  RegisterTypes<LoadingScreen, MirelLoadingScreenView, MirelPopupView>();
}

}  // namespace plumbay
