/*
 * Lets the game play itself and collect statistics. A routine looks at the top window once a
 * frame: on the main menu it requests a level, on the win screen it writes a row and loads the
 * menu, which closes the circle. The routine sits in a global, so starting and stopping act on the
 * same one.
 */
#include "game/debug/debug_bot_loop.h"

#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "game/data/settings/features_controller.h"
#include "game/debug/debug_manager.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "game/screens/win/win_screen_controller.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

struct RunningLoop {
  RoutineScope routine;
};

std::filesystem::path StatisticsPath() {
  return std::filesystem::path(ApplicationUtils::SaveDirectory()) / DebugBotInfiniteLoop::FileName;
}

void WriteStatistics(const std::string& text) {
  if (const std::error_code error = ReplaceFile(StatisticsPath(), AsBytes(text))) {
    throw std::system_error(error, StatisticsPath());
  }
}

Routine BotLoop() {
  while (true) {
    // Looked up again each frame, as there may be no manager yet. While a scene load is pending
    // the top counts as null, so a window about to go is not acted on.
    const auto windows = ProjectContext::TryGetInstance<WindowsManager>();
    const Ref<IWindowController> top = windows && !Scenes::IsLoadPending() ? windows->GetTop() : nullptr;
    if (top && top->IsSubscribed() && top.As<MainMenuWindowController>()) {
      ProjectContext::GetInstance<IAppStateSender>()->RequestLevelStart(true, GScreenName::main_screen);
    } else if (top && top->IsSubscribed() && top.As<WinScreenController>()) {
      DebugBotInfiniteLoop::WriteBotStatisticsData();
      SceneHelper::LoadScene(ProjectScenes::Menu);
    }
    co_await NextFrame();
  }
}

}  // namespace

std::string DebugBotStatistics::GetHeaders() {
  return "Level\tBot Level\tScore\tSmart stacks\tTotal Moves\tInterrupted Moves\tRandom Moves\n";
}

// The values must keep the column order of GetHeaders. The bot level and smart stacks are read
// when the row is made, not when the level began.
std::string DebugBotStatistics::GetData() const {
  const int botLevel = ProjectContext::GetInstance<DebugManager>()->Data().DebugBotLevel;
  const bool smartStacks = ProjectContext::GetInstance<FeaturesController>()->IsSmartStacksEnabled();
  return Format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\n", LevelName, botLevel, Score,
                smartStacks ? "True" : "False", TotalMovesCount, InterruptedMovesCount, RandomMovesCount);
}

// Stopping first keeps a second call from leaving two loops running. The headers go out before the
// routine starts, so they precede its rows; if that write throws, no loop starts.
void DebugBotInfiniteLoop::StartLoop() {
  StopLoop();
  ProjectContext::GetInstance<DebugManager>()->Set(&DebugData::DebugPlayerMode, PlayerModeType::SingleBot);
  ProjectContext::GetInstance<PlumbayAdsManager>()->SetAdsEnabled(false);
  WriteStatisticsHeaders();
  Global<RunningLoop>().routine = RoutineManager::StartCor(BotLoop());
}

// The player mode and the ads setting stay as StartLoop left them.
void DebugBotInfiniteLoop::StopLoop() { Global<RunningLoop>().routine.Stop(); }

void DebugBotInfiniteLoop::WriteStatisticsHeaders() { WriteStatistics(DebugBotStatistics::GetHeaders()); }

// Rewrites the whole file with one more row. If it cannot be read, the row stands alone, without
// headers.
void DebugBotInfiniteLoop::WriteBotStatisticsData() {
  WriteStatistics(ReadTextFile(StatisticsPath()).value_or("") + Global<DebugBotStatistics>().GetData());
}

}  // namespace plumbay
