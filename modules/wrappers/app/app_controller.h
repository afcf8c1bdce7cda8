// The app's life on the device: consent, foreground and background, sessions, identifiers and privacy. It is
// initialised by the first answer of the consent module, yes or no, and most of start-up waits for that.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "modules/core/context/initialize.h"
#include "modules/core/context/service.h"

namespace plumbay {

enum class MirelAppState { background, foreground };
constexpr auto NamesOf(MirelAppState) { return NamesInOrder<MirelAppState>("background", "foreground"); }

enum class MirelSessionState { started, merged, may_stop, stopped };
constexpr auto NamesOf(MirelSessionState) {
  return NamesInOrder<MirelSessionState>("started", "merged", "may_stop", "stopped");
}

enum class MirelRegion { Other, EU, US_CA };
constexpr auto NamesOf(MirelRegion) { return NamesInOrder<MirelRegion>("Other", "EU", "US_CA"); }

class IMirelAppInfo {
 public:
  virtual ~IMirelAppInfo() = default;

  virtual int SessionNumber() const = 0;
  // The id of this installation of the app.
  virtual std::string Vaid() const = 0;
  virtual DateTime InstallDate() const = 0;

  Event<MirelSessionState> SessionStateChanged;
};

class IMirelAppController : public IMirelAppInfo, public virtual IVInitialize {
 public:
  // The id of the user.
  virtual std::string Vuid() const = 0;  // NOLINT(bugprone-virtual-near-miss): not Vaid.
  virtual MirelRegion GetRegion() const = 0;
  virtual void ShowPrivacyRights() = 0;
  virtual void ShowPrivacyPreferences() = 0;

  Event<> ConsentShown;
  Event<bool> ConsentAccepted;
  Event<MirelAppState> AppStateChanged;
  Event<bool> EngineFocusChanged;
  Event<> ContactSupport;
  // Every handler removes its share of the user's data and then calls the action, at once or later.
  Event<Action> RemoveUserData;
  // No native message carries a new id yet, so nothing raises this.
  Event<const std::string&> VuidUpdated;
};

class MirelAppController : public VInitializeBase, public IMirelAppController {
 public:
  MirelAppController();

  // The one that exists, if any, without going through the project's context.
  static Service<MirelAppController> GetInstance();

  int SessionNumber() const override;
  std::string Vaid() const override;
  DateTime InstallDate() const override;
  std::string Vuid() const override;
  MirelRegion GetRegion() const override;
  void ShowPrivacyRights() override;
  void ShowPrivacyPreferences() override;

 protected:
  void OnInitialize() override;

 private:
  void OnNativeMessage(std::string_view name, std::string_view data);
  void OnConsent(std::string_view data);
  void OnAppStateChanged(MirelAppState state);
  void OnSessionStateChanged(MirelSessionState state);
  void OnRemoveUserData();
  void OnUserDataRemoved();
  void OnApplicationQuitting();

  int _removeUserDataListeners = 0;  // Those that have yet to call back.
};

}  // namespace plumbay
