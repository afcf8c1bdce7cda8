// An entry of the settings hub: what the application says of it, and what the window has made of it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "modules/ui/windows/window_contracts.h"
#include "modules/ui_elements/me_window/abstract_window_content.h"

namespace plumbay {

class MeWindowControl;
class MeWindowGroupsController;
struct MeWindowElementModel;

using MeWindowPressAction = std::function<void(MeWindowElementModel&)>;

// A panel's padding on either side.
struct MeWindowElementContentPaddingSettings {
  bool OverridePadding = false;
  float PhoneValue = 0;
  float TabletPortraitValue = 0;
  float TabletLandscapeValue = 0;
};

struct MeWindowElementSettingsBase {
  Ref<MeWindowControl> ControlTemplate;
  float Height = 0;  // Buttons replace it with what their texts need.
  Ref<plumbay::Sprite> Sprite;
  Color SpriteBackColor;
  std::string LocalizationKeyTitle;
  std::string LocalizationKeySubtitile;
  int GroupId = 0;  // Entries with the same id above 0 share a card.
  int GroupOrder = 0;
  MeWindowPressAction PressActionDefault;
  MeWindowPressAction PressActionContentBack;
  std::function<bool(MeWindowElementModel&)> GetControlAvailabilityFunc;
  // What waits for the player behind the entry, counted on its button's badge; empty or 0 shows none. It is
  // asked again at each show and whenever the application asks for a new layout.
  std::function<int(MeWindowElementModel&)> GetBadgeCountFunc;
  std::function<Ref<AbstractWindowContent>(MeWindowElementModel&)> GetContentTemplateFunc;
  std::string LocalizationKeyContentTitle;
  bool ShowContentHeaderSeparator = true;
  MeWindowElementContentPaddingSettings CustomContentPadding;
  std::any ContentSettings;  // For the panel's OnInit.
};

// An entry keeps its control and its panel for as long as the same object is listed.
using MeWindowElement = std::shared_ptr<MeWindowElementSettingsBase>;

struct MeWindowElementsSettings {
  MeWindowElement DefaultElement;  // Open from the start on tablets.
  std::vector<MeWindowElement> ElementsList;
};

struct MeWindowElementModel : virtual Tracked {
  MeWindowElementModel(MeWindowElement settings, MeWindowGroupsController& groups,
                       MeWindowPressAction pressAction)
      : Settings(std::move(settings)), PressActionInner(std::move(pressAction)), GroupsController(groups) {}

  bool ShouldSpawnContent() const { return !SpawnedContent && Settings->GetContentTemplateFunc; }
  void InitAnimations();
  void ShowContentWithAnimation(Action onFinish) const;
  void HideContentWithAnimation(Action onFinish) const;

  MeWindowElement Settings;
  MeWindowPressAction PressActionInner;
  MeWindowGroupsController& GroupsController;
  Ref<MeWindowControl> SpawnedControl;
  Ref<AbstractWindowContent> SpawnedContent;
  Ref<IShowAnimation> ShowAnimation;
  Ref<IHideAnimation> HideAnimation;
};

// Knows which entries share a card, and in what order.
class MeWindowGroupsController {
 public:
  void Add(MeWindowElementModel& model);
  void Remove(const MeWindowElementModel& model);

  // Also true of an entry without a group.
  bool IsOneVisibleElementInGroup(const MeWindowElementModel& model) const;
  bool IsFirstVisibleElement(const MeWindowElementModel& model) const;
  bool IsLastVisibleElement(const MeWindowElementModel& model) const;

  // A member that is no button shows only after a shown button and before some shown member.
  void UpdateGroupLineVisibility(const MeWindowElementModel& model) const;

 private:
  using Members = std::vector<const MeWindowElementModel*>;

  Members GroupOf(const MeWindowElementModel& model) const;
  Members VisibleGroupOf(const MeWindowElementModel& model) const;

  std::map<int, Members> _groups;
};

}  // namespace plumbay
