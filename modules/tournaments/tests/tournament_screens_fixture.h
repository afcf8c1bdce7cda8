// The tournament screens as the tests drive them: the bundle that the build makes, a tournament server on
// loopback, the module's facade with the screens' controller, and the host's windows and sounds.
#pragma once

#include <fmt/format.h>

#include "engine/assets/bundle.h"
#include "engine/net/reachability.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/localization/files/localization_files.h"
#include "modules/tournaments/resources/bundle_data.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/tests/backend_fixture.h"
#include "modules/tournaments/tests/instant_resources.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/banner/tournaments_banner.h"
#include "modules/tournaments/ui/calibration/calibration_screen.h"
#include "modules/tournaments/ui/controller/pop_up_handlers.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui_elements/paged_popup/slided_pop_up.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay {

constexpr const char* Calibrating =
    R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":3,)"
    R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]}}})";

constexpr const char* PlacedWithoutBoards =
    R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":0,)"
    R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]}}})";

// A tournament that ends at the server's first present time, and with the final result.
inline std::string RunningState() {
  return fmt::format(
      R"({{"username":"ann","application":{{}},"tournament":{{"uuid":"t1","timezone":2,"games_left":0,)"
      R"("info":{{"name":"Spring","start_time":1,"end_time":{0},"trophies":[]}},"scores":[{{"u":"me","p":true,"ts":40}}]}}}})",
      Start + 100);
}
inline std::string Ended(const std::string& achievements) {
  return R"({"username":"ann","application":{},"tournament_result":{"uuid":"t1","games_left":0,)"
         R"("scores":[{"u":"me","p":true,"ts":40}],"achievements":[)" +
         achievements + "]}}";
}

constexpr const char* NoTournament = R"({"username":"ann","application":{}})";

struct Host : ITournamentsUiAdapter, ITournamentsSoundsAdapter {
  IWindowsManager* GetWindowsManager() override { return windows ? windows.Get() : nullptr; }
  void RequestShowPopUp() override { ++requests; }
  void CancelRequestShowPopup() override { ++cancels; }
  void SoundRequested(TournamnetsSoundPlacement) override { ++clicks; }
  Ref<IWindowsManager> windows;
  int requests = 0, cancels = 0, clicks = 0;
};

// The tournament bundle that the build makes, a tournament server on loopback, and the module's facade with
// the screens' controller.
class TournamentScreensTest : public PopupTest {
 protected:
  TournamentScreensTest() {
    // Frames move the clock, so that counts of seconds do not depend on how busy the machine is.
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start));
    RegisterTournamentsTypes();
    StartWindows("ui/ready_made_windows");
    _bundle = Bundle::FromBytes(BuiltPack("tournaments"));
    _catalogue = _bundle->Assets().Load<UiSceneSettingsBase>("catalogue");
    // The bundle's own texts, as the module lends them to the game's texts when it loads a bundle.
    const Ref<TournamentsBundleData> data =
        _bundle->Assets().Load<TournamentsBundleData>("TournamentsBundleData");
    EXPECT_TRUE(data && data->IsValid());
    _texts.AddProvider(*data->Localization);
    _host->windows = Ref<IWindowsManager>(_windows.Get());
    _ui = std::make_shared<TournamentsUiController>(
        Ref<TournamentsController>(&_controller),
        TournamentsUiOptions{
            .WindowCatalogue = [this] { return _catalogue; },
            .TutorialPages = [this] { return _bundle->Assets().Load<SlidedPages>("tutorial/pages"); },
            .AwardPageTemplate =
                [this] {
                  return _bundle->Assets()
                      .Load<TournamentsBundleData>("TournamentsBundleData")
                      ->AwardPageTemplate;
                },
            .HasInternet = [this] { return _online; }});
    _service.SetServerTime(Start + 100);
    _service.RequireSignature(std::string(Salt));
  }
  ~TournamentScreensTest() override {
    if (_bundle) _bundle->Unload(Bundle::Objects::Destroy);
  }

  void Begin(const std::string& state) {
    _service.SetResponse(state);
    _settings.Server = {_service.Link(), 5, std::string(Salt)};
    _controller.Initialize(
        {_sender, _host, _host, _progress, _store, std::make_shared<EngineWebRequestProvider>(true), false,
         _services->Ab, _json,
         std::make_shared<ResourcesProvider>(*_services->Config, &_link, _json,
                                             std::make_shared<PlainHeaders>()),
         _awards, _services->App, _services->Config, _services->HelpDesk, nullptr, _ui, _roundBanner},
        _settings, _resources);
    ASSERT_TRUE(RunNetworkUntilQuiet());
    ASSERT_TRUE(_controller.CurrentTournament());
  }
  // The running tournament first, then its final result, as the server sends them.
  void End(const std::string& running, const std::string& result) {
    Begin(running);
    _service.SetResponse(result);
    _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(RunNetworkUntilQuiet());
    _service.SetResponse(NoTournament);  // Once the result is taken, the server has none to tell of.
  }
  // The tablet for the rest of the test: the device type is found again, and the phone's windows go.
  void UseTablet() {
    UseDevice(ScreenMetrics::Tablet(), {600, 800});
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorCommon>());
    _windows->Unload();
  }
  std::string Description() { return Visible("Description")->GetComponent<Text>()->GetText(); }
  // Pictures are made for the virtual screen: one drawn larger than its pixels goes soft, the more so in a
  // small window, which leaves out the finest levels of a picture as it never samples them.
  static void ExpectDrawnNoLargerThanItsPixels(const Image& image, const std::string& what) {
    const Vector2 room = ScreenSpace::BoundsOf(image.Rectangle()).Size() / image.GetSprite()->Size();
    EXPECT_LE(std::min(room.x, room.y), 1.01f) << what << " is drawn larger than its picture";
  }
  void TutorialSeen() const {
    _store->SetValue(std::string(TournamentsUiController::TutorialShownKey), true);
  }

  LoopbackServer _server;
  TournamentService _service{_server};
  UlvasServerLink _link;
  std::shared_ptr<Host> _host = std::make_shared<Host>();
  std::shared_ptr<TournamentHost> _sender = std::make_shared<TournamentHost>();
  std::shared_ptr<MemoryProgress> _progress = std::make_shared<MemoryProgress>();
  std::shared_ptr<InstantResources> _resources = std::make_shared<InstantResources>();
  std::shared_ptr<RecordingAwards> _awards = std::make_shared<RecordingAwards>();
  Ref<Bundle> _bundle;
  Ref<UiSceneSettingsBase> _catalogue;
  TournamentsController _controller;
  std::shared_ptr<TournamentsUiController> _ui;
  bool _online = true;
  bool _roundBanner = false;
  TournamentsSettings _settings;
  TournamentsLocalizationController _texts{LocalizationControllerBase::Instance()};
};

}  // namespace plumbay
