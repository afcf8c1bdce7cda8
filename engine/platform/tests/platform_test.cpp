/*
 * Checks the platform services through their public calls: preferred languages, the opening of
 * addresses, screen rotation, and notifications with their channels and ids. Openers and listeners
 * are replaced by lambdas that record what reaches them, so nothing is really opened.
 */
#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/notifications.h"
#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using PlatformTest = EngineTest;
using testing::ElementsAre;

TEST_F(PlatformTest, LanguagesComeFromTheEnvironment) {
  // LANGUAGE is a list parted by colons, and its order is kept. The underscore of pt_BR becomes a
  // hyphen, and the same language in LC_ALL is not listed twice.
  setenv("LANGUAGE", "de:pt_BR", 1);
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_THAT(Application::PreferredLanguages(), ElementsAre("de", "pt-BR"));
  unsetenv("LANGUAGE");
  // With LANGUAGE gone LC_ALL decides, and since the C locale names no language, English is
  // expected.
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_THAT(Application::PreferredLanguages(), ElementsAre("en"));
}

TEST_F(PlatformTest, OnlyAddressesReachTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The text that looks like an option, the bare path and the empty text must be held back.
  for (const char* url : {"--help", "/bin/sh", "", "https://example.org/"}) Application::OpenUrl(url);
  EXPECT_THAT(opened, ElementsAre("https://example.org/"));
}

TEST_F(PlatformTest, AnAddressThatNoOpenerTakesIsHeardSoThatThePlayerCanBeGivenIt) {
  std::vector<std::string> unopened;
  Application::SetUnopenedUrlListener([&](const std::string& url) { unopened.push_back(url); });
  Application::OpenUrl("file:///pages/help.html");  // No opener yet.
  Application::SetUrlOpener([](const std::string& url) { return url.starts_with("mailto:"); });
  // The opener takes the mailto address and refuses the https one, so only the latter is heard.
  // The path is no address at all and is not reported either.
  for (const char* url : {"mailto:help@example.org", "https://example.org/", "/bin/sh"})
    Application::OpenUrl(url);
  EXPECT_THAT(unopened, ElementsAre("file:///pages/help.html", "https://example.org/"));
}

TEST_F(PlatformTest, PinningTheScreenOverridesAutorotation) {
  // Turned, the tablet is 2048 by 1536, so Orientation() answers LandscapeLeft, and pinning that
  // must allow landscape although both landscape flags are off.
  Screen::SetMetrics(ScreenMetrics::Tablet().Rotated());
  Screen::SetAutorotation({.ToLandscapeLeft = false, .ToLandscapeRight = false});
  EXPECT_FALSE(Screen::AllowsLandscape());
  Screen::SetOrientation(Screen::Orientation());
  EXPECT_TRUE(Screen::AllowsLandscape());
  EXPECT_FALSE(Screen::AllowsPortrait());
}

TEST_F(PlatformTest, NotificationsNeedAChannelAndAreCancelledById) {
  // Sending to a channel that is not registered yields 0 in place of an id.
  EXPECT_EQ(Notifications::Send({}, "news"), 0);
  Notifications::RegisterChannel({.Id = "news"});
  const int first = Notifications::Send({}, "news");
  const int second = Notifications::Send({}, "news");
  Notifications::CancelScheduled(first);
  EXPECT_THAT(Notifications::Scheduled(), ElementsAre(testing::Field(&ScheduledNotification::Id, second)));
}

// Callers keep the ids they were given to cancel them in a later run, which has sent others meanwhile.
TEST_F(PlatformTest, AnIdKeptFromAnEarlierRunNamesNoneOfThisRunsNotifications) {
  Notifications::RegisterChannel({.Id = "news"});
  const int earlier = Notifications::Send({}, "news");
  Restart();
  Notifications::RegisterChannel({.Id = "offers"});
  const int later = Notifications::Send({}, "offers");
  EXPECT_GT(later, earlier);
  // Were ids to start over after a restart, the two could be equal and this would cancel the later
  // notification.
  Notifications::CancelScheduled(earlier);
  EXPECT_THAT(Notifications::Scheduled(), ElementsAre(testing::Field(&ScheduledNotification::Id, later)));
}

}  // namespace
}  // namespace plumbay
