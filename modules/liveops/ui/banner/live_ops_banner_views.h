// The event banner as its packs describe it. The widget that a host screen places (`LiveOpsBanner`) stays the
// game's; each event brings its own banner view (`LiveOpsBannerVcDefault`) in its banner pack, with a button
// and a countdown plate, and a `LiveOpsBannerData` asset that names the view's template per device and the
// pack's theme settings per theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"

namespace plumbay {

class Button;
class CanvasGroup;
class Image;
class LiveOpsMultiTextButtonTwoStates;
class LocalizedFont;
class RectTransform;
class SceneObject;
class Text;

// There are no values 2 and 3.
enum class LiveOpsBannerState { None = 0, Hidden = 1, Active = 4 };
constexpr auto NamesOf(LiveOpsBannerState) {
  using enum LiveOpsBannerState;
  return std::to_array<EnumName<LiveOpsBannerState>>(
      {{None, "None"}, {Hidden, "Hidden"}, {Active, "Active"}});
}

class LiveOpsBannerData : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerData>& type);

  // The view template's path inside the pack.
  const std::string& GetBannerPath(bool isTablet) const { return isTablet ? _bannerTablet : _bannerPhone; }
  std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
    return plumbay::GetThemeSettingsPath(_themeSettings, themeName);
  }

 private:
  std::string _bannerPhone;
  std::string _bannerTablet;
  std::vector<ThemeData> _themeSettings;
};

class LiveOpsBannerTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerTimer>& type);

 private:
  Ref<Text> TimerText;
  Ref<plumbay::LocalizedFont> LocalizedFont;
  Ref<RectTransform> RootRt;  // The whole plate.
  Ref<RectTransform> TextRt;
  float AdditionalWidth = 0;  // Canvas units of plate beyond the text.
};

class LiveOpsBannerButtonBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerButtonBase>& type);

 protected:
  bool _isNoVisual = false;  // No label or colours to manage.
  Ref<Button> ActiveButton;
  Ref<Image> ActiveButtonBackground;
  Ref<Text> ActiveButtonText;
  Ref<SceneObject> ActiveButtonObject;
};

class LiveOpsBannerButtonDefault : public LiveOpsBannerButtonBase {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerButtonDefault>& type);

 private:
  Ref<LiveOpsMultiTextButtonTwoStates> ActiveButtonTextLocalized;
  std::string ColorKeyPlay = "lo_in_banner_btn_text_play";  // Theme keys of the label's colour.
  std::string ColorKeyDone = "lo_in_banner_btn_text_done";
};

// The root of every event's banner view.
class LiveOpsBannerVcBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerVcBase>& type);

 protected:
  Ref<LiveOpsBannerTimer> Timer;
  Ref<plumbay::CanvasGroup> CanvasGroup;  // Its own object's when unset.
};

class LiveOpsBannerVcDefault : public LiveOpsBannerVcBase {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerVcDefault>& type);

 private:
  Ref<LiveOpsBannerButtonDefault> Button;  // NOLINT(readability-identifier-naming): a template field.
};

// The widget a host screen places on its canvas, from the game's own template.
class LiveOpsBanner : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBanner>& type);

 private:
  Ref<SceneObject> _rootBannerObject;  // Its own object when unset.
  Ref<plumbay::CanvasGroup> _canvasGroup;
};

}  // namespace plumbay
