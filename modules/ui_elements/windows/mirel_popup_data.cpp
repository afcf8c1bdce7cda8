#include "modules/ui_elements/windows/mirel_popup_data.h"

namespace plumbay {

MirelPopupData::MirelPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               MirelPopupButtonData button1Data,
                               std::optional<MirelPopupButtonData> button2Data)
    : TitleKey(std::move(titleKey)),
      TextKey(std::move(textKey)),
      ScreenId(std::move(screenId)),
      Button1Data(std::move(button1Data)),
      Button2Data(std::move(button2Data)),
      BackButtonClick(Button1Data.ButtonClick) {}

MirelPopupData::MirelPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               MirelPopupButtonData button1Data,
                               std::optional<MirelPopupButtonData> button2Data, Action backButtonClick)
    : MirelPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                     std::move(button2Data)) {
  BackButtonClick = std::move(backButtonClick);
}

}  // namespace plumbay
