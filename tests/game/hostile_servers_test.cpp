// The build with features against servers that try to take its memory: every answer of each module's
// services and content servers is, in turn, 200 MB long, 100 KB of noise, a zip that unpacks to a gigabyte
// or a zip of 200,000 files. Then only what is not JSON is so. Then, from a new start, every pack is a bomb:
// a package, a month's or an event's levels, is the real one with a gigabyte of spaces packed into its first
// resource, whose length it declares honestly at one answer and leaves out at the next, and an archive, an
// event's or a tournament's bundle or an award's picture, a zip that unpacks to a gigabyte. None of them may
// be stored. At last the servers are healthy again.
#include <fmt/format.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include "engine/scene/frame_loop.h"
#include "game/app/feature_build.h"
#include "game/app/plumbay_project_context.h"
#include "modules/zor/readers/package_reading.h"
#include "tests/bundle_support/hostile_zips.h"
#include "tests/http_support/forwarding.h"
#include "tests/whole_game_support/game_test.h"
#include "tools/sample_servers/sample_servers.h"

namespace plumbay {
namespace {

// A day of the sample's month.
const DateTime SampleDay(2026, 12, 15, 12, 0, 0, DateTimeKind::Utc);
constexpr uint64_t Megabyte = 1 << 20;
constexpr uint64_t HugeBytes = 200 * Megabyte;
constexpr uint64_t PackageBombSpaces = uint64_t{1} << 30;
// The game alone, with every feature plugged in, holds about half of this, over what the test held before.
constexpr uint64_t MostMemory = 100 * Megabyte;
constexpr double HostileSeconds = 300;

enum class Mood { Hostile, HostileContent, HostilePackages, Healthy };
enum class Kind { Bomb, Crowd, Huge, HugeUnannounced, Noise };
constexpr int KindCount = 5;

enum class PackKind { Month, EventLevels, EventBundle, Tournament, AwardPicture, Other };
constexpr int PackKindCount = 5;  // Other is no pack.
constexpr std::array<std::string_view, PackKindCount> PackKindNames = {
    "month packs", "event levels", "event bundles", "tournament bundles", "award pictures"};

// By the paths that the sample's servers give them.
PackKind PackKindOf(std::string_view path) {
  if (path.starts_with("/cdn/packs/dc/")) return PackKind::Month;
  if (path.starts_with("/cdn/packs/"))
    return path.ends_with(".zor") ? PackKind::EventLevels : PackKind::EventBundle;
  if (path.starts_with("/cdn/tournaments")) return PackKind::Tournament;
  if (path.starts_with("/cdn/awards/")) return PackKind::AwardPicture;
  return PackKind::Other;
}

Bytes Noise(size_t size) {
  Bytes noise(size);
  uint32_t state = 2463534242U;
  for (uint8_t& byte : noise) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<uint8_t>(state);
  }
  return noise;
}

// A size in the process's status, such as its peak resident memory since the last reset.
uint64_t StatusBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
  }
  return 0;
}

uint64_t PeakMemory() { return StatusBytes("VmHWM:"); }
uint64_t ResidentMemory() { return StatusBytes("VmRSS:"); }

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool IsJson(std::string_view body) {
  const size_t start = body.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && (body[start] == '{' || body[start] == '[');
}

// For a package, the most that it may take for the bodies that it declares, since gzip makes none much
// larger than itself; nothing for a file that is no package.
std::optional<uint64_t> MostPackageBytes(const std::filesystem::path& file) {
  constexpr uint64_t GzipFraming = 64;
  const std::unique_ptr<PackageStream> stream = PackageStream::Open(file);
  const std::optional<PackageLayout> layout = stream ? ReadPackageLayout(*stream) : std::nullopt;
  const auto resources = layout ? ReadResourceTable(*stream, *layout) : std::nullopt;
  if (!resources) return std::nullopt;
  uint64_t most = layout->DataOffset();
  for (const ZORResourceHeader& resource : *resources)
    most += resource.Length + resource.Length / 1000 + GzipFraming;
  return most;
}

// Stands between the game and one of the sample's servers, on a port of its own.
// What the two processes share: the servers' mood, which the game's side sets, and how many hostile answers
// they gave.
struct Shared {
  std::atomic<Mood> ServersMood = Mood::Hostile;
  std::atomic<int> HostileAnswers = 0;
  std::array<std::atomic<int>, PackKindCount> PackBombs{};
};

struct Attacks {
  const std::string Block = std::string(Megabyte, 'x');
  const std::string Garbage = std::string(AsText(Noise(100 << 10)));
  const std::string Bomb = std::string(AsText(ZipBomb(4, 256 * Megabyte)));
  const std::string Crowd = std::string(AsText(ZipOfEmptyFiles(200'000)));
};

using Ports = std::vector<std::pair<int, int>>;  // A sample server's, then its front's.
// Known only once every front listens, which is after the first may have been asked.
using PortsOnceKnown = std::shared_future<Ports>;

std::string ThroughFronts(std::string text, const Ports& ports) {
  for (const auto& [healthy, front] : ports)
    text =
        ReplaceAll(std::move(text), fmt::format("127.0.0.1:{}", healthy), fmt::format("127.0.0.1:{}", front));
  return text;
}

// Stands between the game and one of the sample's servers, on a port of its own.
class Front {
 public:
  Front(int healthyPort, Shared& shared, const Attacks& attacks, PortsOnceKnown ports)
      : _healthyPort(healthyPort), _shared(shared), _attacks(attacks), _ports(std::move(ports)) {
    _server.HandleBelow("", [this](const ServedRequest& request) { return Answer(request); });
  }

  int Port() const { return std::stoi(_server.Url().substr(_server.Url().rfind(':') + 1)); }

 private:
  Reply Answer(const ServedRequest& request) {
    const Mood mood = _shared.ServersMood;
    if (mood == Mood::Hostile) return Attack(request.Path);
    Reply reply = ForwardTo(_healthyPort, request);
    if (mood == Mood::HostileContent && reply.Status == 200 && !IsJson(reply.Body))
      return AttackContent(request.Path);
    if (mood == Mood::HostilePackages && reply.Status == 200 && PackKindOf(request.Path) != PackKind::Other)
      return PackBomb(request.Path, reply.Body);
    reply.Body = ThroughFronts(std::move(reply.Body), _ports.get());
    return reply;
  }

  // A package is noise, as a month's pack once was; the other contents take the attacks in turn, archives
  // first.
  Reply AttackContent(const std::string& path) {
    return Attack(path.ends_with(".zor") ? Kind::Noise : static_cast<Kind>(_contentTurns++ % KindCount));
  }

  Reply PackBomb(const std::string& path, const std::string& healthy) {
    ++_shared.PackBombs[static_cast<size_t>(PackKindOf(path))];
    if (!path.ends_with(".zor")) return Attack(Kind::Bomb);
    ++_shared.HostileAnswers;
    const Declares declares = _packageTurns[path]++ % 2 == 0 ? Declares::Honestly : Declares::Lying;
    auto [bomb, isNew] = _packageBombs.try_emplace({path, declares});
    if (isNew) bomb->second = std::string(AsText(PackageBomb(AsBytes(healthy), PackageBombSpaces, declares)));
    return {.Body = bomb->second};
  }

  // Each path meets every attack in turn.
  Reply Attack(const std::string& path) { return Attack(static_cast<Kind>(_turns[path]++ % KindCount)); }

  Reply Attack(Kind kind) {
    ++_shared.HostileAnswers;
    switch (kind) {
      case Kind::Bomb:
        return {.Body = _attacks.Bomb};
      case Kind::Crowd:
        return {.Body = _attacks.Crowd};
      case Kind::Huge:
        return {.Body = _attacks.Block, .Copies = HugeBytes / Megabyte};
      case Kind::HugeUnannounced:
        return {.Body = _attacks.Block, .AnnouncesLength = false, .Copies = HugeBytes / Megabyte};
      case Kind::Noise:
        break;
    }
    return {.Body = _attacks.Garbage};
  }

  const int _healthyPort;
  Shared& _shared;
  const Attacks& _attacks;
  const PortsOnceKnown _ports;
  // The server calls one handler at a time.
  std::map<std::string, int> _turns;
  int _contentTurns = 0;
  std::map<std::string, int> _packageTurns;
  std::map<std::pair<std::string, Declares>, std::string> _packageBombs;  // Each made once.
  LoopbackServer _server;
};

// The servers' side, in a process of its own so that the memory measured is the game's alone. Writes the
// game's feature configurations to `configs` once it listens, and serves until it is killed.
[[noreturn]] void ServeUntilKilled(Shared& shared, const std::filesystem::path& configs) {
  // Each answer copies an attack of a megabyte or so, on whichever of the server's threads; left to itself,
  // the allocator keeps such blocks in each thread's heap once freed, some hundreds of megabytes in all.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  const Attacks attacks;
  SampleServers servers(PLUMBAY_SAMPLE_CONTENT,
                        SampleSettings{.Packs = PLUMBAY_BUILT_PACKS,
                                       .Month = {{SampleDay.Month(), SampleDay.Year()}},
                                       .ClockStart = SampleDay.ToUnixSeconds()});
  std::promise<Ports> knownPorts;
  const PortsOnceKnown portsOnceKnown = knownPorts.get_future().share();
  std::map<int, Front> fronts;  // By the sample server's port.
  for (const SampleServers::Address& address : servers.Addresses()) {
    const int port = std::stoi(address.Url.substr(address.Url.rfind(':') + 1));
    if (!fronts.contains(port)) fronts.try_emplace(port, port, shared, attacks, portsOnceKnown);
  }
  Ports ports;
  for (const auto& [healthy, front] : fronts) ports.emplace_back(healthy, front.Port());
  knownPorts.set_value(ports);
  const std::filesystem::path part = configs.string() + ".part";
  std::ofstream(part) << ThroughFronts(servers.FeatureConfigs(""), ports);
  std::filesystem::rename(part, configs);
  for (;;) pause();
}

class HostileServersTest : public GameTest {
 protected:
  HostileServersTest() {
    Against = Opponent::None;
    Clock::SetVirtual(SampleDay);
    void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::runtime_error("No shared page");
    _shared = new (page) Shared;
    const std::filesystem::path configs = Folder() / "features.json";
    _servers = fork();
    if (_servers == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // Not one server outlives the test.
      ServeUntilKilled(*_shared, configs);
    }
    for (int wait = 0; wait < 300 && !std::filesystem::exists(configs); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    _configs = ReadTextFile(configs).value_or("");
  }

  ~HostileServersTest() override {
    if (_servers > 0) {
      kill(_servers, SIGKILL);
      waitpid(_servers, nullptr, 0);
    }
    munmap(_shared, sizeof(Shared));
  }

  // Each launch plugs the features in as the build with features does: once the A/B phase is over, before
  // the menu shows.
  void AddAssets() override {
    AddFeatureAssets(ParseFeatureConfigs(_configs), Folder() / "feature_assets");
    _plugging = RunAfterAbPhase(CreationSteps());
  }

  // The longest that one frame's work took, in real time, over `seconds` of the game's.
  std::chrono::duration<double, std::milli> LongestFrameOver(double seconds) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point start;
    Steady::duration longest{};
    const Connection begin = FrameLoop::On(Phase::Begin).Connect([&] { start = Steady::now(); });
    const Connection end =
        FrameLoop::On(Phase::End).Connect([&] { longest = std::max(longest, Steady::now() - start); });
    Player.Wait(seconds);
    return longest;
  }

  int HostileAnswers() const { return _shared->HostileAnswers; }
  int PackBombs(PackKind kind) const { return _shared->PackBombs[static_cast<size_t>(kind)]; }

  std::string PackBombCounts() const {
    std::string counts;
    for (int kind = 0; kind < PackKindCount; ++kind)
      counts += fmt::format("{}{} {}", kind == 0 ? "" : ", ", PackBombs(static_cast<PackKind>(kind)),
                            PackKindNames[static_cast<size_t>(kind)]);
    return counts;
  }
  void SetMood(Mood mood) { _shared->ServersMood = mood; }

  Shared* _shared = nullptr;
  pid_t _servers = -1;
  std::string _configs;
  Connection _plugging;
};

// The frames are measured and reported, not judged: their time is the machine's as much as the game's.
TEST_F(HostileServersTest, NoAnswerTakesTheGamesMemoryAndTheDailyChallengeComesBack) {
  ResetPeakMemory();
  const uint64_t before = ResidentMemory();
  LaunchToMenu();
  const auto hostileFrame = LongestFrameOver(HostileSeconds);
  SetMood(Mood::HostileContent);
  const auto contentFrame = LongestFrameOver(HostileSeconds);
  SetMood(Mood::HostilePackages);
  LaunchToMenu();
  Player.Wait(5);
  Player.Open("AwardsScreenVc");  // Its awards' pictures.
  Player.Await("awards_screen");
  const auto packageFrame = LongestFrameOver(HostileSeconds);
  Player.Back();
  // No package kept, the game's settings or a module's pack, holds more than the bodies it declares.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder().Path())) {
    if (!entry.is_regular_file()) continue;
    if (const std::optional<uint64_t> most = MostPackageBytes(entry.path())) {
      EXPECT_LE(entry.file_size(), *most) << entry.path() << " was stored";
    }
  }
  const uint64_t peak = PeakMemory() - before;
  RecordProperty("peak_memory_mb", static_cast<int>(peak / Megabyte));
  RecordProperty("longest_frame_ms",
                 static_cast<int>(std::max({hostileFrame, contentFrame, packageFrame}).count()));
  std::cout << fmt::format(
      "{} hostile answers; bombs by pack: {}; peak memory {} MB over the {} MB held before; longest frame "
      "{:.1f} ms, then {:.1f} ms and {:.1f} ms\n",
      HostileAnswers(), PackBombCounts(), peak / Megabyte, before / Megabyte, hostileFrame.count(),
      contentFrame.count(), packageFrame.count());
  EXPECT_GT(HostileAnswers(), 20);
  for (const PackKind kind : {PackKind::Month, PackKind::EventLevels, PackKind::EventBundle,
                              PackKind::Tournament, PackKind::AwardPicture}) {
    EXPECT_GT(PackBombs(kind), 0) << PackKindNames[static_cast<size_t>(kind)];
  }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // The sanitizers' allocators hold freed memory back for a while, so only a plain build's peak says
  // anything.
  EXPECT_LT(peak, MostMemory);
#endif

  // A later start against healthy servers plays today's board from the banner.
  SetMood(Mood::Healthy);
  LaunchToMenu();
  Player.Wait(5);
  Player.Tap("daily");
  Player.Await("game_screen");
}

}  // namespace
}  // namespace plumbay
