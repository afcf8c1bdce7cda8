#include "modules/liveops/ui/popups/reward_popup.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {

void LiveOpsSliderPageRewardBase::Describe(TypeBuilder<LiveOpsSliderPageRewardBase>& type) {
  type.Base<LiveOpsSliderPage>();
}

void LiveOpsSliderPageRewardCounted::Describe(TypeBuilder<LiveOpsSliderPageRewardCounted>& type) {
  using Self = LiveOpsSliderPageRewardCounted;
  type.Base<LiveOpsSliderPageRewardBase>()
      .OptionalField("counterGO", &Self::_counterGO)
      .OptionalField("counterText", &Self::_counterText)
      .OptionalField("localizedFont", &Self::_localizedFont)
      .OptionalField("useCounter", &Self::_useCounter)
      .OptionalField("isCounterWithPlus", &Self::_isCounterWithPlus)
      .OptionalField("minWidth", &Self::_minWidth)
      .OptionalField("offsets", &Self::_offsets);
}

void LiveOpsSliderPageRewardMedal::Describe(TypeBuilder<LiveOpsSliderPageRewardMedal>& type) {
  type.Base<LiveOpsSliderPageRewardBase>().Field("award", &LiveOpsSliderPageRewardMedal::award);
}

void LiveOpsRewardPopupItemSetup::Describe(TypeBuilder<LiveOpsRewardPopupItemSetup>& type) {
  type.OptionalField("RewardType", &LiveOpsRewardPopupItemSetup::RewardType)
      .Field("Template", &LiveOpsRewardPopupItemSetup::Template);
}

void LiveOpsRewardPopupPagesScriptable::Describe(TypeBuilder<LiveOpsRewardPopupPagesScriptable>& type) {
  type.Base<Asset>().OptionalField("Items", &LiveOpsRewardPopupPagesScriptable::Items);
}

const LiveOpsRewardPopupItemSetup* LiveOpsRewardPopupPagesScriptable::GetTemplate(
    LiveOpsRewardType type) const {
  const auto found = std::ranges::find(Items, type, &LiveOpsRewardPopupItemSetup::RewardType);
  return found == Items.end() ? nullptr : &*found;
}

void LiveOpsRewardsPagesViewer::Describe(TypeBuilder<LiveOpsRewardsPagesViewer>& type) {
  type.Base<LiveOpsPagesViewerBase<LiveOpsSliderPageRewardBase>>();
}

void LiveOpsPagedPopupDynamicConfiguratorBase::Describe(
    TypeBuilder<LiveOpsPagedPopupDynamicConfiguratorBase>& type) {
  using Self = LiveOpsPagedPopupDynamicConfiguratorBase;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("titleRt", &Self::_titleRt)
      .OptionalField("viewerRt", &Self::_viewerRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("heightBeforeTitle", &Self::_heightBeforeTitle);
}

void LiveOpsRewardedPopupDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsRewardedPopupDynamicConfigurator>& type) {
  using Self = LiveOpsRewardedPopupDynamicConfigurator;
  type.Base<LiveOpsPagedPopupDynamicConfiguratorBase>()
      .OptionalField("constHeightWithPaginator", &Self::_constHeightWithPaginator)
      .OptionalField("constHeightWithoutPaginator", &Self::_constHeightWithoutPaginator)
      .OptionalField("offsetWithPaginator", &Self::_offsetWithPaginator)
      .OptionalField("offsetWithoutPaginator", &Self::_offsetWithoutPaginator);
}

void LiveOpsPagedPopupDynamicConfiguratorBase::ConfigureWidth(const WindowsManager* windows) {
  if (!windows || !windows->GetCanvas()) {
    _width = _maxWidth;
    return;
  }
  _width = std::min(_maxWidth, windows->Rectangle().Width() - 2 * _minIndent);
  _popupRt->SetSizeDelta({_width, _popupRt->SizeDelta().y});
}

void EventRewardPopUpVc::Describe(TypeBuilder<EventRewardPopUpVc>& type) {
  using Self = EventRewardPopUpVc;
  type.Base<LiveOpsPagedPopupBase>()
      .Field("dynamicConfigurator", &Self::_dynamicConfigurator)
      .Field("pagesViewer", &Self::_pagesViewer);
}

void EventRewardPopUpVc::OnLastPageButton() {
  SoundClick();
  LiveOpsAnalytics::LiveopsPopupClose(_settings.EventName, _settings.EventId,
                                      LiveOpsAnalytics::PopupType::g_event_reward,
                                      LiveOpsAnalytics::CloseAction::claim, _settings.SegmentId);
  _manager->Open<LiveOpsEventScreenBase>(
      EventScreenSettings{.OpenPlacement = LiveOpsScreenPlacement::RewardPopup});
  if (_settings.OnCloseCallback) _settings.OnCloseCallback();
}

}  // namespace plumbay
