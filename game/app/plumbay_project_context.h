// Creates and binds every service that lasts for the whole run, in four phases. Each later one begins when a
// native service reports that it is ready, and relies on all before it:
//
//   1. at once: the device's settings and the native services
//   2. utilities ready, also at once: the status bar and the local storage
//   3. consent answered: nearly everything else
//   4. A/B groups known, so the remote configuration too: the network, and how the game is played
#pragma once

#include <memory>

#include "game/app/adapters/screen_auto_lock_adapter.h"
#include "modules/core/context/project_context.h"

namespace plumbay {

class IDataProvider;
class IJsonProvider;
class LocalStorageConfig;
class ServerSettingsScrObj;
class VNetwork;
class ZorController;

class PlumbayProjectContext : public ProjectContext {
 public:
  static void Describe(TypeBuilder<PlumbayProjectContext>& type);

 protected:
  void InitContainer() override;
  void OnQuit() override;

 private:
  void CreateNativeServices();

  void OnIMirelUtilsInitialized();

  void OnMirelAppControllerInitialize();
  void CreateDataProviders();
  void CreateData();
  void BindScreenAutoLock();
  void CreateZorController();
  void ConnectAnalytics();
  void AnswerNativeRequests();

  void OnAllAbTestsStarted();
  void CreateFeatures();
  void CreateAppStateSender();

  Ref<LocalStorageConfig> _localStorageConfig;
  Ref<ServerSettingsScrObj> _serverSettings;

  // These are not bound: whoever needs one is handed it.
  std::shared_ptr<IJsonProvider> _jsonProvider;
  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<ZorController> _zorController;
  std::shared_ptr<VNetwork> _network;
  ScreenAutoLockAdapter _screenAutoLock;
};

}  // namespace plumbay
