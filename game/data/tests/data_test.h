#pragma once

#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/rules/handled_exceptions.h"
#include "modules/local_data_storage/local_storage.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

// The storage and both profiles, as the launch makes them.
class DataTest : public NativeServicesTest {
 protected:
  DataTest() { Launch(); }

  // Quits and starts again on the same files.
  void Relaunch() {
    Restart();
    Launch();
  }

  // What was reported since the last call, each as "source|reason|object|message".
  std::vector<std::string> TakeReports() { return std::exchange(_reports, {}); }

  std::shared_ptr<LocalStorage> Storage;
  std::shared_ptr<UserProfileManager> UserProfile;
  std::shared_ptr<GameProfileManager> GameProfile;

 private:
  void Launch() {
    StartServices();
    Storage = std::make_shared<LocalStorage>(LocalStorageConfig(), Services().Utils);
    UserProfile = std::make_shared<UserProfileManager>(*Storage, Services().App);
    GameProfile = std::make_shared<GameProfileManager>(*Storage);
    _listening = GameHandledExceptions::Reported().Connect([this](const GameHandledException& report) {
      _reports.push_back(report.Source + "|" + std::string(NameOf(report.Reason)) + "|" +
                         report.Object.value_or("") + "|" + report.Message.value_or(""));
    });
  }

  std::vector<std::string> _reports;
  Connection _listening;
};

}  // namespace plumbay
