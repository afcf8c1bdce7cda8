// The player's settings and a few facts about the installation. They are read at first use, and every change
// writes the whole record.
#pragma once

#include <memory>

#include "game/data/profiles/profile_records.h"
#include "modules/core/context/initialize.h"
#include "modules/core/context/service.h"

namespace plumbay {

class IMirelAppInfo;
class LocalStorage;
template <class T>
class LazyDataWrapper;

class UserProfileManager : public VInitializeBase {
 public:
  UserProfileManager(const LocalStorage& localStorage, Service<IMirelAppInfo> appInfo);

  bool IsSound() const { return Data().IsSound; }
  void SetIsSound(bool value) { Switch(&UserProfileData::IsSound, value, IsSoundChanged); }
  bool IsMusic() const { return Data().IsMusic; }
  void SetIsMusic(bool value) { Switch(&UserProfileData::IsMusic, value, IsMusicChanged); }
  bool IsAutolock() const { return Data().IsAutolock; }
  void SetIsAutolock(bool value) { Switch(&UserProfileData::IsAutolock, value, IsAutolockChanged); }
  bool IsVibration() const { return Data().IsVibration; }
  void SetIsVibration(bool value) { Switch(&UserProfileData::IsVibration, value, IsVibrationChanged); }
  bool IsAdsEnabled() const { return !Data().AdsDisabled; }
  void SetAdsEnabled(bool value);
  bool IsHelpDeskButtonActive() const { return Data().IsHelpDeskButtonActive; }
  void SetIsHelpDeskButtonActive(bool value);
  std::string PlayedVersion() const { return Data().PlayedVersion; }
  // Whether the record was made in this run, because there was no usable file.
  bool IsReplacement() const;
  void SetPlayedVersion(const std::string& value);

  // Deletes this profile, and neither the game profile nor a level's save. The engine keeps no downloaded
  // bundles of its own; the modules that cache them clear their own folders.
  void ClearAllUserData();
  void SaveData();

  // Each is raised with the new value once it has been stored.
  Event<bool> IsSoundChanged;
  Event<bool> IsMusicChanged;
  Event<bool> IsAutolockChanged;
  Event<bool> IsVibrationChanged;

 protected:
  void OnInitialize() override { SetInitialized(); }

 private:
  UserProfileData& Data() const;
  void Switch(bool UserProfileData::* field, bool value, const Event<bool>& changed);

  std::shared_ptr<LazyDataWrapper<UserProfileData>> _wrapper;
};

}  // namespace plumbay
