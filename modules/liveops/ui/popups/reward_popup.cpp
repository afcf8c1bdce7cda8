/*
 * Shows an event's rewards as pages and fits the popup's body around them. Open stores the
 * settings and fixes the width; ShowLogic then has the viewer build the pages, starts the strip on
 * the wanted page and sets the height from the title and the tallest page. The viewer picks each
 * page's template by reward type from the event's pages asset and holds that asset until
 * ClearPages. The last page's button reports the claim, opens the event screen and runs the
 * caller's callback.
 */
#include "modules/liveops/ui/popups/reward_popup.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/event/event_resources_manager.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/localization/live_ops_localization.h"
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
  // A page may come without a badge, text or font, so OnShow checks each reference before using
  // it.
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
  // OnShow and OnHide use the award unchecked, so a medal template has to have it set.
  type.Base<LiveOpsSliderPageRewardBase>().Field("award", &LiveOpsSliderPageRewardMedal::award);
}

// The reward's id is the award's.
void LiveOpsSliderPageRewardMedal::OnShow() { award->Show(RewardItem.Id); }

void LiveOpsSliderPageRewardMedal::OnHide() { award->Hide(); }

void LiveOpsRewardPopupItemSetup::Describe(TypeBuilder<LiveOpsRewardPopupItemSetup>& type) {
  type.OptionalField("RewardType", &LiveOpsRewardPopupItemSetup::RewardType)
      .Field("Template", &LiveOpsRewardPopupItemSetup::Template);
}

void LiveOpsRewardPopupPagesScriptable::Describe(TypeBuilder<LiveOpsRewardPopupPagesScriptable>& type) {
  type.Base<Asset>().OptionalField("Items", &LiveOpsRewardPopupPagesScriptable::Items);
}

// The pointer leads into Items, so it is good only while the asset lives and the list is
// unchanged. When a type is listed twice, the earlier entry wins.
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

// The item is stored first because the OnShow overrides read it, and the height is taken last
// because OnShow may change what the page contains.
float LiveOpsSliderPageRewardBase::ShowAndGetHeight(const LiveOpsRewardItem_v3& item) {
  RewardItem = item;
  OnShow();
  return LiveOpsSliderPage::ShowAndGetHeight();
}

void LiveOpsSliderPageRewardCounted::OnShow() {
  if (!_counterGO) return;
  // A template can carry a badge that its page does not use; it is switched off here so that it
  // does not show its placeholder content.
  if (!_useCounter || !_counterText) {
    _counterGO->Owner().SetActive(false);
    return;
  }
  _counterText->SetText(LiveOpsLocalization::FormatCounterWithFix(_isCounterWithPlus, RewardItem.Data));
  _counterGO->Owner().SetActive(true);
  // The font has to be in place before PreferredWidth is read below, or the badge would be sized
  // for other glyphs.
  if (_localizedFont) _localizedFont->UpdateFonts();
  // The badge grows with its text but keeps a minimum. With the default 38 and 16, a text 12 wide
  // gives 28 and so 38, while one 40 wide gives 56. The height stays as it was.
  _counterGO->SetSizeDelta(
      {std::max(_minWidth, _counterText->PreferredWidth() + _offsets), _counterGO->SizeDelta().y});
}

float LiveOpsRewardsPagesViewer::ShowPages(const std::vector<LiveOpsRewardItem_v3>& rewards,
                                           const Ref<LiveOpsController>& controller, float pageWidth) {
  // Clearing comes before _settings is overwritten, since otherwise the previous asset would never
  // reach Unload.
  ClearPages();
  const std::optional<LiveOpsEventResourcesManager> resources =
      controller ? controller->CurrentEventResources() : std::nullopt;
  // Without a controller or resources this stays null, and GetPageTemplate then returns null for
  // every index.
  _settings = resources ? resources->GetRewardsPopupSettings() : nullptr;
  _items = rewards;
  PrepareViewer(static_cast<int>(_items.size()), pageWidth);
  // Both _settings and _items must be filled by now, because the overrides that give a page its
  // template and height read them.
  CreatePages();
  return Height();
}

Ref<LiveOpsSliderPageRewardBase> LiveOpsRewardsPagesViewer::GetPageTemplate(int index) {
  if (!_settings || index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
  const LiveOpsRewardPopupItemSetup* setup =
      _settings->GetTemplate(_items[static_cast<std::size_t>(index)].Type);
  return setup ? setup->Template.Load() : nullptr;
}

float LiveOpsRewardsPagesViewer::ShowAndGetPageHeight(LiveOpsSliderPageRewardBase& page, int index) {
  // The index is a position in the rewards list. A wrong one throws from at(), whereas
  // GetPageTemplate answers it with null.
  return page.ShowAndGetHeight(_items.at(static_cast<std::size_t>(index)));
}

void LiveOpsRewardsPagesViewer::ClearPageAction(const Ref<LiveOpsSliderPageRewardBase>& page) {
  if (!page) return;
  // Hiding before destroying lets the page undo what it showed; a medal page hides its award view
  // here.
  page->Hide();
  page->Owner().Destroy();
}

void LiveOpsRewardsPagesViewer::ClearPages() {
  // The pages go first, as they were made from the templates of the asset that is unloaded next.
  LiveOpsPagesViewerBase::ClearPages();
  // The exchange leaves _settings null, so a repeated call, such as AfterHide followed by the next
  // ShowPages, does not unload the asset twice.
  if (const Ref<LiveOpsRewardPopupPagesScriptable> settings = std::exchange(_settings, nullptr)) {
    LiveOpsEventResourcesManager::Unload(*settings);
  }
}

void LiveOpsRewardedPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight,
                                                              bool withPaginator) {
  if (_titleRt) _titleRt->SetSizeDelta({_titleRt->SizeDelta().x, titleHeight});
  if (_viewerRt) {
    // The viewer's top edge sits below the title: 20 before the title and a title of 30 give -50.
    _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(_heightBeforeTitle + titleHeight)});
    _viewerRt->SetOffsetMin(
        {_viewerRt->OffsetMin().x, withPaginator ? _offsetWithPaginator : _offsetWithoutPaginator});
  }
  const float constHeight = withPaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator;
  // The tallest page counts for the whole popup, so turning pages does not resize it. A fixed part
  // of 150, a title of 30 and a page of 200 make 380.
  _popupRt->SetSizeDelta({_popupRt->SizeDelta().x, constHeight + titleHeight + viewerHeight});
}

void LiveOpsPagedPopupDynamicConfiguratorBase::ConfigureWidth(const WindowsManager* windows) {
  // Kept for Width(), which returns the default 327 until this has run.
  _width = FitPopupWidth(*_popupRt, windows, _maxWidth, _minIndent);
}

void EventRewardPopUpVc::Describe(TypeBuilder<EventRewardPopUpVc>& type) {
  using Self = EventRewardPopUpVc;
  type.Base<LiveOpsPagedPopupBase>()
      .Field("dynamicConfigurator", &Self::_dynamicConfigurator)
      .Field("pagesViewer", &Self::_pagesViewer);
}

void EventRewardPopUpVc::OnInit() { _controller = LiveOpsContext::GetInstance<LiveOpsController>(); }

void EventRewardPopUpVc::Open(const EventRewardPopupSettings& settings) {
  // Looks the controller up again if there is none yet. It may still be null afterwards, so later
  // uses check it.
  if (!_controller) OnInit();
  // The width has to be known before ShowLogic, which uses it as the page width.
  _dynamicConfigurator->ConfigureWidth(_manager.As<WindowsManager>().Get());
  _settings = settings;
  LiveOpsAnalytics::LiveopsPopupOpen(settings.EventName, settings.EventId,
                                     LiveOpsAnalytics::PopupType::g_event_reward, settings.Placement,
                                     settings.SegmentId);
  // The shared pointer keeps this event object alive for the close report, even if the controller
  // moves on to another one.
  _gameEvent = _controller ? _controller->CurrentEvent() : nullptr;
}

void EventRewardPopUpVc::InitShowHideAnimations() {
  LiveOpsPagedPopupBase::InitShowHideAnimations();
  // Cleared after the base call, so that any hide animation set up there is dropped.
  HideAnimation = nullptr;
}

// Rewards count as seen as soon as the popup shows them.
void EventRewardPopUpVc::ShowLogic(Action onComplete) {
  LiveOpsPagedPopupBase::ShowLogic(std::move(onComplete));
  const float width = _dynamicConfigurator->Width();
  const float tallest = _pagesViewer->ShowPages(_settings.Rewards, _controller, width);
  // Taken from the viewer rather than from the rewards list, since rewards without a page are left
  // out and the strip must match the pages that exist.
  const int count = _pagesViewer->PagesCount();
  StartPages(count, width, std::max(_settings.TargetRewardPage, 0));
  // StartTitle sets the title's text before measuring it. A single page gets the layout without a
  // paginator.
  _dynamicConfigurator->ConfigureHeight(StartTitle(), tallest, count > 1);
  if (_gameEvent) _gameEvent->VisitReward();
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::WinSound);
}

void EventRewardPopUpVc::AfterHide() {
  // The next ShowLogic builds the pages anew, so none are kept while the popup is hidden.
  _pagesViewer->ClearPages();
  LiveOpsPagedPopupBase::AfterHide();
}

void EventRewardPopUpVc::OnLastPageButton() {
  SoundClick();
  // The segment comes from the event itself when there is one; the value given to Open is only the
  // fallback.
  LiveOpsAnalytics::LiveopsPopupClose(
      _settings.EventName, _settings.EventId, LiveOpsAnalytics::PopupType::g_event_reward,
      LiveOpsAnalytics::CloseAction::claim, _gameEvent ? _gameEvent->SegmentId() : _settings.SegmentId);
  _manager->Open<LiveOpsEventScreenBase>(
      EventScreenSettings{.OpenPlacement = LiveOpsScreenPlacement::RewardPopup});
  // Comes last, so the event screen has already been requested when the caller's code runs.
  if (_settings.OnCloseCallback) _settings.OnCloseCallback();
}

}  // namespace plumbay
