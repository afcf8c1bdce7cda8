// Facts about the device, and switches on it, that only the native side has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "modules/core/context/initialize.h"

namespace plumbay {

template <class T>
class TypeBuilder;

enum class StatusBarStyle { Default, Light, Dark };
constexpr auto NamesOf(StatusBarStyle) { return NamesInOrder<StatusBarStyle>("Default", "Light", "Dark"); }

enum class RateDialogState { shown, closed, rated, canceled };
constexpr auto NamesOf(RateDialogState) {
  return NamesInOrder<RateDialogState>("shown", "closed", "rated", "canceled");
}

struct Language {
  std::string Code;
  std::string Country;
  std::string Script;

  // "pt_BR", or with a script "pt_BR_Latn".
  std::string ToString() const;

  bool operator==(const Language&) const = default;
  static void Describe(TypeBuilder<Language>& type);
};

class IMirelUtils : public virtual IVInitialize {
 public:
  virtual StatusBarStyle StatusBar() const = 0;
  // Default leaves the style as it is.
  virtual void SetStatusBar(StatusBarStyle style) = 0;
  virtual void ShowStatusBar() = 0;
  virtual void HideStatusBar() = 0;
  virtual bool IsStatusBarShowLastInvoke() const = 0;

  virtual void SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) = 0;
  // ANR: the system found the app not responding.
  virtual std::int64_t SecondsFromLastAnr() const = 0;
  virtual std::int64_t SecondsFromLastCrash() const = 0;
  virtual std::vector<Language> GetDevicePreferredLanguages() const = 0;
  virtual std::int64_t GetAvailableDiskMemoryBytes() const = 0;

  // Answered by RequestForNotificationsResult.
  virtual void RequestPermissionForNotifications() = 0;
  virtual void RegisterForRemoteNotifications() = 0;

  Event<RateDialogState> RateDialogStateChanged;
  Event<bool> RequestForNotificationsResult;
  // No native message carries a new advertising id yet, so nothing raises this.
  Event<const std::string&> AdidUpdated;
};

class MirelUtils : public IMirelUtils {
 public:
  MirelUtils();

  // Finishes at once. A second call does nothing.
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }

  StatusBarStyle StatusBar() const override { return _statusBarStyle; }
  void SetStatusBar(StatusBarStyle style) override;
  void ShowStatusBar() override;
  void HideStatusBar() override;
  bool IsStatusBarShowLastInvoke() const override { return _isStatusBarShowLastInvoke; }

  void SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) override;
  std::int64_t SecondsFromLastAnr() const override;
  std::int64_t SecondsFromLastCrash() const override;
  std::vector<Language> GetDevicePreferredLanguages() const override;
  std::int64_t GetAvailableDiskMemoryBytes() const override;

  void RequestPermissionForNotifications() override;
  // The native side registers by itself.
  void RegisterForRemoteNotifications() override {}

 private:
  void OnNativeMessage(std::string_view name, std::string_view data);

  StatusBarStyle _statusBarStyle = StatusBarStyle::Default;
  bool _isStatusBarShowLastInvoke = false;
  bool _isInitialized = false;
};

namespace MirelStaticUtils {

// The link that the app was opened with; empty if there is none.
std::string GetDeeplink();
void ResetDeeplink();

}  // namespace MirelStaticUtils

}  // namespace plumbay
