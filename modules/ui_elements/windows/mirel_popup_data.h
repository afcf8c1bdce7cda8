// What the two-button popup says and does. Its texts are localization keys.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"

namespace plumbay {

struct MirelPopupButtonData {
  std::string ButtonTextKey;
  Action ButtonClick;
};

struct MirelPopupData {
  // The back key does what the first button does.
  MirelPopupData(std::string titleKey, std::string textKey, std::string screenId,
                 MirelPopupButtonData button1Data,
                 std::optional<MirelPopupButtonData> button2Data = std::nullopt);
  // With an empty action the back key just closes the popup.
  MirelPopupData(std::string titleKey, std::string textKey, std::string screenId,
                 MirelPopupButtonData button1Data, std::optional<MirelPopupButtonData> button2Data,
                 Action backButtonClick);

  std::string TitleKey;
  std::string TextKey;
  std::string ScreenId;
  MirelPopupButtonData Button1Data;
  std::optional<MirelPopupButtonData> Button2Data;
  Action BackButtonClick;
  // For the popup's canvas.
  bool OverrideSorting = false;
  int SortingOrder = 0;
};

}  // namespace plumbay
