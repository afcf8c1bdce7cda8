/*
 * Shows the popup at the end of an event, with a picture that fits the result and, unless
 * everything was won, a timer. Open must come before ShowLogic: it stores the settings, event id
 * and texts that the layout is then built and measured from. EventFinishedPopUpVc::BuildLayout
 * creates the picture and the timer, and the configurator stacks them under the title and sizes
 * the popup. The button and the escape key share one handler, which closes the window and then
 * calls the caller's callback, while HideLogic tells the controller that the event is finished.
 */
#include "modules/liveops/ui/popups/finish_popup.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/event/event_resources_manager.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

void LiveOpsFinishLayoutBase::Describe(TypeBuilder<LiveOpsFinishLayoutBase>& type) { type.Base<Behaviour>(); }

void LiveOpsFinishLayoutEventIcon::Describe(TypeBuilder<LiveOpsFinishLayoutEventIcon>& type) {
  using Self = LiveOpsFinishLayoutEventIcon;
  type.Base<LiveOpsFinishLayoutBase>()
      .OptionalField("needSetBundleColors", &Self::_needSetBundleColors)
      .OptionalField("gradientBack", &Self::_gradientBack)
      .OptionalField("gradientFront", &Self::_gradientFront);
}

void LiveOpsFinishLayoutMedals::Describe(TypeBuilder<LiveOpsFinishLayoutMedals>& type) {
  using Self = LiveOpsFinishLayoutMedals;
  type.Base<LiveOpsFinishLayoutBase>()
      .OptionalField("needSetAward", &Self::_needSetAward)
      .OptionalField("bronze", &Self::_bronze)
      .OptionalField("silver", &Self::_silver)
      .OptionalField("gold", &Self::_gold);
}

void LiveOpsFinishElementSetup::Describe(TypeBuilder<LiveOpsFinishElementSetup>& type) {
  type.Field("Template", &LiveOpsFinishElementSetup::Template)
      .OptionalField("OffsetBefore", &LiveOpsFinishElementSetup::OffsetBefore);
}

void LiveOpsFinishPopupItemsScriptable::Describe(TypeBuilder<LiveOpsFinishPopupItemsScriptable>& type) {
  type.Base<Asset>()
      .OptionalField("EventIcon", &LiveOpsFinishPopupItemsScriptable::EventIcon)
      .OptionalField("Medals", &LiveOpsFinishPopupItemsScriptable::Medals);
}

void LiveOpsFinishPopupDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsFinishPopupDynamicConfigurator>& type) {
  using Self = LiveOpsFinishPopupDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("titleSingleLineHeight", &Self::_titleSingleLineHeight)
      .OptionalField("heightBeforeMainAsset", &Self::_heightBeforeMainAsset)
      .OptionalField("timerHeight", &Self::_timerHeight)
      .OptionalField("afterMainOffset", &Self::_afterMainOffset)
      .OptionalField("constHeight", &Self::_constHeight);
}

void EventFinishedPopUpVc::Describe(TypeBuilder<EventFinishedPopUpVc>& type) {
  using Self = EventFinishedPopUpVc;
  type.Base<AbstractWindowViewController>()
      .Field("activeButton", &Self::activeButton)
      .Field("titleText", &Self::_titleText)
      .Field("messageText", &Self::_messageText)
      .Field("buttonText", &Self::_buttonText)
      .OptionalField("titleFont", &Self::_titleFont)
      .OptionalField("messageFont", &Self::_messageFont)
      .OptionalField("dynamicConfigurator", &Self::_dynamicConfigurator)
      .OptionalField("timerTemplate", &Self::_timerTemplate)
      .Field("templatesParent", &Self::_templatesParent);
}

// Medals need both a full win and a postcard event; any other pair gets the event icon. The result
// refers into this asset, so it must be read before the asset is unloaded.
const LiveOpsFinishElementSetup& LiveOpsFinishPopupItemsScriptable::GetTemplateAndOffset(
    EventFinishedPopUpSettings::EventFinishStatus status, LiveOpsEventType type) const {
  const bool medals =
      status == EventFinishedPopUpSettings::EventFinishStatus::All && type == LiveOpsEventType::postcard;
  return medals ? Medals : EventIcon;
}

void LiveOpsFinishLayoutEventIcon::Show(const Ref<LiveOpsController>& controller) {
  const Ref<LiveOpsBundleData> data = controller ? controller->CurrentEventBundleData() : nullptr;
  // Without bundle data the gradients keep the colours of their template.
  if (_needSetBundleColors && data) {
    if (_gradientBack) _gradientBack->SetColor(data->EventTopColor);
    if (_gradientFront) _gradientFront->SetColor(data->EventBottomColor);
  }
  LiveOpsFinishLayoutBase::Show(controller);
}

void LiveOpsFinishLayoutMedals::Show(const Ref<LiveOpsController>& controller) {
  const std::shared_ptr<LiveOpsEvent> event = controller ? controller->CurrentEvent() : nullptr;
  if (_needSetAward && event) ShowAwards(event->Awards().GetAwards());
  LiveOpsFinishLayoutBase::Show(controller);
}

void LiveOpsFinishLayoutMedals::Hide() {
  if (_needSetAward) {
    for (const Ref<LiveOpsAwardView>& view : {_bronze, _silver, _gold}) {
      if (view) view->Hide();
    }
  }
  LiveOpsFinishLayoutBase::Hide();
}

// Shares the award ids out by their number: one goes to gold alone, two to bronze and silver,
// three to all. With any other number the views are left as they were.
void LiveOpsFinishLayoutMedals::ShowAwards(const std::vector<std::uint32_t>& ids) {
  const auto show = [](const Ref<LiveOpsAwardView>& view, std::uint32_t id) {
    if (!view) return;
    view->Owner().SetActive(true);
    view->Show(id);
  };
  const auto hide = [](const Ref<LiveOpsAwardView>& view) {
    if (view) view->Owner().SetActive(false);
  };
  if (ids.size() == 1) {
    hide(_bronze);
    hide(_silver);
    show(_gold, ids[0]);
    return;
  }
  if (ids.size() != 2 && ids.size() != 3) return;
  // In Arabic the first two ids change places. For ids 7, 8 and 9 bronze shows 8, silver 7 and
  // gold 9; otherwise bronze shows 7 and silver 8.
  const bool rtl = LiveOpsLocalization::IsArabic();
  show(_bronze, ids[rtl ? 1 : 0]);
  show(_silver, ids[rtl ? 0 : 1]);
  if (ids.size() == 3) {
    show(_gold, ids[2]);
  } else {
    hide(_gold);
  }
}

// Stacks the parts from the top down, hence the negative y values. The picture's own height is not
// measured: _afterMainOffset alone sets how far the timer and the message lie below the start of
// the main part.
void LiveOpsFinishPopupDynamicConfigurator::BuildLayout(const WindowsManager* windows, Text& title,
                                                        Text& message, RectTransform* picture,
                                                        float pictureOffset, RectTransform* timer) {
  // The width is settled first, because the preferred heights read below can depend on where the
  // lines wrap.
  FitPopupWidth(*_popupRt, windows, _maxWidth, _minIndent);
  float titleOffset = 0;
  const float titleHeight = title.PreferredHeight();
  if (titleHeight >= _titleSingleLineHeight) {
    const Ref<RectTransform> titleRt = title.Owner().GetComponent<RectTransform>();
    if (titleRt) titleRt->SetSizeDelta({titleRt->SizeDelta().x, titleHeight});
    // Only the height beyond a single line counts. If one line takes 40 and the title needs 90,
    // everything below moves down by 50 and the popup grows by 50.
    titleOffset = titleHeight - _titleSingleLineHeight;
    if (LiveOpsLocalization::IsArabic()) TextExt::FixArabicLines(title, true);
  }
  // pictureOffset moves the picture alone; the timer, the message and the popup's height do not
  // include it.
  if (picture) picture->SetAnchoredPosition({0, -(_heightBeforeMainAsset + titleOffset + pictureOffset)});
  // Without a timer its height counts as 0, and the message moves up into its place.
  const float timerHeight = timer ? _timerHeight : 0;
  if (timer) timer->SetAnchoredPosition({0, -(_heightBeforeMainAsset + titleOffset + _afterMainOffset)});
  const float messageHeight = message.PreferredHeight();
  if (const Ref<RectTransform> messageRt = message.Owner().GetComponent<RectTransform>()) {
    messageRt->SetSizeDelta({messageRt->SizeDelta().x, messageHeight});
    // With 100 before the main part, a title offset of 50, 200 after the main part and a timer of
    // 30, the timer sits at -350 and the message at -380.
    messageRt->SetAnchoredPosition({messageRt->AnchoredPosition().x, -(_heightBeforeMainAsset + titleOffset +
                                                                       _afterMainOffset + timerHeight)});
  }
  // The line fix follows the resizing, as it does for the title, so that it works on the text's
  // final box.
  if (LiveOpsLocalization::IsArabic()) TextExt::FixArabicLines(message, true);
  // The same title, timer and message heights that moved the parts are added here, so the popup
  // grows by as much as its content does.
  _popupRt->SetSizeDelta({_popupRt->SizeDelta().x, _constHeight + titleOffset + timerHeight + messageHeight});
}

void EventFinishedPopUpVc::OnInit() { _controller = LiveOpsContext::GetInstance<LiveOpsController>(); }

// Captures all that the popup later needs from the event, so that closing reports and finishes the
// event it was opened for, even if the current one has changed by then. With no event the id is -1
// and the segment 0.
void EventFinishedPopUpVc::Open(const EventFinishedPopUpSettings& settings) {
  using Status = EventFinishedPopUpSettings::EventFinishStatus;
  if (!_controller) OnInit();
  const std::shared_ptr<LiveOpsEvent> event = _controller ? _controller->CurrentEvent() : nullptr;
  _eventId = event ? event->Id() : -1;
  _eventName = _controller ? _controller->CurrentEventAnalyticsId() : std::string();
  _segmentId = event ? event->Progress()->Segment : 0;
  // An unknown status throws before the opening is reported and before any text changes.
  if (settings.FinishStatus != Status::All && settings.FinishStatus != Status::Partially &&
      settings.FinishStatus != Status::Nothing) {
    throw std::out_of_range("finish status");
  }
  // Partially and Nothing are treated alike from here on: they share the time-over type and its
  // texts, and only the screen id tells them apart.
  const bool won = settings.FinishStatus == Status::All;
  _windowType =
      won ? LiveOpsAnalytics::PopupType::g_event_win : LiveOpsAnalytics::PopupType::g_event_time_over;
  LiveOpsAnalytics::LiveopsPopupOpen(_eventName, _eventId, _windowType,
                                     LiveOpsAnalytics::OpenPlacement::g_startscreen, _segmentId);
  _settings = settings;
  _screenId = ToLower(NameOf(settings.FinishStatus)) + "_finished_event_popup";
  using LiveOpsLocalization::GetTranslationWithFix;
  _titleText->SetText(GetTranslationWithFix(won ? "liveops_completed_title" : "liveops_end_nexttime_title"));
  _messageText->SetText(GetTranslationWithFix(won ? "liveops_completed_text" : "liveops_end_nexttime_text2"));
  _buttonText->SetText(
      GetTranslationWithFix(won ? "liveops_completed_button_ok" : "liveops_end_nexttime_button"));
}

void EventFinishedPopUpVc::ShowLogic(Action onComplete) {
  // Lets Finish work again, as the same popup object may be shown more than once.
  _isFinished = false;
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  // The fonts must be in place before BuildLayout, which measures the texts.
  for (const Ref<LocalizedFont>& font : {_titleFont, _messageFont}) {
    if (font) font->UpdateFonts();
  }
  BuildLayout();
  if (_finishLayoutInstance) _finishLayoutInstance->Show(_controller);
}

// A pack without the finish settings or the chosen picture gives a popup without the picture.
void EventFinishedPopUpVc::BuildLayout() {
  using Status = EventFinishedPopUpSettings::EventFinishStatus;
  // Instances from an earlier show are removed first, or the new ones would be added beside them.
  if (_finishLayoutInstance) _finishLayoutInstance->Owner().Destroy();
  if (_timerInstance) _timerInstance->Owner().Destroy();
  _finishLayoutInstance = nullptr;
  _timerInstance = nullptr;
  const std::optional<LiveOpsEventResourcesManager> resources =
      _controller ? _controller->CurrentEventResources() : std::nullopt;
  const Ref<LiveOpsFinishPopupItemsScriptable> items =
      resources ? resources->GetFinishPopupSettings() : nullptr;
  float pictureOffset = 0;
  if (items) {
    const LiveOpsFinishElementSetup& setup =
        items->GetTemplateAndOffset(_settings.FinishStatus, _settings.EventType);
    if (const Ref<LiveOpsFinishLayoutBase> model = setup.Template.Load()) {
      _finishLayoutInstance = Instantiate(model, &_templatesParent->Owner());
      pictureOffset = setup.OffsetBefore;
    }
    // setup points into items, so the template and its offset are both taken before this call.
    LiveOpsEventResourcesManager::Unload(*items);
  }
  // Independent of the picture: the timer appears for any result but a full win, even when the
  // pack has no finish settings.
  if (_settings.FinishStatus != Status::All && _timerTemplate) {
    _timerInstance = Instantiate(_timerTemplate, &_templatesParent->Owner());
    _timerInstance->Owner().SetActive(true);  // The model may be kept hidden in the popup.
  }
  const Ref<RectTransform> picture =
      _finishLayoutInstance ? _finishLayoutInstance->Owner().GetComponent<RectTransform>() : nullptr;
  // Without a configurator the parts stay where their templates put them, and the popup keeps its
  // size.
  if (_dynamicConfigurator) {
    _dynamicConfigurator->BuildLayout(_manager.As<WindowsManager>().Get(), *_titleText, *_messageText,
                                      picture.Get(), pictureOffset, _timerInstance.Get());
  }
}

// Finish is tied to hiding and not to the button, so the event is also marked finished when the
// popup is hidden some other way.
void EventFinishedPopUpVc::HideLogic(Action onComplete) {
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  if (_finishLayoutInstance) _finishLayoutInstance->Hide();
  Finish();
}

void EventFinishedPopUpVc::OnSubscribe() {
  activeButton->Clicked.Add(this, &EventFinishedPopUpVc::OnActiveButtonPressed);
  // Escape runs the button's handler, so it is reported and sounds as a click on the button.
  _manager->SetOnEscape(Guarded(this, [this] { OnActiveButtonPressed(); }));
}

// Undoes both parts of OnSubscribe; an escape handler left behind would still lead to this popup.
void EventFinishedPopUpVc::OnUnsubscribe() {
  activeButton->Clicked.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
}

void EventFinishedPopUpVc::OnActiveButtonPressed() {
  LiveOpsAnalytics::LiveopsPopupClose(_eventName, _eventId, _windowType, LiveOpsAnalytics::CloseAction::ok,
                                      _segmentId);
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
  // Copied before Close, so the call below does not depend on what closing does to the popup or
  // its settings. The callback runs last, after the window has been told to close.
  const Action callback = _settings.Callback;
  _manager->Close(Type(), false);
  if (callback) callback();
}

void EventFinishedPopUpVc::Finish() {
  // Tells the controller once per show, however often the popup is hidden; ShowLogic resets the
  // flag.
  if (std::exchange(_isFinished, true)) return;
  if (_controller) _controller->SetEventFinished(_eventId);
}

}  // namespace plumbay
