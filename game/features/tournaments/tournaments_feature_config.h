// How the game configures its tournaments: the module's settings, the banner's template, the asset that names
// the win-screen widget, the avatars (none in this game), and the services the plug-in is handed when it is
// created.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"

namespace plumbay {

class PlayerAvatarView;
class Sprite;
class IConfigController;
class IDataProvider;
class IJsonProvider;
class IMirelAbController;
class IMirelAppController;
class IMirelHelpDesk;
class ResourcesProvider;
class SceneObject;
class SoundManager;
class TournamentsSettings;
class WidgetProvider;
class WinScreenWidgetsProvider;

namespace awards {
class AwardsManager;
}  // namespace awards

class TournamentsFeatureConfig : public Asset {
 public:
  static void Describe(TypeBuilder<TournamentsFeatureConfig>& type);

  // None leaves every setting at its default.
  const Ref<TournamentsSettings>& Settings() const { return _settings; }
  const Ref<SceneObject>& BannerTemplate() const { return _bannerTemplate; }
  const Ref<plumbay::WidgetProvider>& WidgetProvider() const { return _widgetProvider; }
  const Ref<PlayerAvatarView>& AvatarViewTemplate() const { return _avatarViewTemplate; }
  const std::vector<Ref<Sprite>>& AvatarSprite() const { return _avatarSprite; }

 private:
  Ref<TournamentsSettings> _settings;
  Ref<SceneObject> _bannerTemplate;
  Ref<plumbay::WidgetProvider> _widgetProvider;
  Ref<PlayerAvatarView> _avatarViewTemplate;
  std::vector<Ref<Sprite>> _avatarSprite;
};

// The services, in the order the plug-in takes them.
struct TournamentsDependencies {
  std::shared_ptr<IMirelAppController> AppController;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IMirelAbController> AbController;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<plumbay::ResourcesProvider> ResourcesProvider;
  Ref<awards::AwardsManager> AwardsManager;
  std::shared_ptr<IConfigController> ConfigController;
  std::shared_ptr<IMirelHelpDesk> Zendesk;
  std::shared_ptr<WinScreenWidgetsProvider> WidgetsProvider;
  std::shared_ptr<SoundManager> Sound;
};

}  // namespace plumbay
