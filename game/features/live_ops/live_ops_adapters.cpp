/*
 * Answers the module's questions from the game's profile and app controller, and turns its
 * requests for screens, records and reminders into calls on the game's services. The adapters keep
 * the services handed to them, but look up the window manager, help desk and status bar utilities
 * in the project context at each use. A session start passes through two of them: the sender
 * raises its session event and the notification adapter asks for reminders again. Stored records
 * are reached by composed keys, and the list of those keys has to change together with the
 * records.
 */
#include "game/features/live_ops/live_ops_adapters.h"

#include <algorithm>

#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "modules/core/context/project_context.h"
#include "modules/core/data/data_provider.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/ui/components/live_ops_ui_helper.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

namespace {

// The stored form of the key list. The field name is part of the saved data, so renaming it would
// lose track of the records already written.
struct LiveOpsDataIds {
  std::vector<std::string> ids;

  static void Describe(TypeBuilder<LiveOpsDataIds>& type) { type.OptionalField("ids", &LiveOpsDataIds::ids); }
};

// Record name "Foo" and id "12" give "FooLiveOpsProgress_12". With the fixed part in the middle,
// the prefix for "Foo" does not match keys of a type named "FooBar". A change to this form would
// leave saved records under keys that are no longer looked up.
std::string KeyPrefix(std::string_view recordName) {
  return std::string(recordName) + LiveOpsProgressCollection::LiveOpsProgressKey;
}

std::string Key(std::string_view recordName, std::string_view id) {
  return KeyPrefix(recordName) + std::string(id);
}

}  // namespace

LiveOpsAppStateSender::LiveOpsAppStateSender(std::shared_ptr<IMirelAppController> appController,
                                             std::shared_ptr<GameProfileManager> gameProfile)
    : _appController(std::move(appController)), _gameProfile(std::move(gameProfile)) {
  _session = _appController->SessionStateChanged.Connect([this](MirelSessionState state) {
    if (state == MirelSessionState::started) SessionChanged();
  });
}

bool LiveOpsAppStateSender::IsTutorialComplete() const { return _gameProfile->IsTutorialCompleted(); }

int LiveOpsAppStateSender::SessionNumber() const { return _appController->SessionNumber(); }

int LiveOpsAppStateSender::LevelsComplete() const { return _gameProfile->TotalFinishedLevels(); }

DateTime LiveOpsAppStateSender::InstallDate() const { return _appController->InstallDate(); }

namespace {

// Sent wherever the module's level event takes a stage; the progress event takes none.
constexpr int UnknownStage = -1;

// The cast drops the fraction instead of rounding, so 59.9 seconds go out as 59.
int WholeSeconds(const GameDataBase& level) { return static_cast<int>(level.LevelTime1STotal); }

}  // namespace

void LiveOpsAppStateSender::OnLevelStarted(const GameDataBase& level) {
  LiveOpsLevelStarted(level.LevelId, UnknownStage);
}

void LiveOpsAppStateSender::OnLevelProgressChanged(const GameDataBase& level) {
  LiveOpsLevelProgressChanged(level.LevelId, level.LevelProgress);
}

void LiveOpsAppStateSender::OnLevelCompleted(const GameDataBase& level) {
  LiveOpsLevelComplete(level.LevelId, level.LevelProgress, WholeSeconds(level), std::nullopt, UnknownStage);
}

void LiveOpsAppStateSender::OnLevelFailed(const GameDataBase& level) {
  LiveOpsLevelFailed(level.LevelId, level.LevelProgress, WholeSeconds(level), UnknownStage);
}

namespace {

// May give an empty Ref, so each caller tests the result before using it.
Ref<WindowsManager> GameWindows() { return ProjectContext::GetInstance<WindowsManager>().Get(); }

void SetStatusBar(StatusBarStyle style) {
  if (const auto utils = ProjectContext::GetInstance<IMirelUtils>()) utils->SetStatusBar(style);
}

}  // namespace

void LiveOpsUiAdapter::OpenStartScreen() {
  SetStatusBar(StatusBarStyle::Dark);
  if (const Ref<WindowsManager> windows = GameWindows()) windows->Open<MainMenuWindowController>();
}

void LiveOpsUiAdapter::CloseStartScreen() {
  SetStatusBar(StatusBarStyle::Light);
  if (const Ref<WindowsManager> windows = GameWindows()) windows->CloseAll();
}

void LiveOpsUiAdapter::OpenLoadingScreen() {
  const Ref<WindowsManager> windows = GameWindows();
  if (!windows) return;
  // Set before the window opens: if the action below ran while Open is still working, a later
  // assignment would leave the flag true with no loading screen. Without a window manager the flag
  // stays false, and ReadyToShowEvent then does nothing.
  IsLoadingScreenOpened = true;
  windows->Open<LoadingScreen>(Action([this] { IsLoadingScreenOpened = false; }));
}

void LiveOpsUiAdapter::ReadyToShowEvent() {
  // Once the loading screen's action has cleared the flag, packs that arrive late change no
  // screen. The test has to precede CloseAll, since closing the windows may clear the flag too.
  if (!IsLoadingScreenOpened) return;
  if (const Ref<WindowsManager> windows = GameWindows()) windows->CloseAll();
  // An event that brings no screen would leave the game with none.
  if (!_liveOpsController || !_liveOpsController->OpenLiveOpsFromBanner()) OpenStartScreen();
}

void LiveOpsUiAdapter::OpenAlertPopup(LiveOpsAlertPopupType type) {
  const auto helpDesk = ProjectContext::GetInstance<MirelHelpDesk>();
  const Ref<WindowsManager> windows = GameWindows();
  if (!windows) return;
  MirelPopupData data = LiveOpsUiHelper::GetAlertPopupData(type, windows, helpDesk);
  // The handlers must be in place before the data goes to Open. The window manager is tested again
  // at the click, as it may have gone since the popup opened.
  data.Button1Data.ButtonClick = [windows] {
    if (windows) windows->Back();
  };
  // Not each alert type brings a second button.
  if (data.Button2Data) {
    data.Button2Data->ButtonClick = [this, windows, helpDesk] {
      if (windows) windows->Back();
      // The popup goes back first and the help centre follows after the delay, counted in real
      // time so that a paused or slowed game does not stretch it. Without a help desk the button
      // only goes back.
      _routines.Start(CallAfterRealSeconds(DelayAfterOpenLink, [helpDesk] {
        if (helpDesk) helpDesk->ShowHelpCenter(0);
      }));
    };
  }
  windows->Open<MirelPopupController>(data, /*isPopup=*/true);
}

LiveOpsProgressCollection::LiveOpsProgressCollection(std::shared_ptr<IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
  // Where no list can be read, as on a first run, the collection starts empty.
  _liveOpsIds =
      ReadLiveOpsRecord<LiveOpsDataIds>(*_dataProvider, LiveOpsDataIdsKey).value_or(LiveOpsDataIds{}).ids;
}

std::optional<std::string> LiveOpsProgressCollection::Read(const std::string& key) const {
  return ReadLiveOpsRecord<std::string>(*_dataProvider, key);
}

// Writes the whole list as one value, so callers change _liveOpsIds first and store it afterwards.
void LiveOpsProgressCollection::StoreIds() {
  _dataProvider->SetValue(LiveOpsDataIdsKey, LiveOpsDataIds{_liveOpsIds});
}

std::optional<std::string> LiveOpsProgressCollection::GetProgressJson(std::string_view recordName,
                                                                      std::string_view id) const {
  return Read(Key(recordName, id));
}

void LiveOpsProgressCollection::SetProgressJson(std::string_view recordName, std::string_view id,
                                                const std::string& json) {
  const std::string key = Key(recordName, id);
  _dataProvider->SetValue(key, json);
  // The record itself is written at each call, the list only when the key is new. Ten saves of one
  // event's progress make ten record writes and a single list write. The search also keeps a key
  // from being listed twice, which would make GetAllJson return its record twice.
  if (std::ranges::find(_liveOpsIds, key) != _liveOpsIds.end()) return;
  _liveOpsIds.push_back(key);
  StoreIds();
}

std::vector<std::string> LiveOpsProgressCollection::GetAllJson(std::string_view recordName) const {
  const std::string prefix = KeyPrefix(recordName);
  std::vector<std::string> records;
  for (const std::string& key : _liveOpsIds) {
    if (!key.starts_with(prefix)) continue;
    // A listed key whose record cannot be read is skipped, so the result may be shorter than the
    // list.
    if (std::optional<std::string> json = Read(key)) records.push_back(std::move(*json));
  }
  return records;
}

bool LiveOpsProgressCollection::DeleteProgressJson(std::string_view recordName, std::string_view id) {
  const auto found = std::ranges::find(_liveOpsIds, Key(recordName, id));
  // The list decides, not the store: a key that is not listed is reported as absent and nothing is
  // written.
  if (found == _liveOpsIds.end()) return false;
  // Comes before the erase, which invalidates the iterator that the key is read through.
  _dataProvider->Delete(*found);
  _liveOpsIds.erase(found);
  StoreIds();
  return true;
}

// Clears the records of all types, not of one record name, and stores an empty list so that the
// next start does not look for deleted keys. False means that there was nothing to delete.
bool LiveOpsProgressCollection::DeleteAll() {
  if (_liveOpsIds.empty()) return false;
  for (const std::string& key : _liveOpsIds) _dataProvider->Delete(key);
  _liveOpsIds.clear();
  StoreIds();
  return true;
}

LiveOpsNotificationAdapter::LiveOpsNotificationAdapter(Service<IDataProvider> dataProvider,
                                                       std::shared_ptr<IMirelAppController> app)
    : _scheduler(ChannelId, ChannelName, std::move(dataProvider)), _app(std::move(app)) {
  // Without an app controller, requests come only from Initialize.
  if (_app) _app->SessionStateChanged.Add(this, &LiveOpsNotificationAdapter::OnSessionStateChanged);
}

LiveOpsNotificationAdapter::~LiveOpsNotificationAdapter() {
  // The app controller is shared and may outlive this adapter, so its event must not keep a
  // pointer to it.
  if (_app) _app->SessionStateChanged.RemoveAll(this);
}

void LiveOpsNotificationAdapter::AddNotifications(const std::vector<NotificationData>& notifications) {
  // Cancelling comes first, so an empty list simply clears what was scheduled.
  _scheduler.CancelNotifications();
  for (const NotificationData& note : notifications) {
    _scheduler.SendNotification(
        {.Id = note.Id, .Title = note.Title, .Body = note.Text, .TimeToShow = note.TimeToShow});
  }
}

void LiveOpsNotificationAdapter::OnSessionStateChanged(MirelSessionState state) {
  if (state == MirelSessionState::started) NotificationsRequest();
}

}  // namespace plumbay
