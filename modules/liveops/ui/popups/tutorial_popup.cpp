/*
 * Shows the current event's tutorial in pages and hands over to the event screen at the end. Open
 * stores the settings, records the tutorial as completed for the event's type and reports the
 * first opening; ShowLogic then builds the pages and sizes the popup from the title and the
 * tallest page. The pages come from an asset in the event's resources, which the viewer holds
 * until AfterHide clears it. The hand animation is a behaviour of its own: it starts when enabled
 * and is killed when disabled or destroyed.
 */
#include "modules/liveops/ui/popups/tutorial_popup.h"

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "modules/liveops/event/event_resources_manager.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {
namespace {

// Key of the custom value that Open writes on the event when the popup is opened for onboarding.
constexpr char Tutorial[] = "Tutorial";

}  // namespace

void LiveOpsTutorialPagesVariant::Describe(TypeBuilder<LiveOpsTutorialPagesVariant>& type) {
  type.OptionalField("Pages", &LiveOpsTutorialPagesVariant::Pages);
}

void LiveOpsTutorialPages::Describe(TypeBuilder<LiveOpsTutorialPages>& type) {
  type.Base<Asset>()
      .OptionalField("Variants", &LiveOpsTutorialPages::Variants)
      .OptionalField("variant", &LiveOpsTutorialPages::_variant);
}

void LiveOpsTutorialPages::ClampVariant() {
  // The replacement is stored, not just returned. With two variants, 2 and -1 both become 0, while
  // 1 stays. Without variants the index is 0 as well, which is still not a valid one, so GetPages
  // tests for emptiness before it indexes.
  if (_variant < 0 || static_cast<std::size_t>(_variant) >= Variants.size()) _variant = 0;
}

const std::vector<Ref<LiveOpsSliderPage>>* LiveOpsTutorialPages::GetPages() {
  ClampVariant();
  if (Variants.empty()) return nullptr;
  // The pointer reaches into Variants and holds only until that vector changes.
  return &Variants[static_cast<std::size_t>(_variant)].Pages;
}

int LiveOpsTutorialPages::GetPagesCount() {
  const std::vector<Ref<LiveOpsSliderPage>>* pages = GetPages();
  return pages == nullptr ? 0 : static_cast<int>(pages->size());
}

void LiveOpsTutorialPagesViewer::Describe(TypeBuilder<LiveOpsTutorialPagesViewer>& type) {
  type.Base<LiveOpsPagesViewerBase<LiveOpsSliderPage>>();
}

float LiveOpsTutorialPagesViewer::ShowPages(const Ref<LiveOpsController>& controller, float pageWidth) {
  // Has to come before _pages is assigned: ClearPages unloads whatever asset the field holds, so a
  // later call would let go of the new pages.
  ClearPages();
  const std::optional<LiveOpsEventResourcesManager> resources =
      controller ? controller->CurrentEventResources() : std::nullopt;
  _pages = resources ? resources->GetTutorialPages() : nullptr;
  // Without a controller, resources or a pages asset the viewer is prepared for zero pages instead
  // of failing.
  PrepareViewer(_pages ? _pages->GetPagesCount() : 0, pageWidth);
  CreatePages();
  return Height();
}

Ref<LiveOpsSliderPage> LiveOpsTutorialPagesViewer::GetPageTemplate(int index) {
  const std::vector<Ref<LiveOpsSliderPage>>* pages = _pages ? _pages->GetPages() : nullptr;
  // Tests the signed index for below zero before the cast, and gives null for an index that has no
  // page.
  if (!pages || index < 0 || static_cast<std::size_t>(index) >= pages->size()) return nullptr;
  return (*pages)[static_cast<std::size_t>(index)];
}

void LiveOpsTutorialPagesViewer::ClearPages() {
  LiveOpsPagesViewerBase::ClearPages();
  // The field is emptied before the asset is unloaded, so a second call, such as ShowPages after
  // AfterHide, finds null and doesn't unload twice.
  if (const Ref<LiveOpsTutorialPages> pages = std::exchange(_pages, nullptr)) {
    LiveOpsEventResourcesManager::Unload(*pages);
  }
}

void LiveOpsTutorialPopupDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsTutorialPopupDynamicConfigurator>& type) {
  type.Base<LiveOpsPagedPopupDynamicConfiguratorBase>().OptionalField(
      "constHeight", &LiveOpsTutorialPopupDynamicConfigurator::_constHeight);
}

void LiveOpsTutorialPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight) {
  if (_titleRt) _titleRt->SetSizeDelta({_titleRt->SizeDelta().x, titleHeight});
  // The negative offset lowers the viewer's top edge to just under the title: with 40 before the
  // title and a title of 60 it is -100.
  if (_viewerRt) _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(_heightBeforeTitle + titleHeight)});
  // _constHeight stands for what is neither title nor viewer: 200 + 60 + 500 makes a popup 760
  // high. The title and viewer rects may be absent, but the popup's own rect is required.
  _popupRt->SetSizeDelta({_popupRt->SizeDelta().x, _constHeight + titleHeight + viewerHeight});
}

void LiveOpsTutorialPostcardStep1::Describe(TypeBuilder<LiveOpsTutorialPostcardStep1>& type) {
  using Self = LiveOpsTutorialPostcardStep1;
  type.Base<Behaviour>()
      .Field("hand", &Self::_hand)
      .Field("cell", &Self::_cell)
      .OptionalField("handPos0", &Self::_handPos0)
      .OptionalField("handPos1", &Self::_handPos1)
      .OptionalField("handPos2", &Self::_handPos2)
      .OptionalField("handPos3", &Self::_handPos3)
      .OptionalField("handScale", &Self::_handScale)
      .OptionalField("durationFadeOn", &Self::_durationFadeOn)
      .OptionalField("durationMove", &Self::_durationMove)
      .OptionalField("durationScaleClick", &Self::_durationScaleClick)
      .OptionalField("durationCellFadeOn", &Self::_durationCellFadeOn)
      .OptionalField("delayCellFadeOn", &Self::_delayCellFadeOn)
      .OptionalField("durationFadeOff", &Self::_durationFadeOff)
      .OptionalField("fixHandOnArabic", &Self::_fixHandOnArabic)
      .OptionalField("ease", &Self::_ease);
}

void LiveOpsTutorialPostcardStep1::StartAnimation() {
  // Ends the earlier loop first, so that two sequences never drive the same hand.
  _animation.Kill();
  if (!_hand) return;
  // The mirroring is done through the sign of the x scale, so both the rest and the pressed scale
  // must carry it; otherwise the hand would flip during the press. Mirrored, the default press
  // goes from -1 to -0.825 in x.
  const float mirror = _fixHandOnArabic && LiveOpsLocalization::IsArabic() ? -1.0F : 1.0F;
  const Vector3 rest(mirror, 1, 1);
  const Vector3 pressed(mirror * _handScale.x, _handScale.y, _handScale.z);
  SceneObject& hand = _hand->Owner();
  const Ref<RectTransform> handRect = hand.GetComponent<RectTransform>();
  hand.SetLocalScale(rest);
  _hand->SetColor(Color(1, 1, 1, 0));
  handRect->SetAnchoredPosition(_handPos0);
  if (_cell) _cell->SetColor(Color(1, 1, 1, 0));
  // Unscaled time keeps the hand moving while game time is paused. A round ends with hand and cell
  // faded out, which hides the jump back to _handPos0. With the default times it takes 0.4 + 3 *
  // 0.5 + 0.3 + 0.3 + 0.3 = 2.8 seconds.
  Sequence sequence = Tweens::NewSequence(this).SetUnscaled().SetLoops(-1, Loop::Restart);
  sequence.Append(_hand->FadeTo(1, _durationFadeOn).SetEase(_ease));
  for (const Vector2 point : {_handPos1, _handPos2, _handPos3}) {
    sequence.Append(handRect->AnchoredMoveTo(point, _durationMove).SetEase(_ease));
  }
  sequence.Append(Tweens::Scale(hand, pressed, _durationScaleClick).SetEase(_ease));
  // Joined to the press, not appended: with the defaults the cell waits 0.2 and fades for 0.1, so
  // it is fully lit just as the 0.3 second press ends.
  if (_cell) sequence.Join(_cell->FadeTo(1, _durationCellFadeOn).SetDelay(_delayCellFadeOn).SetEase(_ease));
  sequence.Append(Tweens::Scale(hand, rest, _durationScaleClick).SetEase(_ease));
  sequence.Append(_hand->FadeTo(0, _durationFadeOff).SetEase(_ease));
  if (_cell) sequence.Join(_cell->FadeTo(0, _durationFadeOff).SetEase(_ease));
  _animation = sequence;
}

void LiveOpsEventTutorialPopUpVc::Describe(TypeBuilder<LiveOpsEventTutorialPopUpVc>& type) {
  using Self = LiveOpsEventTutorialPopUpVc;
  type.Base<LiveOpsPagedPopupBase>()
      .Field("dynamicConfigurator", &Self::_dynamicConfigurator)
      .Field("pagesViewer", &Self::_pagesViewer);
}

void LiveOpsEventTutorialPopUpVc::OnInit() {
  LiveOpsPagedPopupBase::OnInit();
  _controller = LiveOpsContext::GetInstance<LiveOpsController>();
}

void LiveOpsEventTutorialPopUpVc::Open(const EventScreenSettings& settings) {
  // Open may run before the controller has been fetched. It can still be null afterwards, hence
  // the test below.
  if (!_controller) OnInit();
  // The width is set here because ShowLogic reads it to build the pages.
  _dynamicConfigurator->ConfigureWidth(_manager.As<WindowsManager>().Get());
  _uiScreenSettings = settings;
  const std::shared_ptr<LiveOpsEvent> event = _controller ? _controller->CurrentEvent() : nullptr;
  if (!event) return;
  LiveOpsSubControllerCommonProgress& common = _controller->CommonProgressController();
  // Read before CompleteTutorial changes the answer. The field keeps the state from before this
  // opening, which SendOnBoardingStep needs in order to report the pages of a first viewing.
  _isTutorialCompleted = common.IsTutorialCompleted(event->EventType());
  if (!_isTutorialCompleted) common.CompleteTutorial(event->EventType());
  if (settings.IsOnBoarding) event->SetCustomValue(Tutorial, "");
  if (!_isTutorialCompleted) _controller->OnBoardingStep(LiveOpsConstants::OnBoardingSteps::Tutorial);
}

void LiveOpsEventTutorialPopUpVc::ShowLogic(Action onComplete) {
  LiveOpsPagedPopupBase::ShowLogic(std::move(onComplete));
  const float width = _dynamicConfigurator->Width();
  // The pages are made first, since StartPages needs their count and ConfigureHeight the height of
  // the tallest.
  const float tallest = _pagesViewer->ShowPages(_controller, width);
  const int target = _uiScreenSettings ? _uiScreenSettings->TargetTutorialPage : 0;
  // A negative target page, like missing settings, starts at the first page.
  StartPages(_pagesViewer->PagesCount(), width, target < 0 ? 0 : target);
  _dynamicConfigurator->ConfigureHeight(StartTitle(), tallest);
}

void LiveOpsEventTutorialPopUpVc::AfterHide() {
  // Done after hiding, as the pages are still on view while the popup closes.
  _pagesViewer->ClearPages();
  LiveOpsPagedPopupBase::AfterHide();
}

void LiveOpsEventTutorialPopUpVc::OnLastPageButton() {
  SoundClick();
  // Without stored settings there is no page to hand on, so the popup just steps back.
  if (!_uiScreenSettings) {
    _manager->Back();
    return;
  }
  // Placement none makes PostcardScreenVc skip its OnShow, so a postcard screen that is opened
  // this way is not built again.
  _manager->Open<LiveOpsEventScreenBase>(
      EventScreenSettings{.Placement = LiveOpsAnalytics::OpenPlacement::none,
                          .OpenPlacement = LiveOpsScreenPlacement::Tutorial,
                          .CurrentPage = _uiScreenSettings->CurrentPage});
}

void LiveOpsEventTutorialPopUpVc::SendOnBoardingStep(int page) {
  // Pages count from 1 here, as OnSlideShown passes the index plus one: slide 0 is reported as
  // page 1.
  if (_isTutorialCompleted || !_controller) return;
  _controller->OnBoardingStep(std::string(LiveOpsConstants::OnBoardingSteps::TutorialPrefix) +
                              std::to_string(page));
}

}  // namespace plumbay
