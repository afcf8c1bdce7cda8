// A tournament bundle as the tournament screens' packs make one: the data asset, an empty window catalogue,
// the tutorial pages given as JSON, an award page template and English time-left texts.
#pragma once

#include <string>

#include "tests/bundle_support/make_bundle.h"

namespace plumbay {

inline std::string TournamentBundle(const std::string& pages = R"([{"id": 1, "page": "page"}])") {
  return std::string(AsText(MakeBundle({
      {"TournamentsBundleData.json", R"({"type": "TournamentsBundleData", "uiScreenSettings": "catalogue",
          "tutorialPages": "pages", "awardPageTemplate": "award_page", "localization": "texts"})"},
      {"catalogue.json", R"({"type": "UiSceneSettings", "phone": {}})"},
      {"pages.json", R"({"type": "SlidedPages", "pages": )" + pages + "}"},
      {"page.json", R"({"components": {"RectTransform": {}}})"},
      {"award_page.json", R"({"components": {"RectTransform": {}}})"},
      {"texts.json", R"({"type": "LocalizationTextFiles",
          "filesList": [{"languageCode": "en", "file": "en", "isDefault": true}]})"},
      {"en.json", R"({"LocalizationList": [{"Key": "tournaments_active_timer_m", "Value": "min"},
          {"Key": "tournaments_active_timer_s", "Value": "sec"}]})"},
  })));
}

}  // namespace plumbay
