// Pieces of event packs that the module's tests and the game's build alike: a banner view as a banner pack or
// a resource pack holds it, a set of texts, and a levels package around a sequence.
#pragma once

#include <string_view>

#include "engine/base/files.h"
#include "modules/zor/zor_package_writer.h"

namespace plumbay::LiveOpsSamples {

inline constexpr char Texts[] =
    R"({"type": "LocalizationTextFiles", "useHindu": false, "useHijriCalendar": false, "filesList": []})";
inline constexpr char BannerView[] =
    R"({"components": {"RectTransform": {}, "LiveOpsBannerVcDefault": {"Timer": "#Timer", "Button": "#Play"}},
  "children": [{"name": "Timer", "components": {"RectTransform": {},
    "LiveOpsBannerTimer": {"TimerText": "#Timer", "RootRt": "#Timer", "TextRt": "#Timer"}, "Text": {}}},
    {"name": "Play", "components": {"RectTransform": {}, "Button": {},
      "LiveOpsBannerButtonDefault": {"ActiveButton": "#"}}}]})";
inline constexpr char BannerData[] = R"({"type": "LiveOpsBannerData", "bannerPhone": "view"})";

inline Bytes LevelsPackage(std::string_view sequence) {
  ZorPackageWriter levels;
  levels.AddResource("LiveOpsSequence", AsBytes(sequence));
  return levels.Build();
}

}  // namespace plumbay::LiveOpsSamples
